/*
 * Builds the tall alien carton and ends with the shared carton setup.
 */
#include "physics/CxCartonAlienVx2.h"

#include <box2d/box2d.h>

CxCartonAlienVx2* CxCartonAlienVx2::create() {
    return initEmpty(new (std::nothrow) CxCartonAlienVx2());
}

bool CxCartonAlienVx2::setup(CxLayerB2World* game, float x, float y, float angle) {
    b2PolygonShape shape;
    // Half extents: 0.79 by 1.42 m, exactly two plain cartons in height.
    shape.SetAsBox(0.395f, 0.71f);
    buildCarton(game, shape, 6.5f, 0.25f, 0.0f, false, true, "char_box_e03.png");
    return CxCarton::setup(game, x, y, angle);
}
