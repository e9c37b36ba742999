// Set 13 (cages): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 13000 (index 118): 1 of class 1, 5 of class 3.
// A column of aliens with one normal carton under the top one.
const CxStageCarton s_sub000[] = {
    {3, 0.0f, 3.6f, 0.0f},
    {1, 0.0f, 2.88f, 0.0f},
    {3, 0.0f, 2.16f, 0.0f},
    {3, 0.0f, 1.44f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {3, 0.0f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 13001 (index 123): 2 of class 1, 4 of class 3.
// Aliens buried under normal cartons (4 of 4 under a normal carton).
const CxStageCarton s_sub001[] = {
    {1, 0.0f, 3.6f, 0.0f},
    {3, 0.0f, 2.88f, 0.0f},
    {1, 0.0f, 2.16f, 0.0f},
    {3, 0.0f, 1.44f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {3, 0.0f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 13002 (index 141): 5 of class 1, 7 of class 3.
// Aliens mixed through the heap (0 of 7 under a normal carton).
const CxStageCarton s_sub002[] = {
    {3, 1.6f, 4.55f, 0.0f},
    {3, 1.6f, 3.83f, 0.0f},
    {3, -2.0f, 3.6f, 0.0f},
    {3, 1.6f, 3.11f, 0.0f},
    {3, -2.0f, 2.88f, 0.0f},
    {3, -2.0f, 2.16f, 0.0f},
    {1, -2.0f, 1.44f, 0.0f},
    {3, 1.6f, 1.35f, 0.0f},
    {1, -2.0f, 0.72f, 0.0f},
    {1, 1.6f, 0.63f, 0.0f},
    {1, -2.0f, 0.0f, 0.0f},
    {1, 1.6f, -0.09f, 0.0f},
    kCartonListEnd,
};

// Stage 13003 (index 143): 5 of class 1, 10 of class 3.
// A tower of aliens on the narrow block, to be toppled off it; in the cage one alien on a column of normal cartons.
const CxStageCarton s_sub003[] = {
    {3, -2.0f, 3.6f, 0.0f},
    {3, 1.2f, 3.29f, 0.0f},
    {1, -2.0f, 2.88f, 0.0f},
    {3, 1.2f, 2.57f, 0.0f},
    {3, 2.0f, 2.57f, 0.0f},
    {1, -2.0f, 2.16f, 0.0f},
    {3, 1.2f, 1.85f, 0.0f},
    {3, 2.0f, 1.85f, 0.0f},
    {1, -2.0f, 1.44f, 0.0f},
    {3, 1.2f, 1.13f, 0.0f},
    {3, 2.0f, 1.13f, 0.0f},
    {1, -2.0f, 0.72f, 0.0f},
    {3, 1.2f, 0.41f, 0.0f},
    {3, 2.0f, 0.41f, 0.0f},
    {1, -2.0f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 13004 (index 136): 4 of class 1, 20 of class 3.
// Four cages open on the right, each against the next: empty them from the right, and the last two aliens sit on four normal cartons in the left cage.
const CxStageCarton s_sub004[] = {
    {3, -1.55f, 3.6f, 0.0f},
    {3, -0.55f, 3.6f, 0.0f},
    {3, 0.55f, 3.6f, 0.0f},
    {3, 1.55f, 3.6f, 0.0f},
    {3, -1.55f, 2.88f, 0.0f},
    {3, -0.55f, 2.88f, 0.0f},
    {3, 0.55f, 2.88f, 0.0f},
    {3, 1.55f, 2.88f, 0.0f},
    {1, -1.55f, 2.16f, 0.0f},
    {3, -0.55f, 2.16f, 0.0f},
    {3, 0.55f, 2.16f, 0.0f},
    {3, 1.55f, 2.16f, 0.0f},
    {1, -1.55f, 1.44f, 0.0f},
    {3, -0.55f, 1.44f, 0.0f},
    {3, 0.55f, 1.44f, 0.0f},
    {3, 1.55f, 1.44f, 0.0f},
    {1, -1.55f, 0.72f, 0.0f},
    {3, -0.55f, 0.72f, 0.0f},
    {3, 0.55f, 0.72f, 0.0f},
    {3, 1.55f, 0.72f, 0.0f},
    {1, -1.55f, 0.0f, 0.0f},
    {3, -0.55f, 0.0f, 0.0f},
    {3, 0.55f, 0.0f, 0.0f},
    {3, 1.55f, 0.0f, 0.0f},
    kCartonListEnd,
};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, 0.0f, -2.44f, 1, 26},  // 13000, index 118
    {s_sub001, 0.0f, -2.44f, 4, 36},  // 13001, index 123
    {s_sub002, 0.0f, -2.44f, 2, 56},  // 13002, index 141
    {s_sub003, 0.0f, -2.44f, 2, 60},  // 13003, index 143
    {s_sub004, 0.0f, -2.44f, 8, 52},  // 13004, index 136
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet013 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 5);
