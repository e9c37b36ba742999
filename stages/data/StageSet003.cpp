// Set 3 (vessel): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 3000 (index 7), to hold 5 of class 1, 10 of class 3: not laid out yet.
const CxStageCarton s_sub000[] = {kCartonListEnd};

// Stage 3001 (index 20), to hold 5 of class 1, 30 of class 3: not laid out yet.
const CxStageCarton s_sub001[] = {kCartonListEnd};

// Stage 3002 (index 12), to hold 13 of class 1, 12 of class 3: not laid out yet.
const CxStageCarton s_sub002[] = {kCartonListEnd};

// Stage 3003 (index 40), to hold 20 of class 1, 5 of class 3: not laid out yet.
const CxStageCarton s_sub003[] = {kCartonListEnd};

// Stage 3004 (index 35), to hold 21 of class 1, 6 of class 3: not laid out yet.
const CxStageCarton s_sub004[] = {kCartonListEnd};

// Stage 3005 (index 18), to hold 11 of class 1, 6 of class 3: not laid out yet.
const CxStageCarton s_sub005[] = {kCartonListEnd};

// Stage 3006 (index 22), to hold 23 of class 1, 2 of class 3: not laid out yet.
const CxStageCarton s_sub006[] = {kCartonListEnd};

// Stage 3007 (index 57), to hold 13 of class 1, 26 of class 3: not laid out yet.
const CxStageCarton s_sub007[] = {kCartonListEnd};

// Stage 3008 (index 61), to hold 20 of class 1, 19 of class 3: not laid out yet.
const CxStageCarton s_sub008[] = {kCartonListEnd};

// Stage 3009 (index 59), to hold 20 of class 1, 2 of class 3: not laid out yet.
const CxStageCarton s_sub009[] = {kCartonListEnd};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, 0.0f, -3.4f, 10, 16},  // 3000, index 7
    {s_sub001, 0.0f, -3.4f, 10, 26},  // 3001, index 20
    {s_sub002, 0.0f, -3.4f, 12, 22},  // 3002, index 12
    {s_sub003, 0.0f, -3.4f, 6, 30},  // 3003, index 40
    {s_sub004, 0.0f, -3.4f, 6, 36},  // 3004, index 35
    {s_sub005, 0.0f, -3.4f, 5, 24},  // 3005, index 18
    {s_sub006, 0.0f, -3.4f, 2, 26},  // 3006, index 22
    {s_sub007, 0.0f, -3.4f, 24, 36},  // 3007, index 57
    {s_sub008, 0.0f, -3.4f, 20, 40},  // 3008, index 61
    {s_sub009, 0.0f, -3.4f, 2, 36},  // 3009, index 59
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet003 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 10);
