#pragma once
#include "stages/CxStageFactory.h"

// Set 11: each stage borrows the barrier of an earlier set, recoloured.
class CxStageFactory011 : public CxStageFactory {
public:
    const CxStageMeta* getMeta(unsigned sub) override;
    void setupSpriteFrame(unsigned sub) override;
    bool setup(CxLayerB2World* game, unsigned sub) override;
    bool setupFront(CxStageHud* front, unsigned sub) override;
    bool setupBg(engine::Layer* back, unsigned sub) override;
    unsigned getHowtoId(unsigned sub) override;

    static constexpr unsigned kStageCount = 4;
    // The background's tint and its particles' start and end colours, by sub-index.
    static const engine::Color3B s_backTint[kStageCount];
    static const engine::Color4B s_particleStart[kStageCount];
    static const engine::Color4B s_particleEnd[kStageCount];
};
