// Set 10 (pulley): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 10000 (index 80), to hold 3 of class 1, 8 of class 3: not laid out yet.
const CxStageCarton s_sub000[] = {kCartonListEnd};

// Stage 10001 (index 97), to hold 2 of class 1, 8 of class 3: not laid out yet.
const CxStageCarton s_sub001[] = {kCartonListEnd};

// Stage 10002 (index 86), to hold 4 of class 1, 6 of class 3: not laid out yet.
const CxStageCarton s_sub002[] = {kCartonListEnd};

// Stage 10003 (index 109), to hold 5 of class 1, 19 of class 3: not laid out yet.
const CxStageCarton s_sub003[] = {kCartonListEnd};

// Stage 10004 (index 113), to hold 5 of class 1, 3 of class 3: not laid out yet.
const CxStageCarton s_sub004[] = {kCartonListEnd};

// Stage 10005 (index 100), to hold 4 of class 1, 8 of class 3: not laid out yet.
const CxStageCarton s_sub005[] = {kCartonListEnd};

// Stage 10006 (index 103), to hold 7 of class 1, 7 of class 3: not laid out yet.
const CxStageCarton s_sub006[] = {kCartonListEnd};

// Stage 10007 (index 106), to hold 8 of class 1, 8 of class 3: not laid out yet.
const CxStageCarton s_sub007[] = {kCartonListEnd};

// Stage 10008 (index 91), to hold 7 of class 1, 8 of class 3: not laid out yet.
const CxStageCarton s_sub008[] = {kCartonListEnd};

// Stage 10009 (index 94), to hold 9 of class 1, 9 of class 3: not laid out yet.
const CxStageCarton s_sub009[] = {kCartonListEnd};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, 0.0f, -3.0f, 1, 30},  // 10000, index 80
    {s_sub001, 0.0f, -3.0f, 5, 48},  // 10001, index 97
    {s_sub002, 0.0f, -3.0f, 5, 42},  // 10002, index 86
    {s_sub003, -0.1f, -3.0f, 8, 66},  // 10003, index 109
    {s_sub004, 0.0f, -3.5f, 5, 70},  // 10004, index 113
    {s_sub005, 0.0f, -3.3f, 1, 48},  // 10005, index 100
    {s_sub006, 0.0f, -3.3f, 7, 52},  // 10006, index 103
    {s_sub007, 0.0f, -3.3f, 3, 60},  // 10007, index 106
    {s_sub008, 0.0f, -3.3f, 4, 46},  // 10008, index 91
    {s_sub009, 0.0f, -3.3f, 4, 46},  // 10009, index 94
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet010 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 10);
