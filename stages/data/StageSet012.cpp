// Set 12 (seesaw): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 12000 (index 117), to hold 5 of class 1, 20 of class 3: not laid out yet.
const CxStageCarton s_sub000[] = {kCartonListEnd};

// Stage 12001 (index 120), to hold 10 of class 1, 2 of class 3: not laid out yet.
const CxStageCarton s_sub001[] = {kCartonListEnd};

// Stage 12002 (index 127), to hold 8 of class 1, 4 of class 3, 9 of class 4: not laid out yet.
const CxStageCarton s_sub002[] = {kCartonListEnd};

// Stage 12003 (index 133), to hold 8 of class 1, 11 of class 3, 1 of class 8: not laid out yet.
const CxStageCarton s_sub003[] = {kCartonListEnd};

// Stage 12004 (index 124), to hold 15 of class 1, 1 of class 3, 9 of class 4: not laid out yet.
const CxStageCarton s_sub004[] = {kCartonListEnd};

// Stage 12005 (index 138), to hold 9 of class 1, 2 of class 3, 9 of class 4: not laid out yet.
const CxStageCarton s_sub005[] = {kCartonListEnd};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, 0.0f, -2.04f, 1, 20},  // 12000, index 117
    {s_sub001, 0.0f, -2.04f, 1, 28},  // 12001, index 120
    {s_sub002, 0.0f, -2.04f, 6, 38},  // 12002, index 127
    {s_sub003, 0.0f, -2.04f, 4, 46},  // 12003, index 133
    {s_sub004, 0.0f, -2.04f, 2, 34},  // 12004, index 124
    {s_sub005, 0.0f, -2.04f, 9, 48},  // 12005, index 138
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet012 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 6);
