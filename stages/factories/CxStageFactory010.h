#pragma once
#include "stages/CxStageFactory.h"

// Set 10: bodies hung on pulleys: a plank and a gondola (sub 0-4) or two planks (sub 5-9).
class CxStageFactory010 : public CxStageFactory {
public:
    const CxStageMeta* getMeta(unsigned sub) override;
    void setupSpriteFrame(unsigned sub) override;
    bool setup(CxLayerB2World* game, unsigned sub) override;
    bool setupFront(CxStageHud* front, unsigned sub) override;
    bool setupBg(engine::Layer* back, unsigned sub) override;
    unsigned getHowtoId(unsigned sub) override;
};
