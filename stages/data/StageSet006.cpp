// Set 6 (shelf and drawers): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 6000 (index 24): 4 of class 1, 20 of class 3.
// Aliens high and together, to be swept off in few throws (0 of 20 under a normal carton).
const CxStageCarton s_sub000[] = {
    {3, -1.2f, 4.09f, 0.0f},
    {3, -0.4f, 4.09f, 0.0f},
    {3, 0.4f, 4.09f, 0.0f},
    {3, 1.2f, 4.09f, 0.0f},
    {3, -1.2f, 3.37f, 0.0f},
    {3, -0.4f, 3.37f, 0.0f},
    {3, 0.4f, 3.37f, 0.0f},
    {3, 1.2f, 3.37f, 0.0f},
    {3, -1.2f, 2.29f, 0.0f},
    {3, -0.4f, 2.29f, 0.0f},
    {3, 0.4f, 2.29f, 0.0f},
    {3, 1.2f, 2.29f, 0.0f},
    {3, -1.2f, 1.57f, 0.0f},
    {3, -0.4f, 1.57f, 0.0f},
    {3, 0.4f, 1.57f, 0.0f},
    {3, 1.2f, 1.57f, 0.0f},
    {3, -1.2f, 0.49f, 0.0f},
    {3, -0.4f, 0.49f, 0.0f},
    {3, 0.4f, 0.49f, 0.0f},
    {1, 1.2f, 0.49f, 0.0f},
    {3, -1.2f, -0.23f, 0.0f},
    {1, -0.4f, -0.23f, 0.0f},
    {1, 0.4f, -0.23f, 0.0f},
    {1, 1.2f, -0.23f, 0.0f},
    kCartonListEnd,
};

// Stage 6001 (index 30): 16 of class 1, 8 of class 3.
// Aliens mixed through the heap (3 of 8 under a normal carton).
const CxStageCarton s_sub001[] = {
    {3, -1.2f, 4.09f, 0.0f},
    {3, -0.4f, 4.09f, 0.0f},
    {3, 0.4f, 4.09f, 0.0f},
    {3, 1.2f, 4.09f, 0.0f},
    {1, -1.2f, 3.37f, 0.0f},
    {1, -0.4f, 3.37f, 0.0f},
    {1, 0.4f, 3.37f, 0.0f},
    {3, 1.2f, 3.37f, 0.0f},
    {1, -1.2f, 2.29f, 0.0f},
    {3, -0.4f, 2.29f, 0.0f},
    {1, 0.4f, 2.29f, 0.0f},
    {1, 1.2f, 2.29f, 0.0f},
    {3, -1.2f, 1.57f, 0.0f},
    {3, -0.4f, 1.57f, 0.0f},
    {1, 0.4f, 1.57f, 0.0f},
    {1, 1.2f, 1.57f, 0.0f},
    {1, -1.2f, 0.49f, 0.0f},
    {1, -0.4f, 0.49f, 0.0f},
    {1, 0.4f, 0.49f, 0.0f},
    {1, 1.2f, 0.49f, 0.0f},
    {1, -1.2f, -0.23f, 0.0f},
    {1, -0.4f, -0.23f, 0.0f},
    {1, 0.4f, -0.23f, 0.0f},
    {1, 1.2f, -0.23f, 0.0f},
    kCartonListEnd,
};

// Stage 6002 (index 41): 12 of class 1, 12 of class 3.
// Aliens buried under normal cartons (12 of 12 under a normal carton).
const CxStageCarton s_sub002[] = {
    {1, -1.2f, 4.09f, 0.0f},
    {1, -0.4f, 4.09f, 0.0f},
    {1, 0.4f, 4.09f, 0.0f},
    {1, 1.2f, 4.09f, 0.0f},
    {1, -1.2f, 3.37f, 0.0f},
    {1, -0.4f, 3.37f, 0.0f},
    {1, 0.4f, 3.37f, 0.0f},
    {1, 1.2f, 3.37f, 0.0f},
    {1, -1.2f, 2.29f, 0.0f},
    {1, -0.4f, 2.29f, 0.0f},
    {3, 0.4f, 2.29f, 0.0f},
    {1, 1.2f, 2.29f, 0.0f},
    {3, -1.2f, 1.57f, 0.0f},
    {1, -0.4f, 1.57f, 0.0f},
    {3, 0.4f, 1.57f, 0.0f},
    {3, 1.2f, 1.57f, 0.0f},
    {3, -1.2f, 0.49f, 0.0f},
    {3, -0.4f, 0.49f, 0.0f},
    {3, 0.4f, 0.49f, 0.0f},
    {3, 1.2f, 0.49f, 0.0f},
    {3, -1.2f, -0.23f, 0.0f},
    {3, -0.4f, -0.23f, 0.0f},
    {3, 0.4f, -0.23f, 0.0f},
    {3, 1.2f, -0.23f, 0.0f},
    kCartonListEnd,
};

