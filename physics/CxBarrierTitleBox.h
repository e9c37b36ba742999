#pragma once
#include "physics/CxBarrier.h"

// The title panel of the title menu's physics toy: an open-topped tray carrying the game's title,
// hung on a free pivot at its centre so that cartons landing in it make it swing and settle slowly.
class CxBarrierTitleBox : public CxBarrier {
public:
    static CxBarrierTitleBox* create();

    bool setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) override;

protected:
    CxBarrierTitleBox() = default;
};
