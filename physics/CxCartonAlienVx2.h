/*
 * Declares an alien carton that create makes empty and setup then gives its tall body and picture.
 */
#pragma once
#include "physics/CxCarton.h"

// An alien carton twice as tall.
class CxCartonAlienVx2 : public CxCarton {
public:
    static CxCartonAlienVx2* create();
    bool setup(CxLayerB2World* game, float x, float y, float angle) override;
    int getGroup() const override { return kGroupAlien; }

protected:
    CxCartonAlienVx2() = default;
};
