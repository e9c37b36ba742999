// Set 6 (shelf and drawers): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 6000 (index 24), to hold 4 of class 1, 20 of class 3: not laid out yet.
const CxStageCarton s_sub000[] = {kCartonListEnd};

// Stage 6001 (index 30), to hold 16 of class 1, 8 of class 3: not laid out yet.
const CxStageCarton s_sub001[] = {kCartonListEnd};

// Stage 6002 (index 41), to hold 12 of class 1, 12 of class 3: not laid out yet.
const CxStageCarton s_sub002[] = {kCartonListEnd};

// Stage 6003 (index 49), to hold 18 of class 1, 6 of class 3: not laid out yet.
const CxStageCarton s_sub003[] = {kCartonListEnd};

// Stage 6004 (index 34), to hold 1 of class 1, 23 of class 3: not laid out yet.
const CxStageCarton s_sub004[] = {kCartonListEnd};

// Stage 6005 (index 44), to hold 21 of class 1, 3 of class 3: not laid out yet.
const CxStageCarton s_sub005[] = {kCartonListEnd};

// Stage 6006 (index 37), to hold 21 of class 1, 3 of class 3: not laid out yet.
const CxStageCarton s_sub006[] = {kCartonListEnd};

// Stage 6007 (index 28), to hold 12 of class 1, 12 of class 3: not laid out yet.
const CxStageCarton s_sub007[] = {kCartonListEnd};

// Stage 6008 (index 52), to hold 19 of class 1, 5 of class 3: not laid out yet.
const CxStageCarton s_sub008[] = {kCartonListEnd};

// Stage 6009 (index 19), to hold 13 of class 1, 11 of class 3: not laid out yet.
const CxStageCarton s_sub009[] = {kCartonListEnd};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, -0.8f, -2.5f, 6, 12},  // 6000, index 24
    {s_sub001, -0.8f, -2.5f, 4, 20},  // 6001, index 30
    {s_sub002, -0.8f, -2.5f, 12, 28},  // 6002, index 41
    {s_sub003, -0.8f, -2.5f, 14, 32},  // 6003, index 49
    {s_sub004, -0.8f, -2.5f, 6, 26},  // 6004, index 34
    {s_sub005, -0.8f, -2.5f, 5, 30},  // 6005, index 44
    {s_sub006, -0.8f, -2.7f, 3, 26},  // 6006, index 37
    {s_sub007, -0.8f, -2.7f, 12, 24},  // 6007, index 28
    {s_sub008, -0.8f, -2.7f, 5, 32},  // 6008, index 52
    {s_sub009, -0.8f, -2.7f, 11, 34},  // 6009, index 19
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet006 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 10);
