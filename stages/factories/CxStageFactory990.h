#pragma once
#include "stages/CxStageFactory.h"

// The tutorials: a ground slab (a roof in sub 2), coloured by sub-index; each opens its
// own how-to page.
class CxStageFactory990 : public CxStageFactory {
public:
    const CxStageMeta* getMeta(unsigned sub) override;
    void setupSpriteFrame(unsigned sub) override;
    bool setup(CxLayerB2World* game, unsigned sub) override;
    bool setupFront(CxStageHud* front, unsigned sub) override;
    bool setupBg(engine::Layer* back, unsigned sub) override;
    unsigned getHowtoId(unsigned sub) override;

    static constexpr unsigned kStageCount = 7;
    // The colour of the ground and the background's tint, by sub-index.
    static const engine::Color3B s_groundColour[kStageCount];
    static const engine::Color3B s_backTint[kStageCount];
};
