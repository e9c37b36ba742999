// Set 9 (tank and mixer): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 9000 (index 75), to hold 4 of class 1, 24 of class 3: not laid out yet.
const CxStageCarton s_sub000[] = {kCartonListEnd};

// Stage 9001 (index 102), to hold 14 of class 1, 14 of class 3: not laid out yet.
const CxStageCarton s_sub001[] = {kCartonListEnd};

// Stage 9002 (index 85), to hold 15 of class 1, 13 of class 3: not laid out yet.
const CxStageCarton s_sub002[] = {kCartonListEnd};

// Stage 9003 (index 110), to hold 14 of class 1, 12 of class 3: not laid out yet.
const CxStageCarton s_sub003[] = {kCartonListEnd};

// Stage 9004 (index 79), to hold 16 of class 1, 19 of class 3: not laid out yet.
const CxStageCarton s_sub004[] = {kCartonListEnd};

// Stage 9005 (index 108), to hold 20 of class 1, 17 of class 3: not laid out yet.
const CxStageCarton s_sub005[] = {kCartonListEnd};

// Stage 9006 (index 96), to hold 5 of class 1, 30 of class 3: not laid out yet.
const CxStageCarton s_sub006[] = {kCartonListEnd};

// Stage 9007 (index 82), to hold 4 of class 1, 20 of class 3: not laid out yet.
const CxStageCarton s_sub007[] = {kCartonListEnd};

// Stage 9008 (index 88), to hold 11 of class 1, 19 of class 3: not laid out yet.
const CxStageCarton s_sub008[] = {kCartonListEnd};

// Stage 9009 (index 93), to hold 1 of class 1, 31 of class 3: not laid out yet.
const CxStageCarton s_sub009[] = {kCartonListEnd};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, 0.0f, -2.63f, 6, 30},  // 9000, index 75
    {s_sub001, 0.0f, -2.63f, 14, 56},  // 9001, index 102
    {s_sub002, 0.0f, -2.63f, 5, 38},  // 9002, index 85
    {s_sub003, 0.0f, -2.63f, 16, 62},  // 9003, index 110
    {s_sub004, 0.0f, -2.63f, 2, 34},  // 9004, index 79
    {s_sub005, 0.0f, -2.63f, 13, 60},  // 9005, index 108
    {s_sub006, 0.0f, -2.63f, 26, 48},  // 9006, index 96
    {s_sub007, 0.0f, -1.83f, 2, 32},  // 9007, index 82
    {s_sub008, 0.0f, -1.83f, 19, 42},  // 9008, index 88
    {s_sub009, 0.0f, -3.03f, 4, 46},  // 9009, index 93
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet009 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 10);