// Stage 6003 (index 49): 18 of class 1, 6 of class 3.
// Aliens buried under normal cartons (6 of 6 under a normal carton).
const CxStageCarton s_sub003[] = {
    {1, -1.2f, 4.09f, 0.0f},
    {1, -0.4f, 4.09f, 0.0f},
    {1, 0.4f, 4.09f, 0.0f},
    {1, 1.2f, 4.09f, 0.0f},
    {1, -1.2f, 3.37f, 0.0f},
    {1, -0.4f, 3.37f, 0.0f},
    {1, 0.4f, 3.37f, 0.0f},
    {1, 1.2f, 3.37f, 0.0f},
    {1, -1.2f, 2.29f, 0.0f},
    {1, -0.4f, 2.29f, 0.0f},
    {1, 0.4f, 2.29f, 0.0f},
    {1, 1.2f, 2.29f, 0.0f},
    {1, -1.2f, 1.57f, 0.0f},
    {1, -0.4f, 1.57f, 0.0f},
    {3, 0.4f, 1.57f, 0.0f},
    {1, 1.2f, 1.57f, 0.0f},
    {3, -1.2f, 0.49f, 0.0f},
    {1, -0.4f, 0.49f, 0.0f},
    {1, 0.4f, 0.49f, 0.0f},
    {1, 1.2f, 0.49f, 0.0f},
    {3, -1.2f, -0.23f, 0.0f},
    {3, -0.4f, -0.23f, 0.0f},
    {3, 0.4f, -0.23f, 0.0f},
    {3, 1.2f, -0.23f, 0.0f},
    kCartonListEnd,
};

// Stage 6004 (index 34): 1 of class 1, 23 of class 3.
// Aliens high and together, to be swept off in few throws (0 of 23 under a normal carton).
const CxStageCarton s_sub004[] = {
    {3, -1.2f, 4.09f, 0.0f},
    {3, -0.4f, 4.09f, 0.0f},
    {3, 0.4f, 4.09f, 0.0f},
    {3, 1.2f, 4.09f, 0.0f},
    {3, -1.2f, 3.37f, 0.0f},
    {3, -0.4f, 3.37f, 0.0f},
    {3, 0.4f, 3.37f, 0.0f},
    {3, 1.2f, 3.37f, 0.0f},
    {3, -1.2f, 2.29f, 0.0f},
    {3, -0.4f, 2.29f, 0.0f},
    {3, 0.4f, 2.29f, 0.0f},
    {3, 1.2f, 2.29f, 0.0f},
    {3, -1.2f, 1.57f, 0.0f},
    {3, -0.4f, 1.57f, 0.0f},
    {3, 0.4f, 1.57f, 0.0f},
    {3, 1.2f, 1.57f, 0.0f},
    {3, -1.2f, 0.49f, 0.0f},
    {3, -0.4f, 0.49f, 0.0f},
    {3, 0.4f, 0.49f, 0.0f},
    {3, 1.2f, 0.49f, 0.0f},
    {3, -1.2f, -0.23f, 0.0f},
    {3, -0.4f, -0.23f, 0.0f},
    {1, 0.4f, -0.23f, 0.0f},
    {3, 1.2f, -0.23f, 0.0f},
    kCartonListEnd,
};

