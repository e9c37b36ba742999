// Set 14 (V): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 14000 (index 131), to hold 5 of class 1, 16 of class 3, 4 of class 8: not laid out yet.
const CxStageCarton s_sub000[] = {kCartonListEnd};

// Stage 14001 (index 128), to hold 7 of class 1, 9 of class 3: not laid out yet.
const CxStageCarton s_sub001[] = {kCartonListEnd};

// Stage 14002 (index 134), to hold 8 of class 1, 16 of class 3: not laid out yet.
const CxStageCarton s_sub002[] = {kCartonListEnd};

// Stage 14003 (index 142), to hold 7 of class 1, 19 of class 3, 2 of class 4, 4 of class 5: not laid out yet.
const CxStageCarton s_sub003[] = {kCartonListEnd};

// Stage 14004 (index 146), to hold 14 of class 1, 18 of class 3, 3 of class 4, 5 of class 5: not laid out yet.
const CxStageCarton s_sub004[] = {kCartonListEnd};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, -0.98f, -1.72f, 5, 42},  // 14000, index 131
    {s_sub001, -0.98f, -1.72f, 5, 40},  // 14001, index 128
    {s_sub002, -0.98f, -1.72f, 16, 50},  // 14002, index 134
    {s_sub003, -0.98f, -1.72f, 7, 58},  // 14003, index 142
    {s_sub004, -0.98f, -1.72f, 20, 74},  // 14004, index 146
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet014 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 5);
