// Set 7 (slope): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 7000 (index 74), to hold 6 of class 1, 9 of class 3: not laid out yet.
const CxStageCarton s_sub000[] = {kCartonListEnd};

// Stage 7001 (index 98), to hold 12 of class 1, 18 of class 3: not laid out yet.
const CxStageCarton s_sub001[] = {kCartonListEnd};

// Stage 7002 (index 111), to hold 17 of class 1, 13 of class 3: not laid out yet.
const CxStageCarton s_sub002[] = {kCartonListEnd};

// Stage 7003 (index 83), to hold 8 of class 1, 16 of class 3: not laid out yet.
const CxStageCarton s_sub003[] = {kCartonListEnd};

// Stage 7004 (index 107), to hold 9 of class 1, 15 of class 3: not laid out yet.
const CxStageCarton s_sub004[] = {kCartonListEnd};

// Stage 7005 (index 89), to hold 12 of class 1, 6 of class 3: not laid out yet.
const CxStageCarton s_sub005[] = {kCartonListEnd};

// Stage 7006 (index 101), to hold 7 of class 1, 14 of class 3: not laid out yet.
const CxStageCarton s_sub006[] = {kCartonListEnd};

// Stage 7007 (index 104), to hold 8 of class 1, 4 of class 3: not laid out yet.
const CxStageCarton s_sub007[] = {kCartonListEnd};

// Stage 7008 (index 76), to hold 5 of class 1, 10 of class 3: not laid out yet.
const CxStageCarton s_sub008[] = {kCartonListEnd};

// Stage 7009 (index 78), to hold 8 of class 1, 6 of class 3: not laid out yet.
const CxStageCarton s_sub009[] = {kCartonListEnd};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, 0.0f, -2.18f, 3, 24},  // 7000, index 74
    {s_sub001, 0.0f, -2.18f, 3, 50},  // 7001, index 98
    {s_sub002, 0.0f, -2.18f, 15, 66},  // 7002, index 111
    {s_sub003, 0.0f, -2.18f, 1, 32},  // 7003, index 83
    {s_sub004, 0.0f, -2.18f, 8, 60},  // 7004, index 107
    {s_sub005, 0.0f, -2.18f, 6, 42},  // 7005, index 89
    {s_sub006, 0.0f, -2.18f, 11, 52},  // 7006, index 101
    {s_sub007, 0.0f, -2.18f, 3, 58},  // 7007, index 104
    {s_sub008, 0.0f, -2.18f, 7, 26},  // 7008, index 76
    {s_sub009, 0.0f, -2.18f, 6, 28},  // 7009, index 78
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet007 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 10);
