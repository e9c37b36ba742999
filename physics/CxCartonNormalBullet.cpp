/*
 * Sets up a normal carton with the bullet flag on; setupNormal does the rest.
 */
#include "physics/CxCartonNormalBullet.h"

CxCartonNormalBullet* CxCartonNormalBullet::create() {
    return initEmpty(new (std::nothrow) CxCartonNormalBullet());
}

bool CxCartonNormalBullet::setup(CxLayerB2World* game, float x, float y, float angle) {
    return setupNormal(game, x, y, angle, true);
}
