// Set 8 (props and planks): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 8000 (index 81): 3 of class 1, 20 of class 3.
// Aliens high and together, to be swept off in few throws (0 of 20 under a normal carton).
const CxStageCarton s_sub000[] = {
    {3, -0.4f, 2.89f, 0.0f},
    {3, 0.4f, 2.89f, 0.0f},
    {3, -1.2f, 2.17f, 0.0f},
    {3, -0.4f, 2.17f, 0.0f},
    {3, 0.4f, 2.17f, 0.0f},
    {3, 1.2f, 2.17f, 0.0f},
    {3, -2.0f, 1.45f, 0.0f},
    {3, -1.2f, 1.45f, 0.0f},
    {3, -0.4f, 1.45f, 0.0f},
    {3, 0.4f, 1.45f, 0.0f},
    {3, 1.2f, 1.45f, 0.0f},
    {3, -2.0f, 0.73f, 0.0f},
    {3, -1.2f, 0.73f, 0.0f},
    {3, -0.4f, 0.73f, 0.0f},
    {3, 0.4f, 0.73f, 0.0f},
    {3, 1.2f, 0.73f, 0.0f},
    {3, 2.0f, 0.73f, 0.0f},
    {3, -2.0f, 0.01f, 0.0f},
    {3, -1.2f, 0.01f, 0.0f},
    {1, -0.4f, 0.01f, 0.0f},
    {1, 0.4f, 0.01f, 0.0f},
    {1, 1.2f, 0.01f, 0.0f},
    {3, 2.0f, 0.01f, 0.0f},
    kCartonListEnd,
};

// Stage 8001 (index 95): 3 of class 1, 8 of class 3.
// Aliens high and together, to be swept off in few throws (0 of 8 under a normal carton).
const CxStageCarton s_sub001[] = {
    {3, -1.9f, 0.73f, 0.0f},
    {3, -1.1f, 0.73f, 0.0f},
    {3, -0.3f, 0.73f, 0.0f},
    {3, 0.5f, 0.73f, 0.0f},
    {3, 1.3f, 0.73f, 0.0f},
    {1, -1.9f, 0.01f, 0.0f},
    {1, -1.1f, 0.01f, 0.0f},
    {3, -0.3f, 0.01f, 0.0f},
    {1, 0.5f, 0.01f, 0.0f},
    {3, 1.3f, 0.01f, 0.0f},
    {3, 2.1f, 0.01f, 0.0f},
    kCartonListEnd,
};

// Stage 8002 (index 105): 6 of class 1, 19 of class 3.
// Aliens high and together, to be swept off in few throws (0 of 19 under a normal carton).
const CxStageCarton s_sub002[] = {
    {3, -2.0f, 3.61f, 0.0f},
    {3, -2.0f, 2.89f, 0.0f},
    {3, 2.0f, 2.89f, 0.0f},
    {3, -2.0f, 2.17f, 0.0f},
    {3, -1.2f, 2.17f, 0.0f},
    {3, 1.2f, 2.17f, 0.0f},
    {3, 2.0f, 2.17f, 0.0f},
    {1, -2.0f, 1.45f, 0.0f},
    {3, -1.2f, 1.45f, 0.0f},
    {3, -0.4f, 1.45f, 0.0f},
    {3, 0.4f, 1.45f, 0.0f},
    {3, 1.2f, 1.45f, 0.0f},
    {3, 2.0f, 1.45f, 0.0f},
    {1, -2.0f, 0.73f, 0.0f},
    {3, -1.2f, 0.73f, 0.0f},
    {3, -0.4f, 0.73f, 0.0f},
    {3, 0.4f, 0.73f, 0.0f},
    {3, 1.2f, 0.73f, 0.0f},
    {3, 2.0f, 0.73f, 0.0f},
    {1, -2.0f, 0.01f, 0.0f},
    {1, -1.2f, 0.01f, 0.0f},
    {3, -0.4f, 0.01f, 0.0f},
    {3, 0.4f, 0.01f, 0.0f},
    {1, 1.2f, 0.01f, 0.0f},
    {1, 2.0f, 0.01f, 0.0f},
    kCartonListEnd,
};

// Stage 8003 (index 84): 20 of class 1, 5 of class 3.
// Aliens high and together, to be swept off in few throws (0 of 5 under a normal carton).
const CxStageCarton s_sub003[] = {
    {3, -0.4f, 2.89f, 0.0f},
    {3, -2.0f, 2.17f, 0.0f},
    {1, -1.2f, 2.17f, 0.0f},
    {1, -0.4f, 2.17f, 0.0f},
    {3, 0.4f, 2.17f, 0.0f},
    {3, 1.2f, 2.17f, 0.0f},
    {3, 2.0f, 2.17f, 0.0f},
    {1, -2.0f, 1.45f, 0.0f},
    {1, -1.2f, 1.45f, 0.0f},
    {1, -0.4f, 1.45f, 0.0f},
    {1, 0.4f, 1.45f, 0.0f},
    {1, 1.2f, 1.45f, 0.0f},
    {1, 2.0f, 1.45f, 0.0f},
    {1, -2.0f, 0.73f, 0.0f},
    {1, -1.2f, 0.73f, 0.0f},
    {1, -0.4f, 0.73f, 0.0f},
    {1, 0.4f, 0.73f, 0.0f},
    {1, 1.2f, 0.73f, 0.0f},
    {1, 2.0f, 0.73f, 0.0f},
    {1, -2.0f, 0.01f, 0.0f},
    {1, -1.2f, 0.01f, 0.0f},
    {1, -0.4f, 0.01f, 0.0f},
    {1, 0.4f, 0.01f, 0.0f},
    {1, 1.2f, 0.01f, 0.0f},
    {1, 2.0f, 0.01f, 0.0f},
    kCartonListEnd,
};

