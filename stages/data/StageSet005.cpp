// Set 5 (plate and pole): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 5000 (index 26): 3 of class 1, 15 of class 3.
// A block of aliens on three normals over the pole.
const CxStageCarton s_sub000[] = {
    {3, -0.8f, 2.16f, 0.0f},
    {3, 0.0f, 2.16f, 0.0f},
    {3, 0.8f, 2.16f, 0.0f},
    {3, -1.6f, 1.44f, 0.0f},
    {3, -0.8f, 1.44f, 0.0f},
    {3, 0.0f, 1.44f, 0.0f},
    {3, 0.8f, 1.44f, 0.0f},
    {3, 1.6f, 1.44f, 0.0f},
    {3, -1.6f, 0.72f, 0.0f},
    {3, -0.8f, 0.72f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {3, 0.8f, 0.72f, 0.0f},
    {3, 1.6f, 0.72f, 0.0f},
    {3, -1.6f, 0.0f, 0.0f},
    {1, -0.8f, 0.0f, 0.0f},
    {1, 0.0f, 0.0f, 0.0f},
    {1, 0.8f, 0.0f, 0.0f},
    {3, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 5001 (index 32): 5 of class 1, 10 of class 3.
// Three towers of aliens and normals in turn: clear the outer towers side by side, or the plate tips.
const CxStageCarton s_sub001[] = {
    {3, -1.6f, 2.88f, 0.0f},
    {1, 0.0f, 2.88f, 0.0f},
    {3, 1.6f, 2.88f, 0.0f},
    {3, -1.6f, 2.16f, 0.0f},
    {3, 0.0f, 2.16f, 0.0f},
    {3, 1.6f, 2.16f, 0.0f},
    {1, -1.6f, 1.44f, 0.0f},
    {1, 0.0f, 1.44f, 0.0f},
    {1, 1.6f, 1.44f, 0.0f},
    {3, -1.6f, 0.72f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {3, 1.6f, 0.72f, 0.0f},
    {3, -1.6f, 0.0f, 0.0f},
    {1, 0.0f, 0.0f, 0.0f},
    {3, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 5002 (index 47): 5 of class 1, 20 of class 3.
// Three tall towers of aliens with normals set in them: clear the outer towers side by side, or the plate tips.
const CxStageCarton s_sub002[] = {
    {3, 0.0f, 5.76f, 0.0f},
    {3, -1.6f, 5.04f, 0.0f},
    {3, 0.0f, 5.04f, 0.0f},
    {3, 1.6f, 5.04f, 0.0f},
    {3, -1.6f, 4.32f, 0.0f},
    {3, 0.0f, 4.32f, 0.0f},
    {3, 1.6f, 4.32f, 0.0f},
    {3, -1.6f, 3.6f, 0.0f},
    {1, 0.0f, 3.6f, 0.0f},
    {3, 1.6f, 3.6f, 0.0f},
    {3, -1.6f, 2.88f, 0.0f},
    {3, 0.0f, 2.88f, 0.0f},
    {3, 1.6f, 2.88f, 0.0f},
    {1, -1.6f, 2.16f, 0.0f},
    {3, 0.0f, 2.16f, 0.0f},
    {1, 1.6f, 2.16f, 0.0f},
    {3, -1.6f, 1.44f, 0.0f},
    {1, 0.0f, 1.44f, 0.0f},
    {3, 1.6f, 1.44f, 0.0f},
    {3, -1.6f, 0.72f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {3, 1.6f, 0.72f, 0.0f},
    {3, -1.6f, 0.0f, 0.0f},
    {1, 0.0f, 0.0f, 0.0f},
    {3, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 5003 (index 39): 6 of class 1, 6 of class 3.
// Aliens and normals in turn on two rows: four aliens under normals, two between them on top.
const CxStageCarton s_sub003[] = {
    {1, -2.0f, 0.72f, 0.0f},
    {3, -1.2f, 0.72f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {3, 1.2f, 0.72f, 0.0f},
    {1, 2.0f, 0.72f, 0.0f},
    {3, -2.0f, 0.0f, 0.0f},
    {1, -1.2f, 0.0f, 0.0f},
    {3, -0.4f, 0.0f, 0.0f},
    {3, 0.4f, 0.0f, 0.0f},
    {1, 1.2f, 0.0f, 0.0f},
    {3, 2.0f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 5004 (index 56): 13 of class 1, 17 of class 3.
// A bonded heap: normals low over the pole, aliens above.
const CxStageCarton s_sub004[] = {
    {3, -1.6f, 3.6f, 0.0f},
    {3, 1.6f, 3.6f, 0.0f},
    {3, -2.0f, 2.88f, 0.0f},
    {3, -1.2f, 2.88f, 0.0f},
    {3, -0.4f, 2.88f, 0.0f},
    {3, 0.4f, 2.88f, 0.0f},
    {3, 1.2f, 2.88f, 0.0f},
    {3, 2.0f, 2.88f, 0.0f},
    {3, -1.6f, 2.16f, 0.0f},
    {3, -0.8f, 2.16f, 0.0f},
    {3, 0.0f, 2.16f, 0.0f},
    {3, 0.8f, 2.16f, 0.0f},
    {3, 1.6f, 2.16f, 0.0f},
    {3, -2.0f, 1.44f, 0.0f},
    {3, -1.2f, 1.44f, 0.0f},
    {1, -0.4f, 1.44f, 0.0f},
    {1, 0.4f, 1.44f, 0.0f},
    {3, 1.2f, 1.44f, 0.0f},
    {3, 2.0f, 1.44f, 0.0f},
    {1, -1.6f, 0.72f, 0.0f},
    {1, -0.8f, 0.72f, 0.0f},
    {1, 0.0f, 0.72f, 0.0f},
    {1, 0.8f, 0.72f, 0.0f},
    {1, 1.6f, 0.72f, 0.0f},
    {1, -2.0f, 0.0f, 0.0f},
    {1, -1.2f, 0.0f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    {1, 1.2f, 0.0f, 0.0f},
    {1, 2.0f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 5005 (index 58): 1 of class 1, 10 of class 3.
// A pyramid of aliens round one normal.
const CxStageCarton s_sub005[] = {
    {3, -0.8f, 1.44f, 0.0f},
    {3, 0.8f, 1.44f, 0.0f},
    {3, -1.2f, 0.72f, 0.0f},
    {3, -0.4f, 0.72f, 0.0f},
    {3, 0.4f, 0.72f, 0.0f},
    {3, 1.2f, 0.72f, 0.0f},
    {3, -1.6f, 0.0f, 0.0f},
    {3, -0.8f, 0.0f, 0.0f},
    {1, 0.0f, 0.0f, 0.0f},
    {3, 0.8f, 0.0f, 0.0f},
    {3, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 5006 (index 43): 5 of class 1, 10 of class 3.
// A pyramid of aliens on normals.
const CxStageCarton s_sub006[] = {
    {3, 0.0f, 2.16f, 0.0f},
    {3, -1.2f, 1.44f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {3, 0.4f, 1.44f, 0.0f},
    {3, 1.2f, 1.44f, 0.0f},
    {3, -1.6f, 0.72f, 0.0f},
    {3, -0.8f, 0.72f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {3, 0.8f, 0.72f, 0.0f},
    {3, 1.6f, 0.72f, 0.0f},
    {1, -1.6f, 0.0f, 0.0f},
    {1, -0.8f, 0.0f, 0.0f},
    {1, 0.0f, 0.0f, 0.0f},
    {1, 0.8f, 0.0f, 0.0f},
    {1, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 5007 (index 51): 2 of class 1, 10 of class 3.
// A diamond of aliens balanced on two normals over the pole.
const CxStageCarton s_sub007[] = {
    {3, -0.8f, 2.16f, 0.0f},
    {3, 0.0f, 2.16f, 0.0f},
    {3, 0.8f, 2.16f, 0.0f},
    {3, -1.2f, 1.44f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {3, 0.4f, 1.44f, 0.0f},
    {3, 1.2f, 1.44f, 0.0f},
    {3, -0.8f, 0.72f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {3, 0.8f, 0.72f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 5008 (index 67): 7 of class 1, 29 of class 3.
// A bonded heap of aliens over the plate, normals set all through it.
const CxStageCarton s_sub008[] = {
    {3, -0.8f, 4.32f, 0.0f},
    {3, 0.0f, 4.32f, 0.0f},
    {3, 0.8f, 4.32f, 0.0f},
    {3, -1.6f, 3.6f, 0.0f},
    {3, -0.8f, 3.6f, 0.0f},
    {1, 0.0f, 3.6f, 0.0f},
    {3, 0.8f, 3.6f, 0.0f},
    {3, 1.6f, 3.6f, 0.0f},
    {3, -2.0f, 2.88f, 0.0f},
    {3, -1.2f, 2.88f, 0.0f},
    {3, -0.4f, 2.88f, 0.0f},
    {3, 0.4f, 2.88f, 0.0f},
    {3, 1.2f, 2.88f, 0.0f},
    {3, 2.0f, 2.88f, 0.0f},
    {3, -1.6f, 2.16f, 0.0f},
    {1, -0.8f, 2.16f, 0.0f},
    {3, 0.0f, 2.16f, 0.0f},
    {1, 0.8f, 2.16f, 0.0f},
    {3, 1.6f, 2.16f, 0.0f},
    {3, -2.0f, 1.44f, 0.0f},
    {3, -1.2f, 1.44f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {3, 0.4f, 1.44f, 0.0f},
    {3, 1.2f, 1.44f, 0.0f},
    {3, 2.0f, 1.44f, 0.0f},
    {3, -1.6f, 0.72f, 0.0f},
    {1, -0.8f, 0.72f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {1, 0.8f, 0.72f, 0.0f},
    {3, 1.6f, 0.72f, 0.0f},
    {1, -2.0f, 0.0f, 0.0f},
    {3, -1.2f, 0.0f, 0.0f},
    {3, -0.4f, 0.0f, 0.0f},
    {3, 0.4f, 0.0f, 0.0f},
    {3, 1.2f, 0.0f, 0.0f},
    {1, 2.0f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 5009 (index 64): 6 of class 1, 14 of class 3.
// Aliens with normals set among them, the origin a column to the left.
const CxStageCarton s_sub009[] = {
    {3, -0.8f, 2.16f, 0.0f},
    {3, 1.6f, 2.16f, 0.0f},
    {3, -1.6f, 1.44f, 0.0f},
    {1, -0.8f, 1.44f, 0.0f},
    {3, 0.0f, 1.44f, 0.0f},
    {3, 0.8f, 1.44f, 0.0f},
    {1, 1.6f, 1.44f, 0.0f},
    {3, 2.4f, 1.44f, 0.0f},
    {3, -1.6f, 0.72f, 0.0f},
    {3, -0.8f, 0.72f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {3, 0.8f, 0.72f, 0.0f},
    {3, 1.6f, 0.72f, 0.0f},
    {3, 2.4f, 0.72f, 0.0f},
    {1, -1.6f, 0.0f, 0.0f},
    {1, -0.8f, 0.0f, 0.0f},
    {3, 0.0f, 0.0f, 0.0f},
    {3, 0.8f, 0.0f, 0.0f},
    {1, 1.6f, 0.0f, 0.0f},
    {1, 2.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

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
