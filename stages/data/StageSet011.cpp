// Set 11 (borrowed barriers): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 11000 (index 122): 10 of class 1, 1 of class 3, 5 of class 4.
// Aliens high and together, to be swept off in few throws (2 of 6 under a normal carton).
const CxStageCarton s_sub000[] = {
    {4, -0.8f, 2.16f, 0.0f},
    {1, 0.4f, 2.16f, 0.0f},
    {1, -2.0f, 1.44f, 0.0f},
    {4, -0.8f, 1.44f, 0.0f},
    {3, 0.4f, 1.44f, 0.0f},
    {4, 1.6f, 1.44f, 0.0f},
    {4, -1.6f, 0.72f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {4, 1.6f, 0.72f, 0.0f},
    {1, -2.0f, 0.0f, 0.0f},
    {1, -1.2f, 0.0f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    {1, 1.2f, 0.0f, 0.0f},
    {1, 2.0f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 11001 (index 129): 19 of class 1, 3 of class 4, 2 of class 5.
// Aliens high and together, to be swept off in few throws (0 of 5 under a normal carton).
const CxStageCarton s_sub001[] = {
    {4, 0.4f, 3.6f, 0.0f},
    {5, -1.6f, 3.24f, 0.0f},
    {5, -0.8f, 3.24f, 0.0f},
    {1, 0.0f, 2.88f, 0.0f},
    {4, 1.2f, 2.88f, 0.0f},
    {1, -1.6f, 2.16f, 0.0f},
    {1, -0.8f, 2.16f, 0.0f},
    {1, 0.0f, 2.16f, 0.0f},
    {4, 1.2f, 2.16f, 0.0f},
    {1, -1.6f, 1.44f, 0.0f},
    {1, -0.8f, 1.44f, 0.0f},
    {1, 0.0f, 1.44f, 0.0f},
    {1, 0.8f, 1.44f, 0.0f},
    {1, 1.6f, 1.44f, 0.0f},
    {1, -1.6f, 0.72f, 0.0f},
    {1, -0.8f, 0.72f, 0.0f},
    {1, 0.0f, 0.72f, 0.0f},
    {1, 0.8f, 0.72f, 0.0f},
    {1, 1.6f, 0.72f, 0.0f},
    {1, -1.6f, 0.0f, 0.0f},
    {1, -0.8f, 0.0f, 0.0f},
    {1, 0.0f, 0.0f, 0.0f},
    {1, 0.8f, 0.0f, 0.0f},
    {1, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 11002 (index 145): 10 of class 1, 3 of class 4, 6 of class 5, 6 of class 7.
// Aliens mixed through the heap (3 of 15 under a normal carton).
const CxStageCarton s_sub002[] = {
    {5, -1.2f, 3.24f, 0.0f},
    {5, -0.4f, 3.24f, 0.0f},
    {5, 0.4f, 3.24f, 0.0f},
    {5, 1.2f, 3.24f, 0.0f},
    {5, -2.0f, 2.52f, 0.0f},
    {5, 2.0f, 2.52f, 0.0f},
    {1, -1.2f, 2.16f, 0.0f},
    {4, 0.0f, 2.16f, 0.0f},
    {1, 1.2f, 2.16f, 0.0f},
    {7, -2.0f, 1.44f, 0.0f},
    {1, -1.2f, 1.44f, 0.0f},
    {7, -0.4f, 1.44f, 0.0f},
    {7, 0.4f, 1.44f, 0.0f},
    {1, 1.2f, 1.44f, 0.0f},
    {7, 2.0f, 1.44f, 0.0f},
    {1, -2.0f, 0.72f, 0.0f},
    {1, -1.2f, 0.72f, 0.0f},
    {4, 0.0f, 0.72f, 0.0f},
    {4, 1.6f, 0.72f, 0.0f},
    {1, -2.0f, 0.0f, 0.0f},
    {7, -1.2f, 0.0f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    {7, 1.2f, 0.0f, 0.0f},
    {1, 2.0f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 11003 (index 140): 4 of class 1, 2 of class 7.
// Two gum aliens on the ridge's tower of normal cartons: lift them off it, do not drag.
const CxStageCarton s_sub003[] = {
    {7, -0.4f, 1.44f, 0.0f},
    {7, 0.4f, 1.44f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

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
