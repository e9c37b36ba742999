#pragma once
#include <box2d/b2_math.h>

// One barrier's fixtures as authored: runs of `perPolygon` picture-space vertices (pixels, origin at the
// top-left of a width × height box, y down), each run one convex polygon, shifted by (shiftX, shiftY)
// pixels before the conversion to body space.
struct BarrierPolygons {
    const b2Vec2* vertices;
    unsigned count;
    unsigned perPolygon;
    float width;
    float height;
    float shiftX;
    float shiftY;
};

extern const BarrierPolygons kPolygonsGround120;
extern const BarrierPolygons kPolygonsGround400;
extern const BarrierPolygons kPolygonsGround500;
extern const BarrierPolygons kPolygonsPlate500;
extern const BarrierPolygons kPolygonsPole;
extern const BarrierPolygons kPolygonsVessel;
extern const BarrierPolygons kPolygonsPot;
extern const BarrierPolygons kPolygonsPotLid;
extern const BarrierPolygons kPolygonsRoof;
extern const BarrierPolygons kPolygonsTruck;
extern const BarrierPolygons kPolygonsShelf;
extern const BarrierPolygons kPolygonsDrawer;
extern const BarrierPolygons kPolygonsDrawerBig;
extern const BarrierPolygons kPolygonsSlope;
extern const BarrierPolygons kPolygonsTank;
extern const BarrierPolygons kPolygonsMixer;
extern const BarrierPolygons kPolygonsPlate180;
extern const BarrierPolygons kPolygonsPulleyPlate;
extern const BarrierPolygons kPolygonsPulleyGondola;
extern const BarrierPolygons kPolygonsSeesawBase;
extern const BarrierPolygons kPolygonsSeesawBoard;
extern const BarrierPolygons kPolygonsCage;
extern const BarrierPolygons kPolygonsV;
extern const BarrierPolygons kPolygonsWing;
extern const BarrierPolygons kPolygonsCapsule;
