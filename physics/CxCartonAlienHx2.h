/*
 * Declares an alien carton that create makes empty and setup then gives its wide body and picture.
 */
#pragma once
#include "physics/CxCarton.h"

// An alien carton twice as wide.
class CxCartonAlienHx2 : public CxCarton {
public:
    static CxCartonAlienHx2* create();
    bool setup(CxLayerB2World* game, float x, float y, float angle) override;
    int getGroup() const override { return kGroupAlien; }

protected:
    CxCartonAlienHx2() = default;
};
