// Set 10 (pulley): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 10000 (index 80): 3 of class 1, 8 of class 3.
// Aliens load the plank against normal cartons in the gondola: once too few are left on it the plank shoots up to the pins and throws the rest off.
const CxStageCarton s_sub000[] = {
    {1, 2.1f, 4.79f, 0.0f},
    {1, 2.1f, 4.07f, 0.0f},
    {1, 2.1f, 3.35f, 0.0f},
    {3, -1.6f, 0.72f, 0.0f},
    {3, -0.8f, 0.72f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {3, -2.4f, 0.0f, 0.0f},
    {3, -1.6f, 0.0f, 0.0f},
    {3, -0.8f, 0.0f, 0.0f},
    {3, 0.0f, 0.0f, 0.0f},
    {3, 0.8f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 10001 (index 97): 2 of class 1, 8 of class 3.
// Aliens buried under normal cartons (0 of 8 under a normal carton).
const CxStageCarton s_sub001[] = {
    {1, 2.1f, 3.35f, 0.0f},
    {3, -0.8f, 1.44f, 0.0f},
    {3, -1.6f, 0.72f, 0.0f},
    {3, -0.8f, 0.72f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {1, -2.4f, 0.0f, 0.0f},
    {3, -1.6f, 0.0f, 0.0f},
    {3, -0.8f, 0.0f, 0.0f},
    {3, 0.0f, 0.0f, 0.0f},
    {3, 0.8f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 10002 (index 86): 4 of class 1, 6 of class 3.
// Normal cartons between the ropes hold the plank down; aliens at its ends and on top.
const CxStageCarton s_sub002[] = {
    {3, -0.8f, 1.44f, 0.0f},
    {3, -1.6f, 0.72f, 0.0f},
    {1, -0.8f, 0.72f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {3, 0.8f, 0.72f, 0.0f},
    {3, -2.4f, 0.0f, 0.0f},
    {1, -1.6f, 0.0f, 0.0f},
    {1, -0.8f, 0.0f, 0.0f},
    {1, 0.0f, 0.0f, 0.0f},
    {3, 0.8f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 10003 (index 109): 5 of class 1, 19 of class 3.
// Aliens high and together, to be swept off in few throws (0 of 19 under a normal carton).
const CxStageCarton s_sub003[] = {
    {3, 2.2f, 4.07f, 0.0f},
    {3, 2.2f, 3.35f, 0.0f},
    {3, -1.6f, 2.88f, 0.0f},
    {3, -0.8f, 2.88f, 0.0f},
    {3, -2.4f, 2.16f, 0.0f},
    {3, -1.6f, 2.16f, 0.0f},
    {3, -0.8f, 2.16f, 0.0f},
    {3, 0.0f, 2.16f, 0.0f},
    {3, 0.8f, 2.16f, 0.0f},
    {3, -2.4f, 1.44f, 0.0f},
    {3, -1.6f, 1.44f, 0.0f},
    {3, -0.8f, 1.44f, 0.0f},
    {3, 0.0f, 1.44f, 0.0f},
    {3, 0.8f, 1.44f, 0.0f},
    {3, -2.4f, 0.72f, 0.0f},
    {3, -1.6f, 0.72f, 0.0f},
    {1, -0.8f, 0.72f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {3, 0.8f, 0.72f, 0.0f},
    {3, -2.4f, 0.0f, 0.0f},
    {1, -1.6f, 0.0f, 0.0f},
    {1, -0.8f, 0.0f, 0.0f},
    {1, 0.0f, 0.0f, 0.0f},
    {1, 0.8f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 10004 (index 113): 5 of class 1, 3 of class 3.
// Aliens buried under normal cartons (2 of 3 under a normal carton).
const CxStageCarton s_sub004[] = {
    {3, 2.1f, 3.35f, 0.0f},
    {1, -1.6f, 0.72f, 0.0f},
    {1, -0.8f, 0.72f, 0.0f},
    {1, -2.4f, 0.0f, 0.0f},
    {3, -1.6f, 0.0f, 0.0f},
    {3, -0.8f, 0.0f, 0.0f},
    {1, 0.0f, 0.0f, 0.0f},
    {1, 0.8f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 10005 (index 100): 4 of class 1, 8 of class 3.
// Aliens load the lower plank, normal cartons the upper one: pull enough aliens off and the lower plank swings up and spills the rest.
const CxStageCarton s_sub005[] = {
    {1, -1.2f, 5.42f, 0.0f},
    {1, -0.4f, 5.42f, 0.0f},
    {1, 0.4f, 5.42f, 0.0f},
    {1, 1.2f, 5.42f, 0.0f},
    {3, -0.8f, 0.72f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {3, 0.8f, 0.72f, 0.0f},
    {3, -1.6f, 0.0f, 0.0f},
    {3, -0.8f, 0.0f, 0.0f},
    {3, 0.0f, 0.0f, 0.0f},
    {3, 0.8f, 0.0f, 0.0f},
    {3, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 10006 (index 103): 7 of class 1, 7 of class 3.
// Aliens buried under normal cartons (7 of 7 under a normal carton).
const CxStageCarton s_sub006[] = {
    {1, -1.2f, 5.42f, 0.0f},
    {1, -0.4f, 5.42f, 0.0f},
    {1, 0.4f, 5.42f, 0.0f},
    {1, 1.2f, 5.42f, 0.0f},
    {3, 0.0f, 2.16f, 0.0f},
    {3, 0.0f, 1.44f, 0.0f},
    {3, -0.8f, 0.72f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {1, 0.8f, 0.72f, 0.0f},
    {1, -1.6f, 0.0f, 0.0f},
    {3, -0.8f, 0.0f, 0.0f},
    {3, 0.0f, 0.0f, 0.0f},
    {3, 0.8f, 0.0f, 0.0f},
    {1, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 10007 (index 106): 8 of class 1, 8 of class 3.
// Aliens high and together, to be swept off in few throws (0 of 8 under a normal carton).
const CxStageCarton s_sub007[] = {
    {3, -0.4f, 6.14f, 0.0f},
    {3, 0.4f, 6.14f, 0.0f},
    {3, -1.2f, 5.42f, 0.0f},
    {3, -0.4f, 5.42f, 0.0f},
    {3, 0.4f, 5.42f, 0.0f},
    {3, 1.2f, 5.42f, 0.0f},
    {3, -1.6f, 0.72f, 0.0f},
    {1, -0.8f, 0.72f, 0.0f},
    {1, 0.0f, 0.72f, 0.0f},
    {1, 0.8f, 0.72f, 0.0f},
    {3, 1.6f, 0.72f, 0.0f},
    {1, -1.6f, 0.0f, 0.0f},
    {1, -0.8f, 0.0f, 0.0f},
    {1, 0.0f, 0.0f, 0.0f},
    {1, 0.8f, 0.0f, 0.0f},
    {1, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 10008 (index 91): 7 of class 1, 8 of class 3.
// Aliens high and together, to be swept off in few throws (0 of 8 under a normal carton).
const CxStageCarton s_sub008[] = {
    {3, -1.2f, 5.42f, 0.0f},
    {3, -0.4f, 5.42f, 0.0f},
    {3, 0.4f, 5.42f, 0.0f},
    {3, 1.2f, 5.42f, 0.0f},
    {3, -1.6f, 1.44f, 0.0f},
    {3, 1.6f, 1.44f, 0.0f},
    {3, -1.6f, 0.72f, 0.0f},
    {1, -0.8f, 0.72f, 0.0f},
    {1, 0.8f, 0.72f, 0.0f},
    {1, 1.6f, 0.72f, 0.0f},
    {1, -1.6f, 0.0f, 0.0f},
    {1, -0.8f, 0.0f, 0.0f},
    {3, 0.0f, 0.0f, 0.0f},
    {1, 0.8f, 0.0f, 0.0f},
    {1, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 10009 (index 94): 9 of class 1, 9 of class 3.
// Aliens high and together, to be swept off in few throws (0 of 9 under a normal carton).
const CxStageCarton s_sub009[] = {
    {3, -0.4f, 6.14f, 0.0f},
    {3, 0.4f, 6.14f, 0.0f},
    {3, -1.2f, 5.42f, 0.0f},
    {3, -0.4f, 5.42f, 0.0f},
    {3, 0.4f, 5.42f, 0.0f},
    {3, 1.2f, 5.42f, 0.0f},
    {1, -0.8f, 1.44f, 0.0f},
    {1, 0.0f, 1.44f, 0.0f},
    {3, -1.6f, 0.72f, 0.0f},
    {1, -0.8f, 0.72f, 0.0f},
    {1, 0.0f, 0.72f, 0.0f},
    {1, 0.8f, 0.72f, 0.0f},
    {3, 1.6f, 0.72f, 0.0f},
    {1, -1.6f, 0.0f, 0.0f},
    {1, -0.8f, 0.0f, 0.0f},
    {1, 0.0f, 0.0f, 0.0f},
    {1, 0.8f, 0.0f, 0.0f},
    {3, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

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
