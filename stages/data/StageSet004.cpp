// Set 4 (pot): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 4000 (index 10): 10 of class 1, 6 of class 3.
// Aliens on the lid between two normals that ride on it.
const CxStageCarton s_sub000[] = {
    {3, -1.2f, 5.34f, 0.0f},
    {3, 1.2f, 5.34f, 0.0f},
    {3, -2.0f, 4.62f, 0.0f},
    {1, -1.2f, 4.62f, 0.0f},
    {3, -0.4f, 4.62f, 0.0f},
    {3, 0.4f, 4.62f, 0.0f},
    {1, 1.2f, 4.62f, 0.0f},
    {3, 2.0f, 4.62f, 0.0f},
    {1, -1.6f, 0.72f, 0.0f},
    {1, 0.0f, 0.72f, 0.0f},
    {1, 1.6f, 0.72f, 0.0f},
    {1, -1.6f, 0.0f, 0.0f},
    {1, -0.8f, 0.0f, 0.0f},
    {1, 0.0f, 0.0f, 0.0f},
    {1, 0.8f, 0.0f, 0.0f},
    {1, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 4001 (index 13): 5 of class 1, 20 of class 3.
// Aliens on the lid and stacked in the pot at its free end.
const CxStageCarton s_sub001[] = {
    {3, -1.6f, 5.34f, 0.0f},
    {3, -0.8f, 5.34f, 0.0f},
    {3, 0.0f, 5.34f, 0.0f},
    {3, 0.8f, 5.34f, 0.0f},
    {3, 1.6f, 5.34f, 0.0f},
    {3, -2.0f, 4.62f, 0.0f},
    {3, -1.2f, 4.62f, 0.0f},
    {3, -0.4f, 4.62f, 0.0f},
    {3, 0.4f, 4.62f, 0.0f},
    {3, 1.2f, 4.62f, 0.0f},
    {3, 2.0f, 4.62f, 0.0f},
    {3, 0.0f, 2.16f, 0.0f},
    {3, 0.8f, 2.16f, 0.0f},
    {3, 1.6f, 2.16f, 0.0f},
    {3, 0.0f, 1.44f, 0.0f},
    {3, 0.8f, 1.44f, 0.0f},
    {3, 1.6f, 1.44f, 0.0f},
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

// Stage 4002 (index 62): 20 of class 1, 5 of class 3.
// Aliens shut in among the load, towards the free end of the lid.
const CxStageCarton s_sub002[] = {
    {1, -1.6f, 2.88f, 0.0f},
    {1, -0.8f, 2.88f, 0.0f},
    {1, 0.0f, 2.88f, 0.0f},
    {3, 0.8f, 2.88f, 0.0f},
    {3, 1.6f, 2.88f, 0.0f},
    {1, -1.6f, 2.16f, 0.0f},
    {1, -0.8f, 2.16f, 0.0f},
    {3, 0.0f, 2.16f, 0.0f},
    {3, 0.8f, 2.16f, 0.0f},
    {3, 1.6f, 2.16f, 0.0f},
    {1, -1.6f, 1.44f, 0.0f},
    {1, -0.8f, 1.44f, 0.0f},
    {1, 0.0f, 1.44f, 0.0f},
    {1, 0.8f, 1.44f, 0.0f},
    {1, 1.6f, 1.44f, 0.0f},
    {1, -1.6f, 0.72f, 0.0f},
    {1, -0.8f, 0.72f, 0.0f},
    {1, 0.0f, 0.72f, 0.0f},
    {1, 0.8f, 0.72f, 0.0f},
    {1, 1.6f, 0.72f, 0.0f},
    {1, -1.6f, 0.0f, 0.0f},
    {1, -0.8f, 0.0f, 0.0f},
    {1, 0.0f, 0.0f, 0.0f},
    {1, 0.8f, 0.0f, 0.0f},
    {1, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 4003 (index 68): 22 of class 1, 2 of class 3.
// Two aliens shut in at the free end of the lid, one of them on a normal.
const CxStageCarton s_sub003[] = {
    {1, -1.6f, 2.88f, 0.0f},
    {1, -0.8f, 2.88f, 0.0f},
    {1, 0.0f, 2.88f, 0.0f},
    {3, 0.8f, 2.88f, 0.0f},
    {1, -1.6f, 2.16f, 0.0f},
    {1, -0.8f, 2.16f, 0.0f},
    {1, 0.0f, 2.16f, 0.0f},
    {1, 0.8f, 2.16f, 0.0f},
    {3, 1.6f, 2.16f, 0.0f},
    {1, -1.6f, 1.44f, 0.0f},
    {1, -0.8f, 1.44f, 0.0f},
    {1, 0.0f, 1.44f, 0.0f},
    {1, 0.8f, 1.44f, 0.0f},
    {1, 1.6f, 1.44f, 0.0f},
    {1, -1.6f, 0.72f, 0.0f},
    {1, -0.8f, 0.72f, 0.0f},
    {1, 0.0f, 0.72f, 0.0f},
    {1, 0.8f, 0.72f, 0.0f},
    {1, 1.6f, 0.72f, 0.0f},
    {1, -1.6f, 0.0f, 0.0f},
    {1, -0.8f, 0.0f, 0.0f},
    {1, 0.0f, 0.0f, 0.0f},
    {1, 0.8f, 0.0f, 0.0f},
    {1, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 4004 (index 71): 25 of class 1, 4 of class 3.
// A brimful pot: four aliens shut in among the load at the free end of the lid.
const CxStageCarton s_sub004[] = {
    {1, -1.6f, 3.6f, 0.0f},
    {1, -0.8f, 3.6f, 0.0f},
    {1, 0.0f, 3.6f, 0.0f},
    {1, 0.8f, 3.6f, 0.0f},
    {1, -1.6f, 2.88f, 0.0f},
    {1, -0.8f, 2.88f, 0.0f},
    {1, 0.0f, 2.88f, 0.0f},
    {1, 0.8f, 2.88f, 0.0f},
    {3, 1.6f, 2.88f, 0.0f},
    {1, -1.6f, 2.16f, 0.0f},
    {1, -0.8f, 2.16f, 0.0f},
    {1, 0.0f, 2.16f, 0.0f},
    {3, 0.8f, 2.16f, 0.0f},
    {3, 1.6f, 2.16f, 0.0f},
    {1, -1.6f, 1.44f, 0.0f},
    {1, -0.8f, 1.44f, 0.0f},
    {1, 0.0f, 1.44f, 0.0f},
    {1, 0.8f, 1.44f, 0.0f},
    {3, 1.6f, 1.44f, 0.0f},
    {1, -1.6f, 0.72f, 0.0f},
    {1, -0.8f, 0.72f, 0.0f},
    {1, 0.0f, 0.72f, 0.0f},
    {1, 0.8f, 0.72f, 0.0f},
    {1, 1.6f, 0.72f, 0.0f},
    {1, -1.6f, 0.0f, 0.0f},
    {1, -0.8f, 0.0f, 0.0f},
    {1, 0.0f, 0.0f, 0.0f},
    {1, 0.8f, 0.0f, 0.0f},
    {1, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 4005 (index 21): 1 of class 1, 10 of class 3.
// Three alien towers on the lid, one normal in the pot.
const CxStageCarton s_sub005[] = {
    {3, 0.0f, 6.78f, 0.0f},
    {3, -1.6f, 6.06f, 0.0f},
    {3, 0.0f, 6.06f, 0.0f},
    {3, 1.6f, 6.06f, 0.0f},
    {3, -1.6f, 5.34f, 0.0f},
    {3, 0.0f, 5.34f, 0.0f},
    {3, 1.6f, 5.34f, 0.0f},
    {3, -1.6f, 4.62f, 0.0f},
    {3, 0.0f, 4.62f, 0.0f},
    {3, 1.6f, 4.62f, 0.0f},
    {1, 0.0f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 4006 (index 42): 3 of class 1, 3 of class 3.
// The pot stands empty: aliens between and on normals on its lid, to be lifted off one by one.
const CxStageCarton s_sub006[] = {
    {3, 0.0f, 5.34f, 0.0f},
    {1, -1.6f, 4.62f, 0.0f},
    {3, -0.8f, 4.62f, 0.0f},
    {1, 0.0f, 4.62f, 0.0f},
    {3, 0.8f, 4.62f, 0.0f},
    {1, 1.6f, 4.62f, 0.0f},
    kCartonListEnd,
};

// Stage 4007 (index 66): 5 of class 1, 17 of class 3.
// Aliens in a brick heap on the lid and in the pot at its free end.
const CxStageCarton s_sub007[] = {
    {3, -1.6f, 5.34f, 0.0f},
    {3, -0.8f, 5.34f, 0.0f},
    {3, 0.0f, 5.34f, 0.0f},
    {3, 0.8f, 5.34f, 0.0f},
    {3, 1.6f, 5.34f, 0.0f},
    {3, -2.0f, 4.62f, 0.0f},
    {3, -1.2f, 4.62f, 0.0f},
    {3, -0.4f, 4.62f, 0.0f},
    {3, 0.4f, 4.62f, 0.0f},
    {3, 1.2f, 4.62f, 0.0f},
    {3, 2.0f, 4.62f, 0.0f},
    {3, 0.0f, 1.44f, 0.0f},
    {3, 0.8f, 1.44f, 0.0f},
    {3, 1.6f, 1.44f, 0.0f},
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

// Stage 4008 (index 23): 4 of class 1, 11 of class 3.
// Aliens on the lid and three shut in at its free end.
const CxStageCarton s_sub008[] = {
    {3, -1.2f, 5.34f, 0.0f},
    {3, 1.2f, 5.34f, 0.0f},
    {3, -2.0f, 4.62f, 0.0f},
    {3, -1.2f, 4.62f, 0.0f},
    {3, -0.4f, 4.62f, 0.0f},
    {3, 0.4f, 4.62f, 0.0f},
    {3, 1.2f, 4.62f, 0.0f},
    {3, 2.0f, 4.62f, 0.0f},
    {3, 0.8f, 0.72f, 0.0f},
    {3, 1.6f, 0.72f, 0.0f},
    {1, -1.6f, 0.0f, 0.0f},
    {1, -0.8f, 0.0f, 0.0f},
    {1, 0.0f, 0.0f, 0.0f},
    {1, 0.8f, 0.0f, 0.0f},
    {3, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 4009 (index 65): 10 of class 1, 3 of class 3.
// Three aliens shut in on the load, towards the free end of the lid.
const CxStageCarton s_sub009[] = {
    {3, 0.0f, 1.44f, 0.0f},
    {3, 0.8f, 1.44f, 0.0f},
    {3, 1.6f, 1.44f, 0.0f},
    {1, -1.6f, 0.72f, 0.0f},
    {1, -0.8f, 0.72f, 0.0f},
    {1, 0.0f, 0.72f, 0.0f},
    {1, 0.8f, 0.72f, 0.0f},
    {1, 1.6f, 0.72f, 0.0f},
    {1, -1.6f, 0.0f, 0.0f},
    {1, -0.8f, 0.0f, 0.0f},
    {1, 0.0f, 0.0f, 0.0f},
    {1, 0.8f, 0.0f, 0.0f},
    {1, 1.6f, 0.0f, 0.0f},
    kCartonListEnd,
};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, 0.0f, -3.4f, 6, 16},  // 4000, index 10
    {s_sub001, 0.0f, -3.4f, 20, 22},  // 4001, index 13
    {s_sub002, 0.0f, -3.4f, 30, 42},  // 4002, index 62
    {s_sub003, 0.0f, -3.4f, 30, 50},  // 4003, index 68
    {s_sub004, 0.0f, -3.4f, 42, 58},  // 4004, index 71
    {s_sub005, 0.0f, -3.4f, 10, 26},  // 4005, index 21
    {s_sub006, 0.0f, -3.4f, 3, 30},  // 4006, index 42
    {s_sub007, 0.0f, -3.4f, 22, 48},  // 4007, index 66
    {s_sub008, 0.0f, -3.4f, 8, 26},  // 4008, index 23
    {s_sub009, 0.0f, -3.4f, 3, 44},  // 4009, index 65
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet004 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 10);
