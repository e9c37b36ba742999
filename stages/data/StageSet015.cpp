// Set 15 (wing): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 15000 (index 119), to hold 1 of class 1, 6 of class 3: not laid out yet.
const CxStageCarton s_sub000[] = {kCartonListEnd};

// Stage 15001 (index 125), to hold 3 of class 1, 4 of class 3, 1 of class 4, 2 of class 8: not laid out yet.
const CxStageCarton s_sub001[] = {kCartonListEnd};

// Stage 15002 (index 135), to hold 6 of class 1, 12 of class 3, 4 of class 6: not laid out yet.
const CxStageCarton s_sub002[] = {kCartonListEnd};

// Stage 15003 (index 139), to hold 7 of class 1, 14 of class 3, 1 of class 8: not laid out yet.
const CxStageCarton s_sub003[] = {kCartonListEnd};

// Stage 15004 (index 130), to hold 11 of class 1, 17 of class 3: not laid out yet.
const CxStageCarton s_sub004[] = {kCartonListEnd};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, 0.0f, -2.82f, 1, 26},  // 15000, index 119
    {s_sub001, 0.0f, -2.82f, 4, 40},  // 15001, index 125
    {s_sub002, 0.0f, -2.82f, 6, 50},  // 15002, index 135
    {s_sub003, 0.0f, -2.82f, 9, 52},  // 15003, index 139
    {s_sub004, 0.0f, -2.82f, 4, 42},  // 15004, index 130
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet015 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 5);
