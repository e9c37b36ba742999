#pragma once
#include "physics/CxCartonNormal.h"

// A normal carton that moves as a bullet (continuous collision against other moving bodies).
class CxCartonNormalBullet : public CxCartonNormal {
public:
    static CxCartonNormalBullet* create();
    bool setup(CxLayerB2World* game, float x, float y, float angle) override;

protected:
    CxCartonNormalBullet() = default;
};
