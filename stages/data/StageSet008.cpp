// Set 8 (props and planks): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 8000 (index 81), to hold 3 of class 1, 20 of class 3: not laid out yet.
const CxStageCarton s_sub000[] = {kCartonListEnd};

// Stage 8001 (index 95), to hold 3 of class 1, 8 of class 3: not laid out yet.
const CxStageCarton s_sub001[] = {kCartonListEnd};

// Stage 8002 (index 105), to hold 6 of class 1, 19 of class 3: not laid out yet.
const CxStageCarton s_sub002[] = {kCartonListEnd};

// Stage 8003 (index 84), to hold 20 of class 1, 5 of class 3: not laid out yet.
const CxStageCarton s_sub003[] = {kCartonListEnd};

// Stage 8004 (index 92), to hold 8 of class 1, 17 of class 3: not laid out yet.
const CxStageCarton s_sub004[] = {kCartonListEnd};

// Stage 8005 (index 87), to hold 15 of class 1, 1 of class 3: not laid out yet.
const CxStageCarton s_sub005[] = {kCartonListEnd};

// Stage 8006 (index 112), to hold 8 of class 1, 8 of class 3: not laid out yet.
const CxStageCarton s_sub006[] = {kCartonListEnd};

// Stage 8007 (index 77), to hold 14 of class 1, 8 of class 3: not laid out yet.
const CxStageCarton s_sub007[] = {kCartonListEnd};

// Stage 8008 (index 90), to hold 23 of class 1, 11 of class 3: not laid out yet.
const CxStageCarton s_sub008[] = {kCartonListEnd};

// Stage 8009 (index 99), to hold 26 of class 1, 10 of class 3: not laid out yet.
const CxStageCarton s_sub009[] = {kCartonListEnd};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, 0.0f, -2.75f, 4, 34},  // 8000, index 81
    {s_sub001, -0.1f, -2.75f, 5, 44},  // 8001, index 95
    {s_sub002, 0.0f, -2.75f, 6, 58},  // 8002, index 105
    {s_sub003, 0.0f, -2.75f, 2, 32},  // 8003, index 84
    {s_sub004, 0.0f, -2.75f, 10, 40},  // 8004, index 92
    {s_sub005, 0.0f, -2.73f, 1, 36},  // 8005, index 87
    {s_sub006, 0.0f, -2.73f, 9, 68},  // 8006, index 112
    {s_sub007, 0.0f, -2.73f, 3, 28},  // 8007, index 77
    {s_sub008, 0.0f, -2.73f, 1, 38},  // 8008, index 90
    {s_sub009, 0.0f, -2.73f, 8, 50},  // 8009, index 99
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet008 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 10);
