#pragma once
#include "engine/Color.h"
#include "physics/CxCarton.h"

// A plain carton that must stay on the field; one of five pictures, tinted with a random colour.
class CxCartonNormal : public CxCarton {
public:
    static CxCartonNormal* create();
    bool setup(CxLayerB2World* game, float x, float y, float angle) override;
    int getGroup() const override { return kGroupNormal; }

    // The tint of a normal carton: the colour wheel at `phase` between these bounds, in 8 bits.
    static constexpr float kTintLow = 0.4f;
    static constexpr float kTintHigh = 1.0f;
    static engine::Color3B tintForPhase(float phase);

protected:
    CxCartonNormal() = default;
    bool setupNormal(CxLayerB2World* game, float x, float y, float angle, bool bullet);
};