// Stage 8004 (index 92): 8 of class 1, 17 of class 3.
// Aliens high and together, to be swept off in few throws (0 of 17 under a normal carton).
const CxStageCarton s_sub004[] = {
    {3, -1.2f, 4.33f, 0.0f},
    {3, -1.2f, 3.61f, 0.0f},
    {3, 1.2f, 3.61f, 0.0f},
    {3, -1.2f, 2.89f, 0.0f},
    {3, 1.2f, 2.89f, 0.0f},
    {3, -1.2f, 2.17f, 0.0f},
    {3, 1.2f, 2.17f, 0.0f},
    {3, -2.0f, 1.45f, 0.0f},
    {1, -1.2f, 1.45f, 0.0f},
    {3, -0.4f, 1.45f, 0.0f},
    {3, 0.4f, 1.45f, 0.0f},
    {3, 1.2f, 1.45f, 0.0f},
    {3, 2.0f, 1.45f, 0.0f},
    {3, -2.0f, 0.73f, 0.0f},
    {1, -1.2f, 0.73f, 0.0f},
    {3, -0.4f, 0.73f, 0.0f},
    {3, 0.4f, 0.73f, 0.0f},
    {1, 1.2f, 0.73f, 0.0f},
    {3, 2.0f, 0.73f, 0.0f},
    {1, -2.0f, 0.01f, 0.0f},
    {1, -1.2f, 0.01f, 0.0f},
    {1, -0.4f, 0.01f, 0.0f},
    {1, 0.4f, 0.01f, 0.0f},
    {1, 1.2f, 0.01f, 0.0f},
    {3, 2.0f, 0.01f, 0.0f},
    kCartonListEnd,
};

