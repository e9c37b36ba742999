#pragma once
#include "physics/CxCarton.h"

// An alien carton no finger can hold: it has to be knocked off the field.
class CxCartonAlienGhost : public CxCarton {
public:
    static CxCartonAlienGhost* create();
    bool setup(CxLayerB2World* game, float x, float y, float angle) override;
    int getGroup() const override { return kGroupAlien; }

protected:
    CxCartonAlienGhost() = default;
};
