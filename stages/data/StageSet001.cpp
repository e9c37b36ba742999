// Set 1 (truck): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 1000 (index 5), to hold 8 of class 1, 8 of class 3: not laid out yet.
const CxStageCarton s_sub000[] = {kCartonListEnd};

// Stage 1001 (index 8), to hold 8 of class 1, 8 of class 3: not laid out yet.
const CxStageCarton s_sub001[] = {kCartonListEnd};

// Stage 1002 (index 14), to hold 14 of class 1, 6 of class 3: not laid out yet.
const CxStageCarton s_sub002[] = {kCartonListEnd};

// Stage 1003 (index 27), to hold 16 of class 1, 6 of class 3: not laid out yet.
const CxStageCarton s_sub003[] = {kCartonListEnd};

// Stage 1004 (index 54), to hold 16 of class 1, 2 of class 3: not laid out yet.
const CxStageCarton s_sub004[] = {kCartonListEnd};

// Stage 1005 (index 11), to hold 4 of class 1, 16 of class 3: not laid out yet.
const CxStageCarton s_sub005[] = {kCartonListEnd};

// Stage 1006 (index 60), to hold 9 of class 1, 16 of class 3: not laid out yet.
const CxStageCarton s_sub006[] = {kCartonListEnd};

// Stage 1007 (index 63), to hold 14 of class 1, 6 of class 3: not laid out yet.
const CxStageCarton s_sub007[] = {kCartonListEnd};

// Stage 1008 (index 16), to hold 15 of class 1, 10 of class 3: not laid out yet.
const CxStageCarton s_sub008[] = {kCartonListEnd};

// Stage 1009 (index 69), to hold 15 of class 1, 10 of class 3: not laid out yet.
const CxStageCarton s_sub009[] = {kCartonListEnd};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, -0.05f, -1.43f, 2, 12},  // 1000, index 5
    {s_sub001, -0.05f, -1.43f, 2, 16},  // 1001, index 8
    {s_sub002, -0.05f, -1.43f, 7, 24},  // 1002, index 14
    {s_sub003, -0.05f, -1.43f, 7, 28},  // 1003, index 27
    {s_sub004, 0.05f, -1.43f, 2, 26},  // 1004, index 54
    {s_sub005, -0.05f, -1.43f, 8, 20},  // 1005, index 11
    {s_sub006, -0.05f, -1.43f, 16, 38},  // 1006, index 60
    {s_sub007, -0.05f, -1.43f, 16, 36},  // 1007, index 63
    {s_sub008, -0.05f, -1.43f, 4, 24},  // 1008, index 16
    {s_sub009, -0.05f, -1.43f, 12, 48},  // 1009, index 69
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet001 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 10);
