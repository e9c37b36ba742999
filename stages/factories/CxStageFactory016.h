#pragma once
#include "stages/CxStageCarton.h"
#include "stages/CxStageFactory.h"

// Set 16: loose capsules standing on a ground, laid out by sub-index.
class CxStageFactory016 : public CxStageFactory {
public:
    const CxStageMeta* getMeta(unsigned sub) override;
    void setupSpriteFrame(unsigned sub) override;
    bool setup(CxLayerB2World* game, unsigned sub) override;
    bool setupFront(CxStageHud* front, unsigned sub) override;
    bool setupBg(engine::Layer* back, unsigned sub) override;
    unsigned getHowtoId(unsigned sub) override;

    static constexpr unsigned kStageCount = 5;
    // The capsules of each sub-index, laid out like carton records: a non-zero marker, x and y in
    // metres and an unused fourth field; a record with marker 0 ends a table.
    static const CxStageCarton s_sub000[3];
    static const CxStageCarton s_sub001[5];
    static const CxStageCarton s_sub002[7];
    static const CxStageCarton s_sub003[4];
    static const CxStageCarton s_sub004[5];
    static const CxStageCarton* const s_capsules[kStageCount];
};
