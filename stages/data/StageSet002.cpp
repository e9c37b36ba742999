// Set 2 (roof): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 2000 (index 15), to hold 1 of class 1, 6 of class 3: not laid out yet.
const CxStageCarton s_sub000[] = {kCartonListEnd};

// Stage 2001 (index 29), to hold 4 of class 1, 3 of class 3: not laid out yet.
const CxStageCarton s_sub001[] = {kCartonListEnd};

// Stage 2002 (index 36), to hold 6 of class 1, 2 of class 3: not laid out yet.
const CxStageCarton s_sub002[] = {kCartonListEnd};

// Stage 2003 (index 31), to hold 3 of class 1, 9 of class 3: not laid out yet.
const CxStageCarton s_sub003[] = {kCartonListEnd};

// Stage 2004 (index 46), to hold 1 of class 1, 12 of class 3: not laid out yet.
const CxStageCarton s_sub004[] = {kCartonListEnd};

// Stage 2005 (index 17), to hold 4 of class 1, 4 of class 3: not laid out yet.
const CxStageCarton s_sub005[] = {kCartonListEnd};

// Stage 2006 (index 73), to hold 5 of class 1, 4 of class 3: not laid out yet.
const CxStageCarton s_sub006[] = {kCartonListEnd};

// Stage 2007 (index 48), to hold 11 of class 1, 12 of class 3: not laid out yet.
const CxStageCarton s_sub007[] = {kCartonListEnd};

// Stage 2008 (index 55), to hold 4 of class 1, 19 of class 3: not laid out yet.
const CxStageCarton s_sub008[] = {kCartonListEnd};

// Stage 2009 (index 38), to hold 1 of class 1, 22 of class 3: not laid out yet.
const CxStageCarton s_sub009[] = {kCartonListEnd};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, 0.0f, -1.46f, 1, 24},  // 2000, index 15
    {s_sub001, 0.0f, -1.46f, 3, 28},  // 2001, index 29
    {s_sub002, 0.0f, -1.46f, 2, 30},  // 2002, index 36
    {s_sub003, 0.0f, -1.46f, 4, 28},  // 2003, index 31
    {s_sub004, 0.0f, -1.46f, 1, 32},  // 2004, index 46
    {s_sub005, 0.0f, -1.46f, 4, 24},  // 2005, index 17
    {s_sub006, 0.0f, -1.46f, 6, 60},  // 2006, index 73
    {s_sub007, 0.0f, -1.46f, 8, 32},  // 2007, index 48
    {s_sub008, 0.0f, -1.46f, 7, 36},  // 2008, index 55
    {s_sub009, 0.0f, -1.46f, 2, 30},  // 2009, index 38
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet002 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 10);
