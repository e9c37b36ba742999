#pragma once
#include "physics/CxCartonAlienGum.h"

// The gum carton as a bouncing bullet: less friction, restitution 0.5.
class CxCartonAlienGumBullet : public CxCartonAlienGum {
public:
    static CxCartonAlienGumBullet* create();
    bool setup(CxLayerB2World* game, float x, float y, float angle) override;

protected:
    CxCartonAlienGumBullet() = default;
};
