/*
 * Builds the plain alien carton, a grabbable box, and ends with the shared carton setup.
 */
#include "physics/CxCartonAlien.h"

#include <box2d/box2d.h>

CxCartonAlien* CxCartonAlien::create() {
    return initEmpty(new (std::nothrow) CxCartonAlien());
}

bool CxCartonAlien::setup(CxLayerB2World* game, float x, float y, float angle) {
    b2PolygonShape shape;
    // Half extents: the box is 0.79 by 0.71 m.
    shape.SetAsBox(0.395f, 0.355f);
    buildCarton(game, shape, 6.5f, 0.25f, 0.0f, false, true, "char_box_e01.png");
    return CxCarton::setup(game, x, y, angle);
}
