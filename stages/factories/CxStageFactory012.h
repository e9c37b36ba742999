#pragma once
#include "stages/CxStageFactory.h"

// Set 12: a seesaw, tilted down to the right (sub 0 and 4) or to the left.
class CxStageFactory012 : public CxStageFactory {
public:
    const CxStageMeta* getMeta(unsigned sub) override;
    void setupSpriteFrame(unsigned sub) override;
    bool setup(CxLayerB2World* game, unsigned sub) override;
    bool setupFront(CxStageHud* front, unsigned sub) override;
    bool setupBg(engine::Layer* back, unsigned sub) override;
    unsigned getHowtoId(unsigned sub) override;
};
