#pragma once
#include "stages/CxStageFactory.h"

// Set 9: a water tank (sub 0-6) or a turning mixer (sub 7-9).
class CxStageFactory009 : public CxStageFactory {
public:
    const CxStageMeta* getMeta(unsigned sub) override;
    void setupSpriteFrame(unsigned sub) override;
    bool setup(CxLayerB2World* game, unsigned sub) override;
    bool setupFront(CxStageHud* front, unsigned sub) override;
    bool setupBg(engine::Layer* back, unsigned sub) override;
    unsigned getHowtoId(unsigned sub) override;
};
