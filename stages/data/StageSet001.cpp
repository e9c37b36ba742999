// Set 1 (truck): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 1000 (index 5): 8 of class 1, 8 of class 3.
// A row of aliens on the load, a column on the cab.
const CxStageCarton s_sub000[] = {
    {3, 1.79f, 3.32f, 0.0f},
    {3, 1.79f, 2.6f, 0.0f},
    {3, 1.79f, 1.88f, 0.0f},
    {3, -2.0f, 1.44f, 0.0f},
    {3, -1.2f, 1.44f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {3, 0.4f, 1.44f, 0.0f},
    {3, 1.79f, 1.16f, 0.0f},
    {1, -2.0f, 0.72f, 0.0f},
    {1, -1.2f, 0.72f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {1, -2.0f, 0.0f, 0.0f},
    {1, -1.2f, 0.0f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 1001 (index 8): 8 of class 1, 8 of class 3.
// Two rows of aliens on the load, normals on the cab.
const CxStageCarton s_sub001[] = {
    {1, 1.79f, 3.32f, 0.0f},
    {1, 1.79f, 2.6f, 0.0f},
    {1, 1.79f, 1.88f, 0.0f},
    {3, -2.0f, 1.44f, 0.0f},
    {3, -1.2f, 1.44f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {3, 0.4f, 1.44f, 0.0f},
    {1, 1.79f, 1.16f, 0.0f},
    {3, -2.0f, 0.72f, 0.0f},
    {3, -1.2f, 0.72f, 0.0f},
    {3, -0.4f, 0.72f, 0.0f},
    {3, 0.4f, 0.72f, 0.0f},
    {1, -2.0f, 0.0f, 0.0f},
    {1, -1.2f, 0.0f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 1002 (index 14): 14 of class 1, 6 of class 3.
// Aliens checkered with normals on the upper rows of the load.
const CxStageCarton s_sub002[] = {
    {1, -2.0f, 2.88f, 0.0f},
    {3, -1.2f, 2.88f, 0.0f},
    {1, -0.4f, 2.88f, 0.0f},
    {3, 0.4f, 2.88f, 0.0f},
    {1, -2.0f, 2.16f, 0.0f},
    {3, -1.2f, 2.16f, 0.0f},
    {1, -0.4f, 2.16f, 0.0f},
    {3, 0.4f, 2.16f, 0.0f},
    {3, -2.0f, 1.44f, 0.0f},
    {1, -1.2f, 1.44f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {1, 0.4f, 1.44f, 0.0f},
    {1, -2.0f, 0.72f, 0.0f},
    {1, -1.2f, 0.72f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {1, -2.0f, 0.0f, 0.0f},
    {1, -1.2f, 0.0f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 1003 (index 27): 16 of class 1, 6 of class 3.
// Aliens wedged in the load and between normals on the cab roof.
const CxStageCarton s_sub003[] = {
    {3, -2.0f, 2.88f, 0.0f},
    {3, -1.2f, 2.88f, 0.0f},
    {1, -0.4f, 2.88f, 0.0f},
    {1, 1.79f, 2.6f, 0.0f},
    {3, -2.0f, 2.16f, 0.0f},
    {1, -1.2f, 2.16f, 0.0f},
    {1, -0.4f, 2.16f, 0.0f},
    {3, 0.4f, 2.16f, 0.0f},
    {3, 1.79f, 1.88f, 0.0f},
    {1, -2.0f, 1.44f, 0.0f},
    {1, -1.2f, 1.44f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {1, 0.4f, 1.44f, 0.0f},
    {1, 1.79f, 1.16f, 0.0f},
    {1, -2.0f, 0.72f, 0.0f},
    {1, -1.2f, 0.72f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {1, -2.0f, 0.0f, 0.0f},
    {1, -1.2f, 0.0f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 1004 (index 54): 16 of class 1, 2 of class 3.
// Two aliens on top of a full load.
const CxStageCarton s_sub004[] = {
    {3, -1.2f, 2.88f, 0.0f},
    {3, -0.4f, 2.88f, 0.0f},
    {1, -2.0f, 2.16f, 0.0f},
    {1, -1.2f, 2.16f, 0.0f},
    {1, -0.4f, 2.16f, 0.0f},
    {1, 0.4f, 2.16f, 0.0f},
    {1, -2.0f, 1.44f, 0.0f},
    {1, -1.2f, 1.44f, 0.0f},
    {1, -0.4f, 1.44f, 0.0f},
    {1, 0.4f, 1.44f, 0.0f},
    {1, -2.0f, 0.72f, 0.0f},
    {1, -1.2f, 0.72f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {1, -2.0f, 0.0f, 0.0f},
    {1, -1.2f, 0.0f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 1005 (index 11): 4 of class 1, 16 of class 3.
// Aliens loaded round normals, two of them riding on top at the ends.
const CxStageCarton s_sub005[] = {
    {3, 1.79f, 3.32f, 0.0f},
    {3, 1.79f, 2.6f, 0.0f},
    {1, -2.0f, 2.16f, 0.0f},
    {3, -1.2f, 2.16f, 0.0f},
    {3, -0.4f, 2.16f, 0.0f},
    {1, 0.4f, 2.16f, 0.0f},
    {3, 1.79f, 1.88f, 0.0f},
    {3, -2.0f, 1.44f, 0.0f},
    {3, -1.2f, 1.44f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {3, 0.4f, 1.44f, 0.0f},
    {3, 1.79f, 1.16f, 0.0f},
    {3, -2.0f, 0.72f, 0.0f},
    {1, -1.2f, 0.72f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {3, 0.4f, 0.72f, 0.0f},
    {3, -2.0f, 0.0f, 0.0f},
    {3, -1.2f, 0.0f, 0.0f},
    {3, -0.4f, 0.0f, 0.0f},
    {3, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 1006 (index 60): 9 of class 1, 16 of class 3.
// A checkered load: aliens and normals in turn.
const CxStageCarton s_sub006[] = {
    {3, -2.0f, 3.6f, 0.0f},
    {3, -1.2f, 3.6f, 0.0f},
    {3, -0.4f, 3.6f, 0.0f},
    {3, 0.4f, 3.6f, 0.0f},
    {1, -2.0f, 2.88f, 0.0f},
    {3, -1.2f, 2.88f, 0.0f},
    {1, -0.4f, 2.88f, 0.0f},
    {3, 0.4f, 2.88f, 0.0f},
    {3, -2.0f, 2.16f, 0.0f},
    {1, -1.2f, 2.16f, 0.0f},
    {3, -0.4f, 2.16f, 0.0f},
    {1, 0.4f, 2.16f, 0.0f},
    {1, -2.0f, 1.44f, 0.0f},
    {3, -1.2f, 1.44f, 0.0f},
    {1, -0.4f, 1.44f, 0.0f},
    {3, 0.4f, 1.44f, 0.0f},
    {3, 1.79f, 1.16f, 0.0f},
    {3, -2.0f, 0.72f, 0.0f},
    {3, -1.2f, 0.72f, 0.0f},
    {3, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {3, -2.0f, 0.0f, 0.0f},
    {3, -1.2f, 0.0f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 1007 (index 63): 14 of class 1, 6 of class 3.
// Aliens set one by one among the normals, one at the foot of the open end, and two between normals on the cab roof.
const CxStageCarton s_sub007[] = {
    {1, 1.79f, 4.04f, 0.0f},
    {3, 1.79f, 3.32f, 0.0f},
    {1, 1.79f, 2.6f, 0.0f},
    {1, -2.0f, 2.16f, 0.0f},
    {3, -1.2f, 2.16f, 0.0f},
    {1, -0.4f, 2.16f, 0.0f},
    {3, 1.79f, 1.88f, 0.0f},
    {1, -2.0f, 1.44f, 0.0f},
    {1, -1.2f, 1.44f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {1, 0.4f, 1.44f, 0.0f},
    {1, 1.79f, 1.16f, 0.0f},
    {1, -2.0f, 0.72f, 0.0f},
    {1, -1.2f, 0.72f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {3, 0.4f, 0.72f, 0.0f},
    {3, -2.0f, 0.0f, 0.0f},
    {1, -1.2f, 0.0f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 1008 (index 16): 15 of class 1, 10 of class 3.
// Two rows of aliens on a high load, one more on the cab.
const CxStageCarton s_sub008[] = {
    {3, -2.0f, 3.6f, 0.0f},
    {3, -1.2f, 3.6f, 0.0f},
    {3, -0.4f, 3.6f, 0.0f},
    {3, 0.4f, 3.6f, 0.0f},
    {3, -2.0f, 2.88f, 0.0f},
    {3, -1.2f, 2.88f, 0.0f},
    {3, -0.4f, 2.88f, 0.0f},
    {3, 0.4f, 2.88f, 0.0f},
    {3, -2.0f, 2.16f, 0.0f},
    {1, -1.2f, 2.16f, 0.0f},
    {1, -0.4f, 2.16f, 0.0f},
    {1, 0.4f, 2.16f, 0.0f},
    {1, -2.0f, 1.44f, 0.0f},
    {1, -1.2f, 1.44f, 0.0f},
    {1, -0.4f, 1.44f, 0.0f},
    {1, 0.4f, 1.44f, 0.0f},
    {3, 1.79f, 1.16f, 0.0f},
    {1, -2.0f, 0.72f, 0.0f},
    {1, -1.2f, 0.72f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {1, -2.0f, 0.0f, 0.0f},
    {1, -1.2f, 0.0f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 1009 (index 69): 15 of class 1, 10 of class 3.
// A checkered high load, an alien between normals on the cab.
const CxStageCarton s_sub009[] = {
    {1, -2.0f, 3.6f, 0.0f},
    {3, -1.2f, 3.6f, 0.0f},
    {3, -2.0f, 2.88f, 0.0f},
    {1, -1.2f, 2.88f, 0.0f},
    {3, -0.4f, 2.88f, 0.0f},
    {1, 0.4f, 2.88f, 0.0f},
    {1, 1.79f, 2.6f, 0.0f},
    {1, -2.0f, 2.16f, 0.0f},
    {3, -1.2f, 2.16f, 0.0f},
    {1, -0.4f, 2.16f, 0.0f},
    {3, 0.4f, 2.16f, 0.0f},
    {3, 1.79f, 1.88f, 0.0f},
    {3, -2.0f, 1.44f, 0.0f},
    {1, -1.2f, 1.44f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {1, 0.4f, 1.44f, 0.0f},
    {1, 1.79f, 1.16f, 0.0f},
    {1, -2.0f, 0.72f, 0.0f},
    {1, -1.2f, 0.72f, 0.0f},
    {3, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {1, -2.0f, 0.0f, 0.0f},
    {1, -1.2f, 0.0f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {3, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, -0.05f, -1.43f, 2, 12},  // 1000, index 5
    {s_sub001, -0.05f, -1.43f, 2, 16},  // 1001, index 8
    {s_sub002, -0.05f, -1.43f, 7, 24},  // 1002, index 14
    {s_sub003, -0.05f, -1.43f, 7, 28},  // 1003, index 27
    {s_sub004, 0.05f, -1.43f, 2, 26},  // 1004, index 54
    {s_sub005, -0.05f, -1.43f, 8, 20},  // 1005, index 11
    {s_sub006, -0.05f, -1.43f, 16, 38},  // 1006, index 60
    {s_sub007, -0.05f, -1.43f, 16, 36},  // 1007, index 63
    {s_sub008, -0.05f, -1.43f, 4, 24},  // 1008, index 16
    {s_sub009, -0.05f, -1.43f, 12, 48},  // 1009, index 69
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet001 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 10);
