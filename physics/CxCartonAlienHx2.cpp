/*
 * Builds the wide alien carton and ends with the shared carton setup.
 */
#include "physics/CxCartonAlienHx2.h"

#include <box2d/box2d.h>

CxCartonAlienHx2* CxCartonAlienHx2::create() {
    return initEmpty(new (std::nothrow) CxCartonAlienHx2());
}

bool CxCartonAlienHx2::setup(CxLayerB2World* game, float x, float y, float angle) {
    b2PolygonShape shape;
    // Half extents: 1.59 by 0.71 m, against 0.79 m for one plain carton's width.
    shape.SetAsBox(0.795f, 0.355f);
    buildCarton(game, shape, 6.5f, 0.25f, 0.0f, false, true, "char_box_e02.png");
    return CxCarton::setup(game, x, y, angle);
}
