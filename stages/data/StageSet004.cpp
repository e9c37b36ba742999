// Set 4 (pot): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 4000 (index 10), to hold 10 of class 1, 6 of class 3: not laid out yet.
const CxStageCarton s_sub000[] = {kCartonListEnd};

// Stage 4001 (index 13), to hold 5 of class 1, 20 of class 3: not laid out yet.
const CxStageCarton s_sub001[] = {kCartonListEnd};

// Stage 4002 (index 62), to hold 20 of class 1, 5 of class 3: not laid out yet.
const CxStageCarton s_sub002[] = {kCartonListEnd};

// Stage 4003 (index 68), to hold 22 of class 1, 2 of class 3: not laid out yet.
const CxStageCarton s_sub003[] = {kCartonListEnd};

// Stage 4004 (index 71), to hold 25 of class 1, 4 of class 3: not laid out yet.
const CxStageCarton s_sub004[] = {kCartonListEnd};

// Stage 4005 (index 21), to hold 1 of class 1, 10 of class 3: not laid out yet.
const CxStageCarton s_sub005[] = {kCartonListEnd};

// Stage 4006 (index 42), to hold 3 of class 1, 3 of class 3: not laid out yet.
const CxStageCarton s_sub006[] = {kCartonListEnd};

// Stage 4007 (index 66), to hold 5 of class 1, 17 of class 3: not laid out yet.
const CxStageCarton s_sub007[] = {kCartonListEnd};

// Stage 4008 (index 23), to hold 4 of class 1, 11 of class 3: not laid out yet.
const CxStageCarton s_sub008[] = {kCartonListEnd};

// Stage 4009 (index 65), to hold 10 of class 1, 3 of class 3: not laid out yet.
const CxStageCarton s_sub009[] = {kCartonListEnd};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, 0.0f, -3.4f, 6, 16},  // 4000, index 10
    {s_sub001, 0.0f, -3.4f, 20, 22},  // 4001, index 13
    {s_sub002, 0.0f, -3.4f, 30, 42},  // 4002, index 62
    {s_sub003, 0.0f, -3.4f, 30, 50},  // 4003, index 68
    {s_sub004, 0.0f, -3.4f, 42, 58},  // 4004, index 71
    {s_sub005, 0.0f, -3.4f, 10, 26},  // 4005, index 21
    {s_sub006, 0.0f, -3.4f, 3, 30},  // 4006, index 42
    {s_sub007, 0.0f, -3.4f, 22, 48},  // 4007, index 66
    {s_sub008, 0.0f, -3.4f, 8, 26},  // 4008, index 23
    {s_sub009, 0.0f, -3.4f, 3, 44},  // 4009, index 65
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet004 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 10);
