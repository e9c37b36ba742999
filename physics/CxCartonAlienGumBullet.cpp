/*
 * Reuses the gum body with the bullet flag on, friction 0.6 and restitution 0.5.
 */
#include "physics/CxCartonAlienGumBullet.h"

CxCartonAlienGumBullet* CxCartonAlienGumBullet::create() {
    return initEmpty(new (std::nothrow) CxCartonAlienGumBullet());
}

bool CxCartonAlienGumBullet::setup(CxLayerB2World* game, float x, float y, float angle) {
    return setupGum(game, x, y, angle, true, 0.6f, 0.5f);
}
