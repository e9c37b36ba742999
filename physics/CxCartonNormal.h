#pragma once
#include "physics/CxCarton.h"

// A plain carton that must stay on the field; one of five pictures, tinted with a random colour.
class CxCartonNormal : public CxCarton {
public:
    static CxCartonNormal* create();
    bool setup(CxLayerB2World* game, float x, float y, float angle) override;
    int getGroup() const override { return kGroupNormal; }

protected:
    CxCartonNormal() = default;
    bool setupNormal(CxLayerB2World* game, float x, float y, float angle, bool bullet);
};
