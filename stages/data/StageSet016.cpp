// Set 16 (capsules): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 16000 (index 121): 2 of class 1, 4 of class 3.
// The upper capsule full of aliens and one on its lid, over two normal cartons: pull the capsule off whole.
const CxStageCarton s_sub000[] = {
    {3, 0.0f, 5.07f, 0.0f},
    {3, 0.0f, 4.16f, 0.0f},
    {3, 0.0f, 3.44f, 0.0f},
    {3, 0.0f, 2.72f, 0.0f},
    {1, 0.0f, 0.93f, 0.0f},
    {1, 0.0f, 0.21f, 0.0f},
    kCartonListEnd,
};

// Stage 16001 (index 144): 6 of class 1, 20 of class 3, 4 of class 8.
// Aliens high and together, to be swept off in few throws (0 of 24 under a normal carton).
const CxStageCarton s_sub001[] = {
    {3, -1.42f, 6.51f, 0.0f},
    {8, 1.42f, 6.51f, 0.0f},
    {8, -1.42f, 5.79f, 0.0f},
    {3, 1.42f, 5.79f, 0.0f},
    {3, -1.42f, 5.07f, 0.0f},
    {3, 1.42f, 5.07f, 0.0f},
    {3, -1.42f, 4.16f, 0.0f},
    {3, 1.42f, 4.16f, 0.0f},
    {3, -0.4f, 3.64f, 0.0f},
    {8, 0.4f, 3.64f, 0.0f},
    {3, -1.42f, 3.44f, 0.0f},
    {3, 1.42f, 3.44f, 0.0f},
    {8, -0.4f, 2.92f, 0.0f},
    {3, 0.4f, 2.92f, 0.0f},
    {3, -1.42f, 2.72f, 0.0f},
    {1, 1.42f, 2.72f, 0.0f},
    {3, -0.4f, 2.2f, 0.0f},
    {3, 0.4f, 2.2f, 0.0f},
    {3, -1.42f, 1.65f, 0.0f},
    {1, 1.42f, 1.65f, 0.0f},
    {3, -0.4f, 1.48f, 0.0f},
    {3, 0.4f, 1.48f, 0.0f},
    {1, -1.42f, 0.93f, 0.0f},
    {1, 1.42f, 0.93f, 0.0f},
    {3, -0.4f, 0.76f, 0.0f},
    {3, 0.4f, 0.76f, 0.0f},
    {1, -1.42f, 0.21f, 0.0f},
    {1, 1.42f, 0.21f, 0.0f},
    {3, -0.4f, 0.04f, 0.0f},
    {3, 0.4f, 0.04f, 0.0f},
    kCartonListEnd,
};

// Stage 16002 (index 132): 6 of class 1, 12 of class 3.
// Aliens high and together, to be swept off in few throws (1 of 12 under a normal carton).
const CxStageCarton s_sub002[] = {
    {3, -1.22f, 4.16f, 0.0f},
    {3, 0.0f, 4.16f, 0.0f},
    {3, 1.22f, 4.16f, 0.0f},
    {3, -1.22f, 3.44f, 0.0f},
    {3, 0.0f, 3.44f, 0.0f},
    {3, 1.22f, 3.44f, 0.0f},
    {3, -1.22f, 2.72f, 0.0f},
    {3, 0.0f, 2.72f, 0.0f},
    {3, 1.22f, 2.72f, 0.0f},
    {3, -1.22f, 1.65f, 0.0f},
    {3, 0.0f, 1.65f, 0.0f},
    {1, 1.22f, 1.65f, 0.0f},
    {1, -1.22f, 0.93f, 0.0f},
    {1, 0.0f, 0.93f, 0.0f},
    {3, 1.22f, 0.93f, 0.0f},
    {1, -1.22f, 0.21f, 0.0f},
    {1, 0.0f, 0.21f, 0.0f},
    {1, 1.22f, 0.21f, 0.0f},
    kCartonListEnd,
};

// Stage 16003 (index 126): 3 of class 1, 12 of class 3.
// Aliens fill the left lower capsule, the upper one and its lid, and the ground at both sides; normal cartons the right lower capsule.
const CxStageCarton s_sub003[] = {
    {3, 0.0f, 5.79f, 0.0f},
    {3, 0.0f, 5.07f, 0.0f},
    {3, 0.0f, 4.16f, 0.0f},
    {3, 0.0f, 3.44f, 0.0f},
    {3, 0.0f, 2.72f, 0.0f},
    {3, -0.62f, 1.65f, 0.0f},
    {1, 0.62f, 1.65f, 0.0f},
    {3, -0.62f, 0.93f, 0.0f},
    {1, 0.62f, 0.93f, 0.0f},
    {3, -1.63f, 0.76f, 0.0f},
    {3, 1.63f, 0.76f, 0.0f},
    {3, -0.62f, 0.21f, 0.0f},
    {1, 0.62f, 0.21f, 0.0f},
    {3, -1.63f, 0.04f, 0.0f},
    {3, 1.63f, 0.04f, 0.0f},
    kCartonListEnd,
};

// Stage 16004 (index 137): 4 of class 1, 18 of class 3.
// Normal cartons hold up the upper capsules; aliens fill the capsules, the lids and the ground beside them.
const CxStageCarton s_sub004[] = {
    {3, -0.62f, 6.51f, 0.0f},
    {3, -0.62f, 5.79f, 0.0f},
    {3, 0.62f, 5.79f, 0.0f},
    {3, -0.62f, 4.88f, 0.0f},
    {3, 0.62f, 4.88f, 0.0f},
    {3, -0.62f, 4.16f, 0.0f},
    {3, 0.62f, 4.16f, 0.0f},
    {3, -0.62f, 3.44f, 0.0f},
    {3, 0.62f, 3.44f, 0.0f},
    {1, -0.8f, 2.52f, 0.0f},
    {1, 0.0f, 2.52f, 0.0f},
    {1, 0.8f, 2.52f, 0.0f},
    {3, -0.62f, 1.65f, 0.0f},
    {3, 0.62f, 1.65f, 0.0f},
    {3, -0.62f, 0.93f, 0.0f},
    {3, 0.62f, 0.93f, 0.0f},
    {3, -1.63f, 0.76f, 0.0f},
    {3, 1.63f, 0.76f, 0.0f},
    {1, -0.62f, 0.21f, 0.0f},
    {3, 0.62f, 0.21f, 0.0f},
    {3, -1.63f, 0.04f, 0.0f},
    {3, 1.63f, 0.04f, 0.0f},
    kCartonListEnd,
};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, 0.0f, -3.15f, 1, 28},  // 16000, index 121
    {s_sub001, 0.0f, -3.15f, 8, 68},  // 16001, index 144
    {s_sub002, 0.0f, -3.15f, 6, 42},  // 16002, index 132
    {s_sub003, 0.0f, -3.15f, 3, 38},  // 16003, index 126
    {s_sub004, 0.0f, -3.15f, 5, 60},  // 16004, index 137
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet016 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 5);
