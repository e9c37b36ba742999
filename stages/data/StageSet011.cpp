// Set 11 (borrowed barriers): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 11000 (index 122), to hold 10 of class 1, 1 of class 3, 5 of class 4: not laid out yet.
const CxStageCarton s_sub000[] = {kCartonListEnd};

// Stage 11001 (index 129), to hold 19 of class 1, 3 of class 4, 2 of class 5: not laid out yet.
const CxStageCarton s_sub001[] = {kCartonListEnd};

// Stage 11002 (index 145), to hold 10 of class 1, 3 of class 4, 6 of class 5, 6 of class 7: not laid out yet.
const CxStageCarton s_sub002[] = {kCartonListEnd};

// Stage 11003 (index 140), to hold 4 of class 1, 2 of class 7: not laid out yet.
const CxStageCarton s_sub003[] = {kCartonListEnd};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, 0.0f, -2.1f, 3, 36},  // 11000, index 122
    {s_sub001, 0.0f, -3.4f, 8, 52},  // 11001, index 129
    {s_sub002, 0.0f, -3.0399f, 12, 70},  // 11002, index 145
    {s_sub003, 0.0f, -1.46f, 2, 56},  // 11003, index 140
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet011 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 4);
