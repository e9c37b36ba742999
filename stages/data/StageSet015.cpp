// Set 15 (wing): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 15000 (index 119): 1 of class 1, 6 of class 3.
// A row of aliens balanced on the wing's bar: take one off an end and the bar tips the rest off.
const CxStageCarton s_sub000[] = {
    {3, -2.4f, 3.24f, 0.0f},
    {3, -1.6f, 3.24f, 0.0f},
    {3, -0.8f, 3.24f, 0.0f},
    {3, 0.8f, 3.24f, 0.0f},
    {3, 1.6f, 3.24f, 0.0f},
    {3, 2.4f, 3.24f, 0.0f},
    {1, -0.8f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 15001 (index 125): 3 of class 1, 4 of class 3, 1 of class 4, 2 of class 8.
// Aliens high and together, to be swept off in few throws (0 of 7 under a normal carton).
const CxStageCarton s_sub001[] = {
    {4, -1.2f, 1.44f, 0.0f},
    {8, 0.8f, 1.44f, 0.0f},
    {3, -1.6f, 0.72f, 0.0f},
    {3, -0.8f, 0.72f, 0.0f},
    {3, 0.8f, 0.72f, 0.0f},
    {8, 1.6f, 0.72f, 0.0f},
    {1, -1.6f, 0.0f, 0.0f},
    {1, -0.8f, 0.0f, 0.0f},
    {1, 0.8f, 0.0f, 0.0f},
    {3, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 15002 (index 135): 6 of class 1, 12 of class 3, 4 of class 6.
// Aliens high and together, to be swept off in few throws (0 of 16 under a normal carton).
const CxStageCarton s_sub002[] = {
    {6, -2.4f, 3.24f, 0.0f},
    {3, -1.6f, 3.24f, 0.0f},
    {3, -0.8f, 3.24f, 0.0f},
    {3, 0.8f, 3.24f, 0.0f},
    {6, 1.6f, 3.24f, 0.0f},
    {3, 2.4f, 3.24f, 0.0f},
    {3, -1.6f, 2.16f, 0.0f},
    {3, -0.8f, 2.16f, 0.0f},
    {6, 0.8f, 2.16f, 0.0f},
    {3, 1.6f, 2.16f, 0.0f},
    {3, -1.6f, 1.44f, 0.0f},
    {3, -0.8f, 1.44f, 0.0f},
    {6, 0.8f, 1.44f, 0.0f},
    {3, 1.6f, 1.44f, 0.0f},
    {1, -1.6f, 0.72f, 0.0f},
    {3, -0.8f, 0.72f, 0.0f},
    {3, 0.8f, 0.72f, 0.0f},
    {1, 1.6f, 0.72f, 0.0f},
    {1, -1.6f, 0.0f, 0.0f},
    {1, -0.8f, 0.0f, 0.0f},
    {1, 0.8f, 0.0f, 0.0f},
    {1, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 15003 (index 139): 7 of class 1, 14 of class 3, 1 of class 8.
// Aliens high and together, to be swept off in few throws (0 of 15 under a normal carton).
const CxStageCarton s_sub003[] = {
    {3, -2.4f, 3.24f, 0.0f},
    {3, -1.6f, 3.24f, 0.0f},
    {3, -0.8f, 3.24f, 0.0f},
    {3, 0.8f, 3.24f, 0.0f},
    {3, 1.6f, 3.24f, 0.0f},
    {8, 2.4f, 3.24f, 0.0f},
    {3, -1.6f, 2.16f, 0.0f},
    {3, -0.8f, 2.16f, 0.0f},
    {3, 0.8f, 2.16f, 0.0f},
    {3, 1.6f, 2.16f, 0.0f},
    {3, -1.6f, 1.44f, 0.0f},
    {3, -0.8f, 1.44f, 0.0f},
    {3, 0.8f, 1.44f, 0.0f},
    {3, 1.6f, 1.44f, 0.0f},
    {1, -1.6f, 0.72f, 0.0f},
    {3, -0.8f, 0.72f, 0.0f},
    {1, 0.8f, 0.72f, 0.0f},
    {1, 1.6f, 0.72f, 0.0f},
    {1, -1.6f, 0.0f, 0.0f},
    {1, -0.8f, 0.0f, 0.0f},
    {1, 0.8f, 0.0f, 0.0f},
    {1, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 15004 (index 130): 11 of class 1, 17 of class 3.
// Two flat rows of aliens along the wing's bar over four stacks of normal cartons, aliens at their outer tops.
const CxStageCarton s_sub004[] = {
    {3, -2.4f, 3.96f, 0.0f},
    {3, -1.6f, 3.96f, 0.0f},
    {3, -0.8f, 3.96f, 0.0f},
    {3, 0.8f, 3.96f, 0.0f},
    {3, 1.6f, 3.96f, 0.0f},
    {3, 2.4f, 3.96f, 0.0f},
    {3, -2.4f, 3.24f, 0.0f},
    {3, -1.6f, 3.24f, 0.0f},
    {3, -0.8f, 3.24f, 0.0f},
    {3, 0.8f, 3.24f, 0.0f},
    {3, 1.6f, 3.24f, 0.0f},
    {3, 2.4f, 3.24f, 0.0f},
    {3, -1.6f, 2.16f, 0.0f},
    {1, -0.8f, 2.16f, 0.0f},
    {1, 0.8f, 2.16f, 0.0f},
    {3, 1.6f, 2.16f, 0.0f},
    {3, -1.6f, 1.44f, 0.0f},
    {1, -0.8f, 1.44f, 0.0f},
    {1, 0.8f, 1.44f, 0.0f},
    {3, 1.6f, 1.44f, 0.0f},
    {3, -1.6f, 0.72f, 0.0f},
    {1, -0.8f, 0.72f, 0.0f},
    {1, 0.8f, 0.72f, 0.0f},
    {1, 1.6f, 0.72f, 0.0f},
    {1, -1.6f, 0.0f, 0.0f},
    {1, -0.8f, 0.0f, 0.0f},
    {1, 0.8f, 0.0f, 0.0f},
    {1, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, 0.0f, -2.82f, 1, 26},  // 15000, index 119
    {s_sub001, 0.0f, -2.82f, 4, 40},  // 15001, index 125
    {s_sub002, 0.0f, -2.82f, 6, 50},  // 15002, index 135
    {s_sub003, 0.0f, -2.82f, 9, 52},  // 15003, index 139
    {s_sub004, 0.0f, -2.82f, 4, 42},  // 15004, index 130
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet015 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 5);
