// Set 990 (tutorials): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 990000 (index 0): 10 of class 3.
const CxStageCarton s_sub000[] = {
    {3, 0.0f, 2.16f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {3, 0.4f, 1.44f, 0.0f},
    {3, -0.8f, 0.72f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {3, 0.8f, 0.72f, 0.0f},
    {3, -1.2f, 0.0f, 0.0f},
    {3, -0.4f, 0.0f, 0.0f},
    {3, 0.4f, 0.0f, 0.0f},
    {3, 1.2f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 990001 (index 1): 1 of class 1, 14 of class 3.
// Aliens high and together, to be swept off in few throws (0 of 14 under a normal carton).
const CxStageCarton s_sub001[] = {
    {3, -1.2f, 1.44f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {3, 0.4f, 1.44f, 0.0f},
    {3, -2.0f, 0.72f, 0.0f},
    {3, -1.2f, 0.72f, 0.0f},
    {3, -0.4f, 0.72f, 0.0f},
    {3, 0.4f, 0.72f, 0.0f},
    {3, 1.2f, 0.72f, 0.0f},
    {3, 2.0f, 0.72f, 0.0f},
    {3, -2.0f, 0.0f, 0.0f},
    {1, -1.2f, 0.0f, 0.0f},
    {3, -0.4f, 0.0f, 0.0f},
    {3, 0.4f, 0.0f, 0.0f},
    {3, 1.2f, 0.0f, 0.0f},
    {3, 2.0f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 990002 (index 2): 1 of class 1, 1 of class 3.
const CxStageCarton s_sub002[] = {
    {1, 0.0f, 0.72f, 0.0f},
    {3, 0.0f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 990003 (index 3): 4 of class 1, 3 of class 3.
// Three aliens laid like bricks on a row of normals.
const CxStageCarton s_sub003[] = {
    {3, -0.8f, 0.72f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {3, 0.8f, 0.72f, 0.0f},
    {1, -1.2f, 0.0f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    {1, 1.2f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 990004 (index 114): 4 of class 1, 2 of class 3, 5 of class 4.
// Two stacks of wide aliens at the ends of the slab round a block of normals: push each stack off its end in one go.
const CxStageCarton s_sub004[] = {
    {3, 1.6f, 2.16f, 0.0f},
    {3, -1.6f, 1.44f, 0.0f},
    {4, 1.6f, 1.44f, 0.0f},
    {4, -1.6f, 0.72f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {4, 1.6f, 0.72f, 0.0f},
    {4, -1.6f, 0.0f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    {4, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 990005 (index 115): 3 of class 2, 7 of class 7.
const CxStageCarton s_sub005[] = {
    {2, 0.0f, 3.6f, 0.0f},
    {7, 0.0f, 2.88f, 0.0f},
    {2, 0.0f, 2.16f, 0.0f},
    {7, 0.0f, 1.44f, 0.0f},
    {2, 0.0f, 0.72f, 0.0f},
    {7, -1.6f, 0.0f, 0.0f},
    {7, -0.8f, 0.0f, 0.0f},
    {7, 0.0f, 0.0f, 0.0f},
    {7, 0.8f, 0.0f, 0.0f},
    {7, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 990006 (index 116): 3 of class 1, 5 of class 3, 17 of class 8.
// Ghosts stacked on a row of normals and aliens: sweep them off with a held alien.
const CxStageCarton s_sub006[] = {
    {8, -1.6f, 2.16f, 0.0f},
    {8, -0.8f, 2.16f, 0.0f},
    {3, 0.0f, 2.16f, 0.0f},
    {8, 0.8f, 2.16f, 0.0f},
    {8, 1.6f, 2.16f, 0.0f},
    {8, -2.0f, 1.44f, 0.0f},
    {8, -1.2f, 1.44f, 0.0f},
    {8, -0.4f, 1.44f, 0.0f},
    {8, 0.4f, 1.44f, 0.0f},
    {8, 1.2f, 1.44f, 0.0f},
    {8, 2.0f, 1.44f, 0.0f},
    {8, -2.4f, 0.72f, 0.0f},
    {8, -1.6f, 0.72f, 0.0f},
    {8, -0.8f, 0.72f, 0.0f},
    {8, 0.0f, 0.72f, 0.0f},
    {8, 0.8f, 0.72f, 0.0f},
    {8, 1.6f, 0.72f, 0.0f},
    {8, 2.4f, 0.72f, 0.0f},
    {3, -2.4f, 0.0f, 0.0f},
    {3, -1.6f, 0.0f, 0.0f},
    {1, -0.8f, 0.0f, 0.0f},
    {1, 0.0f, 0.0f, 0.0f},
    {1, 0.8f, 0.0f, 0.0f},
    {3, 1.6f, 0.0f, 0.0f},
    {3, 2.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, 0.0f, -2.1f, 1, 10},  // 990000, index 0
    {s_sub001, 0.0f, -2.1f, 4, 12},  // 990001, index 1
    {s_sub002, 0.0f, -1.46f, 1, 14},  // 990002, index 2
    {s_sub003, 0.0f, -2.1f, 3, 16},  // 990003, index 3
    {s_sub004, 0.0f, -2.1f, 3, 18},  // 990004, index 114
    {s_sub005, 0.0f, -2.1f, 3, 20},  // 990005, index 115
    {s_sub006, 0.0f, -2.1f, 3, 22},  // 990006, index 116
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet990 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 7);
