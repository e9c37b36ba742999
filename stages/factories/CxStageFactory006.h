#pragma once
#include "stages/CxStageFactory.h"

// Set 6: a shelf with three small drawers (sub 0-5) or one big drawer (sub 6-9).
class CxStageFactory006 : public CxStageFactory {
public:
    const CxStageMeta* getMeta(unsigned sub) override;
    void setupSpriteFrame(unsigned sub) override;
    bool setup(CxLayerB2World* game, unsigned sub) override;
    bool setupFront(CxStageHud* front, unsigned sub) override;
    bool setupBg(engine::Layer* back, unsigned sub) override;
    unsigned getHowtoId(unsigned sub) override;
};