// Stage 8005 (index 87): 15 of class 1, 1 of class 3.
// Aliens high and together, to be swept off in few throws (0 of 1 under a normal carton).
const CxStageCarton s_sub005[] = {
    {1, -1.2f, 1.44f, 0.0f},
    {1, -0.4f, 1.44f, 0.0f},
    {1, 0.4f, 1.44f, 0.0f},
    {3, 1.2f, 1.44f, 0.0f},
    {1, -2.0f, 0.72f, 0.0f},
    {1, -1.2f, 0.72f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {1, 1.2f, 0.72f, 0.0f},
    {1, 2.0f, 0.72f, 0.0f},
    {1, -2.0f, 0.0f, 0.0f},
    {1, -1.2f, 0.0f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    {1, 1.2f, 0.0f, 0.0f},
    {1, 2.0f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 8006 (index 112): 8 of class 1, 8 of class 3.
// Aliens buried under normal cartons (8 of 8 under a normal carton).
const CxStageCarton s_sub006[] = {
    {1, -2.0f, 1.44f, 0.0f},
    {1, -1.2f, 1.44f, 0.0f},
    {1, 1.2f, 1.44f, 0.0f},
    {1, 2.0f, 1.44f, 0.0f},
    {3, -2.0f, 0.72f, 0.0f},
    {1, -1.2f, 0.72f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {1, 1.2f, 0.72f, 0.0f},
    {3, 2.0f, 0.72f, 0.0f},
    {3, -2.0f, 0.0f, 0.0f},
    {3, -1.2f, 0.0f, 0.0f},
    {3, -0.4f, 0.0f, 0.0f},
    {3, 0.4f, 0.0f, 0.0f},
    {3, 1.2f, 0.0f, 0.0f},
    {3, 2.0f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 8007 (index 77): 14 of class 1, 8 of class 3.
// Aliens high and together, to be swept off in few throws (0 of 8 under a normal carton).
const CxStageCarton s_sub007[] = {
    {3, -2.0f, 2.88f, 0.0f},
    {3, -1.2f, 2.88f, 0.0f},
    {3, -0.4f, 2.88f, 0.0f},
    {3, 0.4f, 2.88f, 0.0f},
    {3, 1.2f, 2.88f, 0.0f},
    {3, 2.0f, 2.88f, 0.0f},
    {1, -2.0f, 2.16f, 0.0f},
    {1, -1.2f, 2.16f, 0.0f},
    {3, -0.4f, 2.16f, 0.0f},
    {3, 0.4f, 2.16f, 0.0f},
    {1, 1.2f, 2.16f, 0.0f},
    {1, 2.0f, 2.16f, 0.0f},
    {1, -2.0f, 1.44f, 0.0f},
    {1, -1.2f, 1.44f, 0.0f},
    {1, -0.4f, 1.44f, 0.0f},
    {1, 0.4f, 1.44f, 0.0f},
    {1, 1.2f, 1.44f, 0.0f},
    {1, 2.0f, 1.44f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 8008 (index 90): 23 of class 1, 11 of class 3.
// A tower of aliens on the right outer plank beside a block of normal cartons: tip the plank and the tower goes with it.
const CxStageCarton s_sub008[] = {
    {3, 1.2f, 5.04f, 0.0f},
    {1, -2.0f, 4.32f, 0.0f},
    {1, -1.2f, 4.32f, 0.0f},
    {1, -0.4f, 4.32f, 0.0f},
    {3, 1.2f, 4.32f, 0.0f},
    {3, 2.0f, 4.32f, 0.0f},
    {1, -2.0f, 3.6f, 0.0f},
    {1, -1.2f, 3.6f, 0.0f},
    {1, -0.4f, 3.6f, 0.0f},
    {1, 0.4f, 3.6f, 0.0f},
    {3, 1.2f, 3.6f, 0.0f},
    {3, 2.0f, 3.6f, 0.0f},
    {1, -2.0f, 2.88f, 0.0f},
    {1, -1.2f, 2.88f, 0.0f},
    {1, -0.4f, 2.88f, 0.0f},
    {1, 0.4f, 2.88f, 0.0f},
    {3, 1.2f, 2.88f, 0.0f},
    {3, 2.0f, 2.88f, 0.0f},
    {1, -2.0f, 2.16f, 0.0f},
    {1, -1.2f, 2.16f, 0.0f},
    {1, -0.4f, 2.16f, 0.0f},
    {1, 0.4f, 2.16f, 0.0f},
    {3, 1.2f, 2.16f, 0.0f},
    {3, 2.0f, 2.16f, 0.0f},
    {1, -2.0f, 1.44f, 0.0f},
    {1, -1.2f, 1.44f, 0.0f},
    {1, -0.4f, 1.44f, 0.0f},
    {1, 0.4f, 1.44f, 0.0f},
    {3, 1.2f, 1.44f, 0.0f},
    {3, 2.0f, 1.44f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 8009 (index 99): 26 of class 1, 10 of class 3.
// Aliens along the top of a wall of normal cartons, between them, and set into its ends.
const CxStageCarton s_sub009[] = {
    {3, -0.4f, 5.04f, 0.0f},
    {3, 0.4f, 5.04f, 0.0f},
    {3, -2.0f, 4.32f, 0.0f},
    {1, -1.2f, 4.32f, 0.0f},
    {3, -0.4f, 4.32f, 0.0f},
    {1, 0.4f, 4.32f, 0.0f},
    {3, 1.2f, 4.32f, 0.0f},
    {3, 2.0f, 4.32f, 0.0f},
    {3, -2.0f, 3.6f, 0.0f},
    {1, -1.2f, 3.6f, 0.0f},
    {1, -0.4f, 3.6f, 0.0f},
    {1, 0.4f, 3.6f, 0.0f},
    {1, 1.2f, 3.6f, 0.0f},
    {3, 2.0f, 3.6f, 0.0f},
    {1, -2.0f, 2.88f, 0.0f},
    {1, -1.2f, 2.88f, 0.0f},
    {1, -0.4f, 2.88f, 0.0f},
    {1, 0.4f, 2.88f, 0.0f},
    {1, 1.2f, 2.88f, 0.0f},
    {1, 2.0f, 2.88f, 0.0f},
    {3, -2.0f, 2.16f, 0.0f},
    {1, -1.2f, 2.16f, 0.0f},
    {1, -0.4f, 2.16f, 0.0f},
    {1, 0.4f, 2.16f, 0.0f},
    {1, 1.2f, 2.16f, 0.0f},
    {3, 2.0f, 2.16f, 0.0f},
    {1, -2.0f, 1.44f, 0.0f},
    {1, -1.2f, 1.44f, 0.0f},
    {1, -0.4f, 1.44f, 0.0f},
    {1, 0.4f, 1.44f, 0.0f},
    {1, 1.2f, 1.44f, 0.0f},
    {1, 2.0f, 1.44f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, 0.0f, -2.75f, 4, 34},  // 8000, index 81
    {s_sub001, -0.1f, -2.75f, 5, 44},  // 8001, index 95
    {s_sub002, 0.0f, -2.75f, 6, 58},  // 8002, index 105
    {s_sub003, 0.0f, -2.75f, 2, 32},  // 8003, index 84
    {s_sub004, 0.0f, -2.75f, 10, 40},  // 8004, index 92
    {s_sub005, 0.0f, -2.73f, 1, 36},  // 8005, index 87
    {s_sub006, 0.0f, -2.73f, 9, 68},  // 8006, index 112
    {s_sub007, 0.0f, -2.73f, 3, 28},  // 8007, index 77
    {s_sub008, 0.0f, -2.73f, 1, 38},  // 8008, index 90
    {s_sub009, 0.0f, -2.73f, 8, 50},  // 8009, index 99
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet008 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 10);
