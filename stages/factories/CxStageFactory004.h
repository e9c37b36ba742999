/*
 * Declares the factory for set 4, whose setup needs getMeta to find stage data for the sub-index
 * before it adds the barrier.
 */
#pragma once
#include "stages/CxStageFactory.h"

// Set 4: the pot with its lid.
class CxStageFactory004 : public CxStageFactory {
public:
    const CxStageMeta* getMeta(unsigned sub) override;
    void setupSpriteFrame(unsigned sub) override;
    bool setup(CxLayerB2World* game, unsigned sub) override;
    bool setupFront(CxStageHud* front, unsigned sub) override;
    bool setupBg(engine::Layer* back, unsigned sub) override;
    unsigned getHowtoId(unsigned sub) override;
};
