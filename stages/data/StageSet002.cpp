// Set 2 (roof): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 2000 (index 15): 1 of class 1, 6 of class 3.
// Aliens high and together, to be swept off in few throws (0 of 6 under a normal carton).
const CxStageCarton s_sub000[] = {
    {3, -0.4f, 2.16f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {3, 0.4f, 1.44f, 0.0f},
    {3, -0.4f, 0.72f, 0.0f},
    {3, 0.4f, 0.72f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {3, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 2001 (index 29): 4 of class 1, 3 of class 3.
// Aliens mixed through the heap (3 of 3 under a normal carton).
const CxStageCarton s_sub001[] = {
    {1, 0.0f, 4.32f, 0.0f},
    {1, 0.0f, 3.6f, 0.0f},
    {1, 0.0f, 2.88f, 0.0f},
    {3, 0.0f, 2.16f, 0.0f},
    {1, 0.0f, 1.44f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {3, 0.0f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 2002 (index 36): 6 of class 1, 2 of class 3.
// Aliens buried under normal cartons (2 of 2 under a normal carton).
const CxStageCarton s_sub002[] = {
    {1, -0.4f, 2.16f, 0.0f},
    {1, 0.4f, 2.16f, 0.0f},
    {1, -0.4f, 1.44f, 0.0f},
    {1, 0.4f, 1.44f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {3, -0.4f, 0.0f, 0.0f},
    {3, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 2003 (index 31): 3 of class 1, 9 of class 3.
// Aliens mixed through the heap (0 of 9 under a normal carton).
const CxStageCarton s_sub003[] = {
    {3, -0.4f, 3.6f, 0.0f},
    {3, 0.4f, 3.6f, 0.0f},
    {3, -0.4f, 2.88f, 0.0f},
    {3, 0.4f, 2.88f, 0.0f},
    {3, -0.4f, 2.16f, 0.0f},
    {3, 0.4f, 2.16f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {3, 0.4f, 1.44f, 0.0f},
    {3, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 2004 (index 46): 1 of class 1, 12 of class 3.
// Aliens high and together, to be swept off in few throws (1 of 12 under a normal carton).
const CxStageCarton s_sub004[] = {
    {3, -0.4f, 4.32f, 0.0f},
    {3, -0.4f, 3.6f, 0.0f},
    {3, 0.4f, 3.6f, 0.0f},
    {3, -0.4f, 2.88f, 0.0f},
    {3, 0.4f, 2.88f, 0.0f},
    {3, -0.4f, 2.16f, 0.0f},
    {3, 0.4f, 2.16f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {3, 0.4f, 1.44f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {3, 0.4f, 0.72f, 0.0f},
    {3, -0.4f, 0.0f, 0.0f},
    {3, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 2005 (index 17): 4 of class 1, 4 of class 3.
// Aliens mixed through the heap (4 of 4 under a normal carton).
const CxStageCarton s_sub005[] = {
    {1, -0.4f, 2.16f, 0.0f},
    {1, 0.4f, 2.16f, 0.0f},
    {1, -0.4f, 1.44f, 0.0f},
    {1, 0.4f, 1.44f, 0.0f},
    {3, -0.4f, 0.72f, 0.0f},
    {3, 0.4f, 0.72f, 0.0f},
    {3, -0.4f, 0.0f, 0.0f},
    {3, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 2006 (index 73): 5 of class 1, 4 of class 3.
// Aliens buried under normal cartons (4 of 4 under a normal carton).
const CxStageCarton s_sub006[] = {
    {1, -0.4f, 2.88f, 0.0f},
    {1, -0.4f, 2.16f, 0.0f},
    {1, 0.4f, 2.16f, 0.0f},
    {1, -0.4f, 1.44f, 0.0f},
    {1, 0.4f, 1.44f, 0.0f},
    {3, -0.4f, 0.72f, 0.0f},
    {3, 0.4f, 0.72f, 0.0f},
    {3, -0.4f, 0.0f, 0.0f},
    {3, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 2007 (index 48): 11 of class 1, 12 of class 3.
// Aliens mixed through the heap (5 of 12 under a normal carton).
const CxStageCarton s_sub007[] = {
    {3, -0.4f, 7.92f, 0.0f},
    {3, -0.4f, 7.2f, 0.0f},
    {3, 0.4f, 7.2f, 0.0f},
    {3, -0.4f, 6.48f, 0.0f},
    {3, 0.4f, 6.48f, 0.0f},
    {3, -0.4f, 5.76f, 0.0f},
    {3, 0.4f, 5.76f, 0.0f},
    {1, -0.4f, 5.04f, 0.0f},
    {1, 0.4f, 5.04f, 0.0f},
    {1, -0.4f, 4.32f, 0.0f},
    {1, 0.4f, 4.32f, 0.0f},
    {3, -0.4f, 3.6f, 0.0f},
    {1, 0.4f, 3.6f, 0.0f},
    {1, -0.4f, 2.88f, 0.0f},
    {1, 0.4f, 2.88f, 0.0f},
    {3, -0.4f, 2.16f, 0.0f},
    {3, 0.4f, 2.16f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {1, 0.4f, 1.44f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {3, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 2008 (index 55): 4 of class 1, 19 of class 3.
// Aliens mixed through the heap (5 of 19 under a normal carton).
const CxStageCarton s_sub008[] = {
    {3, -0.4f, 7.92f, 0.0f},
    {3, -0.4f, 7.2f, 0.0f},
    {3, 0.4f, 7.2f, 0.0f},
    {3, -0.4f, 6.48f, 0.0f},
    {3, 0.4f, 6.48f, 0.0f},
    {3, -0.4f, 5.76f, 0.0f},
    {3, 0.4f, 5.76f, 0.0f},
    {3, -0.4f, 5.04f, 0.0f},
    {1, 0.4f, 5.04f, 0.0f},
    {3, -0.4f, 4.32f, 0.0f},
    {3, 0.4f, 4.32f, 0.0f},
    {3, -0.4f, 3.6f, 0.0f},
    {1, 0.4f, 3.6f, 0.0f},
    {3, -0.4f, 2.88f, 0.0f},
    {3, 0.4f, 2.88f, 0.0f},
    {3, -0.4f, 2.16f, 0.0f},
    {3, 0.4f, 2.16f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {3, 0.4f, 1.44f, 0.0f},
    {3, -0.4f, 0.72f, 0.0f},
    {3, 0.4f, 0.72f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 2009 (index 38): 1 of class 1, 22 of class 3.
// Aliens high and together, to be swept off in few throws (1 of 22 under a normal carton).
const CxStageCarton s_sub009[] = {
    {3, -0.4f, 7.92f, 0.0f},
    {3, -0.4f, 7.2f, 0.0f},
    {3, 0.4f, 7.2f, 0.0f},
    {3, -0.4f, 6.48f, 0.0f},
    {3, 0.4f, 6.48f, 0.0f},
    {3, -0.4f, 5.76f, 0.0f},
    {3, 0.4f, 5.76f, 0.0f},
    {3, -0.4f, 5.04f, 0.0f},
    {3, 0.4f, 5.04f, 0.0f},
    {3, -0.4f, 4.32f, 0.0f},
    {3, 0.4f, 4.32f, 0.0f},
    {3, -0.4f, 3.6f, 0.0f},
    {3, 0.4f, 3.6f, 0.0f},
    {3, -0.4f, 2.88f, 0.0f},
    {3, 0.4f, 2.88f, 0.0f},
    {3, -0.4f, 2.16f, 0.0f},
    {3, 0.4f, 2.16f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {3, 0.4f, 1.44f, 0.0f},
    {3, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {3, -0.4f, 0.0f, 0.0f},
    {3, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, 0.0f, -1.46f, 1, 24},  // 2000, index 15
    {s_sub001, 0.0f, -1.46f, 3, 28},  // 2001, index 29
    {s_sub002, 0.0f, -1.46f, 2, 30},  // 2002, index 36
    {s_sub003, 0.0f, -1.46f, 4, 28},  // 2003, index 31
    {s_sub004, 0.0f, -1.46f, 1, 32},  // 2004, index 46
    {s_sub005, 0.0f, -1.46f, 4, 24},  // 2005, index 17
    {s_sub006, 0.0f, -1.46f, 6, 60},  // 2006, index 73
    {s_sub007, 0.0f, -1.46f, 8, 32},  // 2007, index 48
    {s_sub008, 0.0f, -1.46f, 7, 36},  // 2008, index 55
    {s_sub009, 0.0f, -1.46f, 2, 30},  // 2009, index 38
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet002 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 10);
