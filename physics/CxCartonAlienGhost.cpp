/*
 * Builds an alien carton with the plain one's box and material but the grabbable flag off, so the
 * touch query passes over it.
 */
#include "physics/CxCartonAlienGhost.h"

#include <box2d/box2d.h>

CxCartonAlienGhost* CxCartonAlienGhost::create() {
    return initEmpty(new (std::nothrow) CxCartonAlienGhost());
}

bool CxCartonAlienGhost::setup(CxLayerB2World* game, float x, float y, float angle) {
    b2PolygonShape shape;
    shape.SetAsBox(0.395f, 0.355f);
    buildCarton(game, shape, 6.5f, 0.25f, 0.0f, false, false, "char_box_e05.png");
    return CxCarton::setup(game, x, y, angle);
}
