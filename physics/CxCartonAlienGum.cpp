/*
 * Builds the gum carton in setupGum, which setup calls with high friction, no restitution and no
 * bullet flag.
 */
#include "physics/CxCartonAlienGum.h"

#include <box2d/box2d.h>

#include "physics/data/CartonShapes.h"

CxCartonAlienGum* CxCartonAlienGum::create() {
    return initEmpty(new (std::nothrow) CxCartonAlienGum());
}

bool CxCartonAlienGum::setup(CxLayerB2World* game, float x, float y, float angle) {
    return setupGum(game, x, y, angle, false, 0.98f, 0.0f);
}

bool CxCartonAlienGum::setupGum(CxLayerB2World* game, float x, float y, float angle, bool bullet, float friction,
                                float restitution) {
    b2PolygonShape shape;
    // Box2D copies the vertices and takes at most b2_maxPolygonVertices, 8 by default, so an
    // octagon just fits.
    shape.Set(kGumOctagon, static_cast<int32>(kGumOctagonCount));
    buildCarton(game, shape, 9.75f, friction, restitution, bullet, true, "char_box_e04.png");
    return CxCarton::setup(game, x, y, angle);
}
