// Set 0 (ground): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 0 (index 72): 24 of class 1, 6 of class 3.
// A wall of normals: aliens at its ends and two wedged under its crown.
const CxStageCarton s_sub000[] = {
    {3, -2.0f, 2.88f, 0.0f},
    {1, -1.2f, 2.88f, 0.0f},
    {1, -0.4f, 2.88f, 0.0f},
    {1, 0.4f, 2.88f, 0.0f},
    {1, 1.2f, 2.88f, 0.0f},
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
    {3, -2.0f, 0.72f, 0.0f},
    {1, -1.2f, 0.72f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {1, 1.2f, 0.72f, 0.0f},
    {3, 2.0f, 0.72f, 0.0f},
    {1, -2.0f, 0.0f, 0.0f},
    {1, -1.2f, 0.0f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    {1, 1.2f, 0.0f, 0.0f},
    {1, 2.0f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 1 (index 70): 14 of class 1, 4 of class 3.
// A low wall of normals, aliens at its ends and wedged in the middle of its top.
const CxStageCarton s_sub001[] = {
    {1, -2.0f, 1.44f, 0.0f},
    {1, -1.2f, 1.44f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {3, 0.4f, 1.44f, 0.0f},
    {1, 1.2f, 1.44f, 0.0f},
    {1, 2.0f, 1.44f, 0.0f},
    {3, -2.0f, 0.72f, 0.0f},
    {1, -1.2f, 0.72f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {1, 1.2f, 0.72f, 0.0f},
    {3, 2.0f, 0.72f, 0.0f},
    {1, -2.0f, 0.0f, 0.0f},
    {1, -1.2f, 0.0f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    {1, 1.2f, 0.0f, 0.0f},
    {1, 2.0f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 2 (index 6): 3 of class 1, 18 of class 3.
// A bonded heap of aliens with three normals set in it.
const CxStageCarton s_sub002[] = {
    {1, -1.6f, 2.16f, 0.0f},
    {3, -0.8f, 2.16f, 0.0f},
    {3, 0.8f, 2.16f, 0.0f},
    {1, 1.6f, 2.16f, 0.0f},
    {3, -2.0f, 1.44f, 0.0f},
    {3, -1.2f, 1.44f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {3, 0.4f, 1.44f, 0.0f},
    {3, 1.2f, 1.44f, 0.0f},
    {3, 2.0f, 1.44f, 0.0f},
    {3, -1.6f, 0.72f, 0.0f},
    {3, -0.8f, 0.72f, 0.0f},
    {1, 0.0f, 0.72f, 0.0f},
    {3, 0.8f, 0.72f, 0.0f},
    {3, 1.6f, 0.72f, 0.0f},
    {3, -2.0f, 0.0f, 0.0f},
    {3, -1.2f, 0.0f, 0.0f},
    {3, -0.4f, 0.0f, 0.0f},
    {3, 0.4f, 0.0f, 0.0f},
    {3, 1.2f, 0.0f, 0.0f},
    {3, 2.0f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 3 (index 45): 11 of class 1, 10 of class 3.
// A brick heap with aliens all through it: normals lean on them at every row.
const CxStageCarton s_sub003[] = {
    {3, -1.2f, 2.16f, 0.0f},
    {1, -0.4f, 2.16f, 0.0f},
    {1, 0.4f, 2.16f, 0.0f},
    {3, 1.2f, 2.16f, 0.0f},
    {3, -1.6f, 1.44f, 0.0f},
    {3, -0.8f, 1.44f, 0.0f},
    {1, 0.0f, 1.44f, 0.0f},
    {3, 0.8f, 1.44f, 0.0f},
    {3, 1.6f, 1.44f, 0.0f},
    {1, -2.0f, 0.72f, 0.0f},
    {3, -1.2f, 0.72f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {3, 1.2f, 0.72f, 0.0f},
    {1, 2.0f, 0.72f, 0.0f},
    {3, -2.0f, 0.0f, 0.0f},
    {1, -1.2f, 0.0f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    {1, 1.2f, 0.0f, 0.0f},
    {3, 2.0f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 4 (index 53): 11 of class 1, 7 of class 3.
// Aliens in a low heap, fenced by normals at its edges.
const CxStageCarton s_sub004[] = {
    {3, -0.8f, 2.16f, 0.0f},
    {3, 0.8f, 2.16f, 0.0f},
    {1, -1.6f, 1.44f, 0.0f},
    {3, -0.8f, 1.44f, 0.0f},
    {3, 0.0f, 1.44f, 0.0f},
    {3, 0.8f, 1.44f, 0.0f},
    {1, 1.6f, 1.44f, 0.0f},
    {3, -1.6f, 0.72f, 0.0f},
    {1, -0.8f, 0.72f, 0.0f},
    {1, 0.0f, 0.72f, 0.0f},
    {1, 0.8f, 0.72f, 0.0f},
    {3, 1.6f, 0.72f, 0.0f},
    {1, -2.0f, 0.0f, 0.0f},
    {1, -1.2f, 0.0f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    {1, 1.2f, 0.0f, 0.0f},
    {1, 2.0f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 5 (index 50): 14 of class 1, 7 of class 3.
// A pyramid: aliens at its peak round one normal, normals at its foot.
const CxStageCarton s_sub005[] = {
    {3, 0.0f, 3.6f, 0.0f},
    {3, -0.4f, 2.88f, 0.0f},
    {3, 0.4f, 2.88f, 0.0f},
    {3, -0.8f, 2.16f, 0.0f},
    {1, 0.0f, 2.16f, 0.0f},
    {3, 0.8f, 2.16f, 0.0f},
    {1, -1.2f, 1.44f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {3, 0.4f, 1.44f, 0.0f},
    {1, 1.2f, 1.44f, 0.0f},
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

// Stage 6 (index 25): 10 of class 1, 20 of class 3.
// A bonded heap of aliens on a base of normals, more normals set in it.
const CxStageCarton s_sub006[] = {
    {3, -1.6f, 3.6f, 0.0f},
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
    {1, -1.2f, 1.44f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {3, 0.4f, 1.44f, 0.0f},
    {1, 1.2f, 1.44f, 0.0f},
    {3, 2.0f, 1.44f, 0.0f},
    {3, -1.6f, 0.72f, 0.0f},
    {3, -0.8f, 0.72f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {3, 0.8f, 0.72f, 0.0f},
    {3, 1.6f, 0.72f, 0.0f},
    {1, -2.0f, 0.0f, 0.0f},
    {1, -1.2f, 0.0f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    {1, 1.2f, 0.0f, 0.0f},
    {1, 2.0f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 7 (index 33): 30 of class 1, 6 of class 3.
// A bonded wall of normals: aliens hang at its ends, held by the rows above, and crown it.
const CxStageCarton s_sub007[] = {
    {3, -0.8f, 4.32f, 0.0f},
    {1, 0.0f, 4.32f, 0.0f},
    {3, 0.8f, 4.32f, 0.0f},
    {1, -1.6f, 3.6f, 0.0f},
    {1, -0.8f, 3.6f, 0.0f},
    {1, 0.0f, 3.6f, 0.0f},
    {1, 0.8f, 3.6f, 0.0f},
    {1, 1.6f, 3.6f, 0.0f},
    {3, -2.0f, 2.88f, 0.0f},
    {1, -1.2f, 2.88f, 0.0f},
    {1, -0.4f, 2.88f, 0.0f},
    {1, 0.4f, 2.88f, 0.0f},
    {1, 1.2f, 2.88f, 0.0f},
    {3, 2.0f, 2.88f, 0.0f},
    {1, -1.6f, 2.16f, 0.0f},
    {1, -0.8f, 2.16f, 0.0f},
    {1, 0.0f, 2.16f, 0.0f},
    {1, 0.8f, 2.16f, 0.0f},
    {1, 1.6f, 2.16f, 0.0f},
    {3, -2.0f, 1.44f, 0.0f},
    {1, -1.2f, 1.44f, 0.0f},
    {1, -0.4f, 1.44f, 0.0f},
    {1, 0.4f, 1.44f, 0.0f},
    {1, 1.2f, 1.44f, 0.0f},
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

// Stage 8 (index 4): 1 of class 1, 6 of class 3.
const CxStageCarton s_sub008[] = {
    {1, 0.0f, 4.32f, 0.0f},
    {3, 0.0f, 3.6f, 0.0f},
    {3, 0.0f, 2.88f, 0.0f},
    {3, 0.0f, 2.16f, 0.0f},
    {3, 0.0f, 1.44f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {3, 0.0f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 9 (index 9): 2 of class 1, 12 of class 3.
// A pyramid of aliens between two normals at the ends of the slab: sweep it off and they go with it.
const CxStageCarton s_sub009[] = {
    {3, 0.0f, 2.16f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {3, 0.4f, 1.44f, 0.0f},
    {3, -1.6f, 0.72f, 0.0f},
    {3, -0.8f, 0.72f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {3, 0.8f, 0.72f, 0.0f},
    {3, 1.6f, 0.72f, 0.0f},
    {1, -2.0f, 0.0f, 0.0f},
    {3, -1.2f, 0.0f, 0.0f},
    {3, -0.4f, 0.0f, 0.0f},
    {3, 0.4f, 0.0f, 0.0f},
    {3, 1.2f, 0.0f, 0.0f},
    {1, 2.0f, 0.0f, 0.0f},
    kCartonListEnd,
};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, 0.0f, -2.1f, 10, 50},  // 0, index 72
    {s_sub001, 0.0f, -2.1f, 10, 56},  // 1, index 70
    {s_sub002, 0.0f, -2.1f, 8, 16},  // 2, index 6
    {s_sub003, 0.0f, -2.1f, 16, 32},  // 3, index 45
    {s_sub004, 0.0f, -2.1f, 12, 36},  // 4, index 53
    {s_sub005, 0.0f, -2.1f, 8, 34},  // 5, index 50
    {s_sub006, 0.0f, -2.1f, 11, 28},  // 6, index 25
    {s_sub007, 0.0f, -2.1f, 11, 30},  // 7, index 33
    {s_sub008, 0.0f, -2.1f, 3, 16},  // 8, index 4
    {s_sub009, 0.0f, -2.1f, 6, 20},  // 9, index 9
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet000 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 10);
