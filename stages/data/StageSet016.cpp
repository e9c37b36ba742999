// Set 16 (capsules): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 16000 (index 121), to hold 2 of class 1, 4 of class 3: not laid out yet.
const CxStageCarton s_sub000[] = {kCartonListEnd};

// Stage 16001 (index 144), to hold 6 of class 1, 20 of class 3, 4 of class 8: not laid out yet.
const CxStageCarton s_sub001[] = {kCartonListEnd};

// Stage 16002 (index 132), to hold 6 of class 1, 12 of class 3: not laid out yet.
const CxStageCarton s_sub002[] = {kCartonListEnd};

// Stage 16003 (index 126), to hold 3 of class 1, 12 of class 3: not laid out yet.
const CxStageCarton s_sub003[] = {kCartonListEnd};

// Stage 16004 (index 137), to hold 4 of class 1, 18 of class 3: not laid out yet.
const CxStageCarton s_sub004[] = {kCartonListEnd};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, 0.0f, -3.15f, 1, 28},  // 16000, index 121
    {s_sub001, 0.0f, -3.15f, 8, 68},  // 16001, index 144
    {s_sub002, 0.0f, -3.15f, 6, 42},  // 16002, index 132
    {s_sub003, 0.0f, -3.15f, 3, 38},  // 16003, index 126
    {s_sub004, 0.0f, -3.15f, 5, 60},  // 16004, index 137
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet016 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 5);