// Stage 6005 (index 44): 21 of class 1, 3 of class 3.
// Aliens buried under normal cartons (3 of 3 under a normal carton).
const CxStageCarton s_sub005[] = {
    {1, -1.2f, 4.09f, 0.0f},
    {1, -0.4f, 4.09f, 0.0f},
    {1, 0.4f, 4.09f, 0.0f},
    {1, 1.2f, 4.09f, 0.0f},
    {1, -1.2f, 3.37f, 0.0f},
    {1, -0.4f, 3.37f, 0.0f},
    {1, 0.4f, 3.37f, 0.0f},
    {1, 1.2f, 3.37f, 0.0f},
    {1, -1.2f, 2.29f, 0.0f},
    {1, -0.4f, 2.29f, 0.0f},
    {1, 0.4f, 2.29f, 0.0f},
    {1, 1.2f, 2.29f, 0.0f},
    {1, -1.2f, 1.57f, 0.0f},
    {1, -0.4f, 1.57f, 0.0f},
    {1, 0.4f, 1.57f, 0.0f},
    {1, 1.2f, 1.57f, 0.0f},
    {1, -1.2f, 0.49f, 0.0f},
    {1, -0.4f, 0.49f, 0.0f},
    {1, 0.4f, 0.49f, 0.0f},
    {1, 1.2f, 0.49f, 0.0f},
    {3, -1.2f, -0.23f, 0.0f},
    {1, -0.4f, -0.23f, 0.0f},
    {3, 0.4f, -0.23f, 0.0f},
    {3, 1.2f, -0.23f, 0.0f},
    kCartonListEnd,
};

