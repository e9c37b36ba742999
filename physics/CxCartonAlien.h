#pragma once
#include "physics/CxCarton.h"

// An alien carton: a face on a box the size of a normal carton.
class CxCartonAlien : public CxCarton {
public:
    static CxCartonAlien* create();
    bool setup(CxLayerB2World* game, float x, float y, float angle) override;
    int getGroup() const override { return kGroupAlien; }

protected:
    CxCartonAlien() = default;
};
