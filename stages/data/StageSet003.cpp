// Set 3 (vessel): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 3000 (index 7): 5 of class 1, 10 of class 3.
// Aliens mixed through the heap (4 of 10 under a normal carton).
const CxStageCarton s_sub000[] = {
    {1, -1.6f, 1.44f, 0.0f},
    {3, -0.8f, 1.44f, 0.0f},
    {1, 0.0f, 1.44f, 0.0f},
    {3, 0.8f, 1.44f, 0.0f},
    {1, 1.6f, 1.44f, 0.0f},
    {1, -1.6f, 0.72f, 0.0f},
    {3, -0.8f, 0.72f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {3, 0.8f, 0.72f, 0.0f},
    {1, 1.6f, 0.72f, 0.0f},
    {3, -1.6f, 0.0f, 0.0f},
    {3, -0.8f, 0.0f, 0.0f},
    {3, 0.0f, 0.0f, 0.0f},
    {3, 0.8f, 0.0f, 0.0f},
    {3, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 3001 (index 20): 5 of class 1, 30 of class 3.
// Aliens high and together, to be swept off in few throws (1 of 30 under a normal carton).
const CxStageCarton s_sub001[] = {
    {3, -1.6f, 4.32f, 0.0f},
    {3, -0.8f, 4.32f, 0.0f},
    {3, 0.0f, 4.32f, 0.0f},
    {3, 0.8f, 4.32f, 0.0f},
    {3, 1.6f, 4.32f, 0.0f},
    {3, -1.6f, 3.6f, 0.0f},
    {3, -0.8f, 3.6f, 0.0f},
    {3, 0.0f, 3.6f, 0.0f},
    {3, 0.8f, 3.6f, 0.0f},
    {3, 1.6f, 3.6f, 0.0f},
    {3, -1.6f, 2.88f, 0.0f},
    {3, -0.8f, 2.88f, 0.0f},
    {3, 0.0f, 2.88f, 0.0f},
    {3, 0.8f, 2.88f, 0.0f},
    {3, 1.6f, 2.88f, 0.0f},
    {3, -1.6f, 2.16f, 0.0f},
    {3, -0.8f, 2.16f, 0.0f},
    {3, 0.0f, 2.16f, 0.0f},
    {3, 0.8f, 2.16f, 0.0f},
    {3, 1.6f, 2.16f, 0.0f},
    {3, -1.6f, 1.44f, 0.0f},
    {3, -0.8f, 1.44f, 0.0f},
    {3, 0.0f, 1.44f, 0.0f},
    {3, 0.8f, 1.44f, 0.0f},
    {3, 1.6f, 1.44f, 0.0f},
    {3, -1.6f, 0.72f, 0.0f},
    {3, -0.8f, 0.72f, 0.0f},
    {1, 0.0f, 0.72f, 0.0f},
    {3, 0.8f, 0.72f, 0.0f},
    {1, 1.6f, 0.72f, 0.0f},
    {1, -1.6f, 0.0f, 0.0f},
    {3, -0.8f, 0.0f, 0.0f},
    {3, 0.0f, 0.0f, 0.0f},
    {1, 0.8f, 0.0f, 0.0f},
    {1, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 3002 (index 12): 13 of class 1, 12 of class 3.
// Aliens mixed through the heap (9 of 12 under a normal carton).
const CxStageCarton s_sub002[] = {
    {1, 0.0f, 5.04f, 0.0f},
    {3, 0.0f, 4.32f, 0.0f},
    {1, -0.8f, 3.6f, 0.0f},
    {1, 0.0f, 3.6f, 0.0f},
    {1, -0.8f, 2.88f, 0.0f},
    {1, 0.0f, 2.88f, 0.0f},
    {1, 0.8f, 2.88f, 0.0f},
    {3, -0.8f, 2.16f, 0.0f},
    {1, 0.0f, 2.16f, 0.0f},
    {1, 0.8f, 2.16f, 0.0f},
    {1, -1.6f, 1.44f, 0.0f},
    {1, -0.8f, 1.44f, 0.0f},
    {3, 0.0f, 1.44f, 0.0f},
    {1, 0.8f, 1.44f, 0.0f},
    {3, 1.6f, 1.44f, 0.0f},
    {3, -1.6f, 0.72f, 0.0f},
    {1, -0.8f, 0.72f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {3, 0.8f, 0.72f, 0.0f},
    {3, 1.6f, 0.72f, 0.0f},
    {3, -1.6f, 0.0f, 0.0f},
    {3, -0.8f, 0.0f, 0.0f},
    {3, 0.0f, 0.0f, 0.0f},
    {1, 0.8f, 0.0f, 0.0f},
    {3, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 3003 (index 40): 20 of class 1, 5 of class 3.
// Aliens buried under normal cartons (5 of 5 under a normal carton).
const CxStageCarton s_sub003[] = {
    {1, -1.6f, 3.6f, 0.0f},
    {1, 1.6f, 3.6f, 0.0f},
    {1, -1.6f, 2.88f, 0.0f},
    {1, -0.8f, 2.88f, 0.0f},
    {1, 0.8f, 2.88f, 0.0f},
    {1, 1.6f, 2.88f, 0.0f},
    {1, -1.6f, 2.16f, 0.0f},
    {1, -0.8f, 2.16f, 0.0f},
    {1, 0.8f, 2.16f, 0.0f},
    {1, 1.6f, 2.16f, 0.0f},
    {3, -1.6f, 1.44f, 0.0f},
    {1, -0.8f, 1.44f, 0.0f},
    {1, 0.0f, 1.44f, 0.0f},
    {1, 0.8f, 1.44f, 0.0f},
    {1, 1.6f, 1.44f, 0.0f},
    {1, -1.6f, 0.72f, 0.0f},
    {1, -0.8f, 0.72f, 0.0f},
    {1, 0.0f, 0.72f, 0.0f},
    {1, 0.8f, 0.72f, 0.0f},
    {1, 1.6f, 0.72f, 0.0f},
    {3, -1.6f, 0.0f, 0.0f},
    {3, -0.8f, 0.0f, 0.0f},
    {1, 0.0f, 0.0f, 0.0f},
    {3, 0.8f, 0.0f, 0.0f},
    {3, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 3004 (index 35): 21 of class 1, 6 of class 3.
// Aliens buried under normal cartons (6 of 6 under a normal carton).
const CxStageCarton s_sub004[] = {
    {1, -0.8f, 3.6f, 0.0f},
    {1, 0.0f, 3.6f, 0.0f},
    {1, -1.6f, 2.88f, 0.0f},
    {1, -0.8f, 2.88f, 0.0f},
    {1, 0.0f, 2.88f, 0.0f},
    {1, 0.8f, 2.88f, 0.0f},
    {1, 1.6f, 2.88f, 0.0f},
    {1, -1.6f, 2.16f, 0.0f},
    {1, -0.8f, 2.16f, 0.0f},
    {1, 0.0f, 2.16f, 0.0f},
    {1, 0.8f, 2.16f, 0.0f},
    {1, 1.6f, 2.16f, 0.0f},
    {1, -1.6f, 1.44f, 0.0f},
    {3, -0.8f, 1.44f, 0.0f},
    {3, 0.0f, 1.44f, 0.0f},
    {1, 0.8f, 1.44f, 0.0f},
    {1, 1.6f, 1.44f, 0.0f},
    {1, -1.6f, 0.72f, 0.0f},
    {3, -0.8f, 0.72f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {1, 0.8f, 0.72f, 0.0f},
    {1, 1.6f, 0.72f, 0.0f},
    {3, -1.6f, 0.0f, 0.0f},
    {1, -0.8f, 0.0f, 0.0f},
    {3, 0.0f, 0.0f, 0.0f},
    {1, 0.8f, 0.0f, 0.0f},
    {1, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 3005 (index 18): 11 of class 1, 6 of class 3.
// Aliens mixed through the heap (6 of 6 under a normal carton).
const CxStageCarton s_sub005[] = {
    {1, 1.6f, 2.88f, 0.0f},
    {1, 0.8f, 2.16f, 0.0f},
    {3, 1.6f, 2.16f, 0.0f},
    {1, -0.8f, 1.44f, 0.0f},
    {1, 0.0f, 1.44f, 0.0f},
    {1, 0.8f, 1.44f, 0.0f},
    {3, 1.6f, 1.44f, 0.0f},
    {1, -1.6f, 0.72f, 0.0f},
    {1, -0.8f, 0.72f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {1, 0.8f, 0.72f, 0.0f},
    {3, 1.6f, 0.72f, 0.0f},
    {1, -1.6f, 0.0f, 0.0f},
    {3, -0.8f, 0.0f, 0.0f},
    {1, 0.0f, 0.0f, 0.0f},
    {1, 0.8f, 0.0f, 0.0f},
    {3, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 3006 (index 22): 23 of class 1, 2 of class 3.
// Aliens buried under normal cartons (2 of 2 under a normal carton).
const CxStageCarton s_sub006[] = {
    {1, -0.8f, 5.04f, 0.0f},
    {1, 0.8f, 5.04f, 0.0f},
    {1, -0.8f, 4.32f, 0.0f},
    {1, 0.8f, 4.32f, 0.0f},
    {1, -0.8f, 3.6f, 0.0f},
    {1, 0.8f, 3.6f, 0.0f},
    {1, -0.8f, 2.88f, 0.0f},
    {1, 0.8f, 2.88f, 0.0f},
    {1, -0.8f, 2.16f, 0.0f},
    {1, 0.8f, 2.16f, 0.0f},
    {1, -1.6f, 1.44f, 0.0f},
    {1, -0.8f, 1.44f, 0.0f},
    {1, 0.0f, 1.44f, 0.0f},
    {1, 0.8f, 1.44f, 0.0f},
    {1, 1.6f, 1.44f, 0.0f},
    {1, -1.6f, 0.72f, 0.0f},
    {3, -0.8f, 0.72f, 0.0f},
    {1, 0.0f, 0.72f, 0.0f},
    {1, 0.8f, 0.72f, 0.0f},
    {1, 1.6f, 0.72f, 0.0f},
    {1, -1.6f, 0.0f, 0.0f},
    {1, -0.8f, 0.0f, 0.0f},
    {1, 0.0f, 0.0f, 0.0f},
    {3, 0.8f, 0.0f, 0.0f},
    {1, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 3007 (index 57): 13 of class 1, 26 of class 3.
// Aliens buried under normal cartons (26 of 26 under a normal carton).
const CxStageCarton s_sub007[] = {
    {1, 0.0f, 7.2f, 0.0f},
    {1, 0.0f, 6.48f, 0.0f},
    {1, -0.8f, 5.76f, 0.0f},
    {3, 0.0f, 5.76f, 0.0f},
    {1, 0.8f, 5.76f, 0.0f},
    {3, -0.8f, 5.04f, 0.0f},
    {1, 0.0f, 5.04f, 0.0f},
    {1, 0.8f, 5.04f, 0.0f},
    {3, -0.8f, 4.32f, 0.0f},
    {3, 0.0f, 4.32f, 0.0f},
    {3, 0.8f, 4.32f, 0.0f},
    {3, -0.8f, 3.6f, 0.0f},
    {3, 0.0f, 3.6f, 0.0f},
    {1, 0.8f, 3.6f, 0.0f},
    {1, -1.6f, 2.88f, 0.0f},
    {3, -0.8f, 2.88f, 0.0f},
    {3, 0.0f, 2.88f, 0.0f},
    {1, 0.8f, 2.88f, 0.0f},
    {1, 1.6f, 2.88f, 0.0f},
    {3, -1.6f, 2.16f, 0.0f},
    {3, -0.8f, 2.16f, 0.0f},
    {3, 0.0f, 2.16f, 0.0f},
    {3, 0.8f, 2.16f, 0.0f},
    {1, 1.6f, 2.16f, 0.0f},
    {1, -1.6f, 1.44f, 0.0f},
    {3, -0.8f, 1.44f, 0.0f},
    {3, 0.0f, 1.44f, 0.0f},
    {3, 0.8f, 1.44f, 0.0f},
    {1, 1.6f, 1.44f, 0.0f},
    {3, -1.6f, 0.72f, 0.0f},
    {3, -0.8f, 0.72f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {3, 0.8f, 0.72f, 0.0f},
    {3, 1.6f, 0.72f, 0.0f},
    {3, -1.6f, 0.0f, 0.0f},
    {3, -0.8f, 0.0f, 0.0f},
    {3, 0.0f, 0.0f, 0.0f},
    {3, 0.8f, 0.0f, 0.0f},
    {3, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 3008 (index 61): 20 of class 1, 19 of class 3.
// Aliens buried under normal cartons (19 of 19 under a normal carton).
const CxStageCarton s_sub008[] = {
    {1, -1.6f, 6.48f, 0.0f},
    {1, 1.6f, 6.48f, 0.0f},
    {1, -1.6f, 5.76f, 0.0f},
    {1, 1.6f, 5.76f, 0.0f},
    {3, -1.6f, 5.04f, 0.0f},
    {1, 1.6f, 5.04f, 0.0f},
    {1, -1.6f, 4.32f, 0.0f},
    {1, -0.8f, 4.32f, 0.0f},
    {1, 0.8f, 4.32f, 0.0f},
    {1, 1.6f, 4.32f, 0.0f},
    {1, -1.6f, 3.6f, 0.0f},
    {1, -0.8f, 3.6f, 0.0f},
    {1, 0.8f, 3.6f, 0.0f},
    {1, 1.6f, 3.6f, 0.0f},
    {3, -1.6f, 2.88f, 0.0f},
    {1, -0.8f, 2.88f, 0.0f},
    {1, 0.0f, 2.88f, 0.0f},
    {1, 0.8f, 2.88f, 0.0f},
    {3, 1.6f, 2.88f, 0.0f},
    {3, -1.6f, 2.16f, 0.0f},
    {1, -0.8f, 2.16f, 0.0f},
    {1, 0.0f, 2.16f, 0.0f},
    {3, 0.8f, 2.16f, 0.0f},
    {3, 1.6f, 2.16f, 0.0f},
    {3, -1.6f, 1.44f, 0.0f},
    {3, -0.8f, 1.44f, 0.0f},
    {1, 0.0f, 1.44f, 0.0f},
    {3, 0.8f, 1.44f, 0.0f},
    {3, 1.6f, 1.44f, 0.0f},
    {3, -1.6f, 0.72f, 0.0f},
    {3, -0.8f, 0.72f, 0.0f},
    {1, 0.0f, 0.72f, 0.0f},
    {3, 0.8f, 0.72f, 0.0f},
    {3, 1.6f, 0.72f, 0.0f},
    {3, -1.6f, 0.0f, 0.0f},
    {3, -0.8f, 0.0f, 0.0f},
    {3, 0.0f, 0.0f, 0.0f},
    {3, 0.8f, 0.0f, 0.0f},
    {3, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 3009 (index 59): 20 of class 1, 2 of class 3.
// Aliens buried under normal cartons (2 of 2 under a normal carton).
const CxStageCarton s_sub009[] = {
    {1, -1.6f, 3.6f, 0.0f},
    {1, -1.6f, 2.88f, 0.0f},
    {1, -0.8f, 2.88f, 0.0f},
    {1, -1.6f, 2.16f, 0.0f},
    {1, -0.8f, 2.16f, 0.0f},
    {1, 0.0f, 2.16f, 0.0f},
    {1, 0.8f, 2.16f, 0.0f},
    {1, -1.6f, 1.44f, 0.0f},
    {1, -0.8f, 1.44f, 0.0f},
    {1, 0.0f, 1.44f, 0.0f},
    {1, 0.8f, 1.44f, 0.0f},
    {1, 1.6f, 1.44f, 0.0f},
    {3, -1.6f, 0.72f, 0.0f},
    {1, -0.8f, 0.72f, 0.0f},
    {1, 0.0f, 0.72f, 0.0f},
    {1, 0.8f, 0.72f, 0.0f},
    {1, 1.6f, 0.72f, 0.0f},
    {3, -1.6f, 0.0f, 0.0f},
    {1, -0.8f, 0.0f, 0.0f},
    {1, 0.0f, 0.0f, 0.0f},
    {1, 0.8f, 0.0f, 0.0f},
    {1, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, 0.0f, -3.4f, 10, 16},  // 3000, index 7
    {s_sub001, 0.0f, -3.4f, 10, 26},  // 3001, index 20
    {s_sub002, 0.0f, -3.4f, 12, 22},  // 3002, index 12
    {s_sub003, 0.0f, -3.4f, 6, 30},  // 3003, index 40
    {s_sub004, 0.0f, -3.4f, 6, 36},  // 3004, index 35
    {s_sub005, 0.0f, -3.4f, 5, 24},  // 3005, index 18
    {s_sub006, 0.0f, -3.4f, 2, 26},  // 3006, index 22
    {s_sub007, 0.0f, -3.4f, 24, 36},  // 3007, index 57
    {s_sub008, 0.0f, -3.4f, 20, 40},  // 3008, index 61
    {s_sub009, 0.0f, -3.4f, 2, 36},  // 3009, index 59
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet003 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 10);
