#pragma once
#include "stages/CxStageFactory.h"

// Set 15: a ground with a spinning cross on it.
class CxStageFactory015 : public CxStageFactory {
public:
    const CxStageMeta* getMeta(unsigned sub) override;
    void setupSpriteFrame(unsigned sub) override;
    bool setup(CxLayerB2World* game, unsigned sub) override;
    bool setupFront(CxStageHud* front, unsigned sub) override;
    bool setupBg(engine::Layer* back, unsigned sub) override;
    unsigned getHowtoId(unsigned sub) override;
};
