// Set 13 (cages): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 13000 (index 118), to hold 1 of class 1, 5 of class 3: not laid out yet.
const CxStageCarton s_sub000[] = {kCartonListEnd};

// Stage 13001 (index 123), to hold 2 of class 1, 4 of class 3: not laid out yet.
const CxStageCarton s_sub001[] = {kCartonListEnd};

// Stage 13002 (index 141), to hold 5 of class 1, 7 of class 3: not laid out yet.
const CxStageCarton s_sub002[] = {kCartonListEnd};

// Stage 13003 (index 143), to hold 5 of class 1, 10 of class 3: not laid out yet.
const CxStageCarton s_sub003[] = {kCartonListEnd};

// Stage 13004 (index 136), to hold 4 of class 1, 20 of class 3: not laid out yet.
const CxStageCarton s_sub004[] = {kCartonListEnd};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, 0.0f, -2.44f, 1, 26},  // 13000, index 118
    {s_sub001, 0.0f, -2.44f, 4, 36},  // 13001, index 123
    {s_sub002, 0.0f, -2.44f, 2, 56},  // 13002, index 141
    {s_sub003, 0.0f, -2.44f, 2, 60},  // 13003, index 143
    {s_sub004, 0.0f, -2.44f, 8, 52},  // 13004, index 136
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet013 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 5);
