// Set 5 (plate and pole): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 5000 (index 26), to hold 3 of class 1, 15 of class 3: not laid out yet.
const CxStageCarton s_sub000[] = {kCartonListEnd};

// Stage 5001 (index 32), to hold 5 of class 1, 10 of class 3: not laid out yet.
const CxStageCarton s_sub001[] = {kCartonListEnd};

// Stage 5002 (index 47), to hold 5 of class 1, 20 of class 3: not laid out yet.
const CxStageCarton s_sub002[] = {kCartonListEnd};

// Stage 5003 (index 39), to hold 6 of class 1, 6 of class 3: not laid out yet.
const CxStageCarton s_sub003[] = {kCartonListEnd};

// Stage 5004 (index 56), to hold 13 of class 1, 17 of class 3: not laid out yet.
const CxStageCarton s_sub004[] = {kCartonListEnd};

// Stage 5005 (index 58), to hold 1 of class 1, 10 of class 3: not laid out yet.
const CxStageCarton s_sub005[] = {kCartonListEnd};

// Stage 5006 (index 43), to hold 5 of class 1, 10 of class 3: not laid out yet.
const CxStageCarton s_sub006[] = {kCartonListEnd};

// Stage 5007 (index 51), to hold 2 of class 1, 10 of class 3: not laid out yet.
const CxStageCarton s_sub007[] = {kCartonListEnd};

// Stage 5008 (index 67), to hold 7 of class 1, 29 of class 3: not laid out yet.
const CxStageCarton s_sub008[] = {kCartonListEnd};

// Stage 5009 (index 64), to hold 6 of class 1, 14 of class 3: not laid out yet.
const CxStageCarton s_sub009[] = {kCartonListEnd};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, 0.0f, -2.5f, 5, 20},  // 5000, index 26
    {s_sub001, 0.0f, -2.5f, 10, 26},  // 5001, index 32
    {s_sub002, 0.0f, -2.5f, 17, 32},  // 5002, index 47
    {s_sub003, 0.0f, -2.5f, 6, 28},  // 5003, index 39
    {s_sub004, 0.0f, -2.5f, 7, 36},  // 5004, index 56
    {s_sub005, 0.0f, -2.5f, 8, 40},  // 5005, index 58
    {s_sub006, 0.0f, -2.5f, 3, 30},  // 5006, index 43
    {s_sub007, 0.0f, -2.5f, 5, 40},  // 5007, index 51
    {s_sub008, 0.0f, -2.5f, 22, 48},  // 5008, index 67
    {s_sub009, -0.4f, -2.5f, 11, 56},  // 5009, index 64
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet005 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 10);