// Stage 6006 (index 37): 21 of class 1, 3 of class 3.
// Aliens buried under normal cartons (3 of 3 under a normal carton).
const CxStageCarton s_sub006[] = {
    {1, -1.2f, 3.6f, 0.0f},
    {1, -0.4f, 3.6f, 0.0f},
    {1, 0.4f, 3.6f, 0.0f},
    {1, 1.2f, 3.6f, 0.0f},
    {1, -1.2f, 2.88f, 0.0f},
    {1, -0.4f, 2.88f, 0.0f},
    {1, 0.4f, 2.88f, 0.0f},
    {1, 1.2f, 2.88f, 0.0f},
    {1, -1.2f, 2.16f, 0.0f},
    {1, -0.4f, 2.16f, 0.0f},
    {1, 0.4f, 2.16f, 0.0f},
    {1, 1.2f, 2.16f, 0.0f},
    {1, -1.2f, 1.44f, 0.0f},
    {1, -0.4f, 1.44f, 0.0f},
    {1, 0.4f, 1.44f, 0.0f},
    {1, 1.2f, 1.44f, 0.0f},
    {3, -1.2f, 0.72f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {3, 0.4f, 0.72f, 0.0f},
    {1, 1.2f, 0.72f, 0.0f},
    {1, -1.2f, 0.0f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    {3, 1.2f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 6007 (index 28): 12 of class 1, 12 of class 3.
// Aliens mixed through the heap (12 of 12 under a normal carton).
const CxStageCarton s_sub007[] = {
    {1, -1.2f, 3.6f, 0.0f},
    {1, -0.4f, 3.6f, 0.0f},
    {1, 0.4f, 3.6f, 0.0f},
    {1, 1.2f, 3.6f, 0.0f},
    {1, -1.2f, 2.88f, 0.0f},
    {1, -0.4f, 2.88f, 0.0f},
    {1, 0.4f, 2.88f, 0.0f},
    {1, 1.2f, 2.88f, 0.0f},
    {1, -1.2f, 2.16f, 0.0f},
    {3, -0.4f, 2.16f, 0.0f},
    {1, 0.4f, 2.16f, 0.0f},
    {1, 1.2f, 2.16f, 0.0f},
    {3, -1.2f, 1.44f, 0.0f},
    {1, -0.4f, 1.44f, 0.0f},
    {3, 0.4f, 1.44f, 0.0f},
    {3, 1.2f, 1.44f, 0.0f},
    {3, -1.2f, 0.72f, 0.0f},
    {3, -0.4f, 0.72f, 0.0f},
    {3, 0.4f, 0.72f, 0.0f},
    {3, 1.2f, 0.72f, 0.0f},
    {3, -1.2f, 0.0f, 0.0f},
    {3, -0.4f, 0.0f, 0.0f},
    {3, 0.4f, 0.0f, 0.0f},
    {3, 1.2f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 6008 (index 52): 19 of class 1, 5 of class 3.
// Aliens buried under normal cartons (5 of 5 under a normal carton).
const CxStageCarton s_sub008[] = {
    {1, -1.2f, 3.6f, 0.0f},
    {1, -0.4f, 3.6f, 0.0f},
    {1, 0.4f, 3.6f, 0.0f},
    {1, 1.2f, 3.6f, 0.0f},
    {1, -1.2f, 2.88f, 0.0f},
    {1, -0.4f, 2.88f, 0.0f},
    {1, 0.4f, 2.88f, 0.0f},
    {1, 1.2f, 2.88f, 0.0f},
    {1, -1.2f, 2.16f, 0.0f},
    {1, -0.4f, 2.16f, 0.0f},
    {1, 0.4f, 2.16f, 0.0f},
    {1, 1.2f, 2.16f, 0.0f},
    {1, -1.2f, 1.44f, 0.0f},
    {1, -0.4f, 1.44f, 0.0f},
    {1, 0.4f, 1.44f, 0.0f},
    {1, 1.2f, 1.44f, 0.0f},
    {1, -1.2f, 0.72f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {3, 0.4f, 0.72f, 0.0f},
    {1, 1.2f, 0.72f, 0.0f},
    {3, -1.2f, 0.0f, 0.0f},
    {3, -0.4f, 0.0f, 0.0f},
    {3, 0.4f, 0.0f, 0.0f},
    {3, 1.2f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 6009 (index 19): 13 of class 1, 11 of class 3.
// Aliens mixed through the heap (11 of 11 under a normal carton).
const CxStageCarton s_sub009[] = {
    {1, -1.2f, 3.6f, 0.0f},
    {1, -0.4f, 3.6f, 0.0f},
    {1, 0.4f, 3.6f, 0.0f},
    {1, 1.2f, 3.6f, 0.0f},
    {3, -1.2f, 2.88f, 0.0f},
    {1, -0.4f, 2.88f, 0.0f},
    {3, 0.4f, 2.88f, 0.0f},
    {1, 1.2f, 2.88f, 0.0f},
    {1, -1.2f, 2.16f, 0.0f},
    {3, -0.4f, 2.16f, 0.0f},
    {3, 0.4f, 2.16f, 0.0f},
    {1, 1.2f, 2.16f, 0.0f},
    {1, -1.2f, 1.44f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {1, 0.4f, 1.44f, 0.0f},
    {1, 1.2f, 1.44f, 0.0f},
    {3, -1.2f, 0.72f, 0.0f},
    {3, -0.4f, 0.72f, 0.0f},
    {3, 0.4f, 0.72f, 0.0f},
    {1, 1.2f, 0.72f, 0.0f},
    {3, -1.2f, 0.0f, 0.0f},
    {3, -0.4f, 0.0f, 0.0f},
    {3, 0.4f, 0.0f, 0.0f},
    {1, 1.2f, 0.0f, 0.0f},
    kCartonListEnd,
};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, -0.8f, -2.5f, 6, 12},  // 6000, index 24
    {s_sub001, -0.8f, -2.5f, 4, 20},  // 6001, index 30
    {s_sub002, -0.8f, -2.5f, 12, 28},  // 6002, index 41
    {s_sub003, -0.8f, -2.5f, 14, 32},  // 6003, index 49
    {s_sub004, -0.8f, -2.5f, 6, 26},  // 6004, index 34
    {s_sub005, -0.8f, -2.5f, 5, 30},  // 6005, index 44
    {s_sub006, -0.8f, -2.7f, 3, 26},  // 6006, index 37
    {s_sub007, -0.8f, -2.7f, 12, 24},  // 6007, index 28
    {s_sub008, -0.8f, -2.7f, 5, 32},  // 6008, index 52
    {s_sub009, -0.8f, -2.7f, 11, 34},  // 6009, index 19
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet006 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 10);
