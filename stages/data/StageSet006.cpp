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
// Four aliens on the top board between two normal cartons, over a drawer of aliens: pull it off whole.
const CxStageCarton s_sub001[] = {
    {3, 0.0f, 6.09f, 0.0f},
    {1, -1.6f, 5.37f, 0.0f},
    {3, -0.8f, 5.37f, 0.0f},
    {3, 0.0f, 5.37f, 0.0f},
    {3, 0.8f, 5.37f, 0.0f},
    {1, 1.6f, 5.37f, 0.0f},
    {3, -1.2f, 3.37f, 0.0f},
    {3, -0.4f, 3.37f, 0.0f},
    {3, 0.4f, 3.37f, 0.0f},
    {3, 1.2f, 3.37f, 0.0f},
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
    {1, -1.2f, -0.23f, 0.0f},
    {1, -0.4f, -0.23f, 0.0f},
    {1, 0.4f, -0.23f, 0.0f},
    {1, 1.2f, -0.23f, 0.0f},
    kCartonListEnd,
};

// Stage 6002 (index 41): 12 of class 1, 12 of class 3.
// Three pairs of aliens on the top board between normal cartons, and two at the open end of every drawer: pull each drawer out just far enough.
const CxStageCarton s_sub002[] = {
    {3, -1.6f, 6.09f, 0.0f},
    {3, 0.0f, 6.09f, 0.0f},
    {3, 1.6f, 6.09f, 0.0f},
    {3, -1.6f, 5.37f, 0.0f},
    {1, -0.8f, 5.37f, 0.0f},
    {3, 0.0f, 5.37f, 0.0f},
    {1, 0.8f, 5.37f, 0.0f},
    {3, 1.6f, 5.37f, 0.0f},
    {1, -1.2f, 4.09f, 0.0f},
    {1, -0.4f, 4.09f, 0.0f},
    {1, 0.4f, 4.09f, 0.0f},
    {3, 1.2f, 4.09f, 0.0f},
    {1, -1.2f, 3.37f, 0.0f},
    {1, -0.4f, 3.37f, 0.0f},
    {1, 0.4f, 3.37f, 0.0f},
    {3, 1.2f, 3.37f, 0.0f},
    {3, 1.2f, 2.29f, 0.0f},
    {1, -1.2f, 1.57f, 0.0f},
    {1, -0.4f, 1.57f, 0.0f},
    {3, 1.2f, 1.57f, 0.0f},
    {3, 1.2f, 0.49f, 0.0f},
    {1, -1.2f, -0.23f, 0.0f},
    {1, -0.4f, -0.23f, 0.0f},
    {3, 1.2f, -0.23f, 0.0f},
    kCartonListEnd,
};

// Stage 6003 (index 49): 18 of class 1, 6 of class 3.
// Two aliens on the top board between normal cartons and one or two at the open end of every drawer: pull each drawer out just far enough.
const CxStageCarton s_sub003[] = {
    {1, -1.6f, 5.37f, 0.0f},
    {3, -0.8f, 5.37f, 0.0f},
    {1, 0.0f, 5.37f, 0.0f},
    {3, 0.8f, 5.37f, 0.0f},
    {1, 1.6f, 5.37f, 0.0f},
    {1, -1.2f, 4.09f, 0.0f},
    {1, -0.4f, 4.09f, 0.0f},
    {1, 0.4f, 4.09f, 0.0f},
    {3, 1.2f, 4.09f, 0.0f},
    {1, -1.2f, 3.37f, 0.0f},
    {1, -0.4f, 3.37f, 0.0f},
    {1, 0.4f, 3.37f, 0.0f},
    {3, 1.2f, 3.37f, 0.0f},
    {1, -1.2f, 1.57f, 0.0f},
    {1, -0.4f, 1.57f, 0.0f},
    {1, 0.4f, 1.57f, 0.0f},
    {3, 1.2f, 1.57f, 0.0f},
    {1, -1.2f, 0.49f, 0.0f},
    {1, -0.4f, 0.49f, 0.0f},
    {1, 0.4f, 0.49f, 0.0f},
    {1, -1.2f, -0.23f, 0.0f},
    {1, -0.4f, -0.23f, 0.0f},
    {1, 0.4f, -0.23f, 0.0f},
    {3, 1.2f, -0.23f, 0.0f},
    kCartonListEnd,
};

// Stage 6004 (index 34): 1 of class 1, 23 of class 3.
// A row of aliens on the top board and two drawers of aliens over a normal carton in the bottom drawer: pull the upper drawers off, then lift the last two aliens out.
const CxStageCarton s_sub004[] = {
    {3, -1.6f, 5.37f, 0.0f},
    {3, -0.8f, 5.37f, 0.0f},
    {3, 0.0f, 5.37f, 0.0f},
    {3, 0.8f, 5.37f, 0.0f},
    {3, 1.6f, 5.37f, 0.0f},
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
    {1, -1.2f, -0.23f, 0.0f},
    {3, 0.4f, -0.23f, 0.0f},
    {3, 1.2f, -0.23f, 0.0f},
    kCartonListEnd,
};

// Stage 6005 (index 44): 21 of class 1, 3 of class 3.
// Three aliens on the top board among three normal cartons; every drawer holds normal cartons.
const CxStageCarton s_sub005[] = {
    {3, -0.8f, 6.09f, 0.0f},
    {1, -1.6f, 5.37f, 0.0f},
    {3, -0.8f, 5.37f, 0.0f},
    {1, 0.0f, 5.37f, 0.0f},
    {3, 0.8f, 5.37f, 0.0f},
    {1, 1.6f, 5.37f, 0.0f},
    {1, -1.2f, 3.37f, 0.0f},
    {1, -0.4f, 3.37f, 0.0f},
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
    {1, -1.2f, -0.23f, 0.0f},
    {1, -0.4f, -0.23f, 0.0f},
    {1, 0.4f, -0.23f, 0.0f},
    {1, 1.2f, -0.23f, 0.0f},
    kCartonListEnd,
};

// Stage 6006 (index 37): 21 of class 1, 3 of class 3.
// Three aliens on the top board between two normal cartons, over a big drawer of normal cartons.
const CxStageCarton s_sub006[] = {
    {3, -1.6f, 5.57f, 0.0f},
    {1, -0.8f, 5.57f, 0.0f},
    {3, 0.0f, 5.57f, 0.0f},
    {1, 0.8f, 5.57f, 0.0f},
    {3, 1.6f, 5.57f, 0.0f},
    {1, -1.2f, 2.88f, 0.0f},
    {1, -0.4f, 2.88f, 0.0f},
    {1, 0.4f, 2.88f, 0.0f},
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
    {1, 0.4f, 0.72f, 0.0f},
    {1, 1.2f, 0.72f, 0.0f},
    {1, -1.2f, 0.0f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    {1, 1.2f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 6007 (index 28): 12 of class 1, 12 of class 3.
// Two rows of aliens on the top board and two aliens at the open end of the big drawer, on its normal cartons: pull the drawer out just far enough to lift them.
const CxStageCarton s_sub007[] = {
    {3, -1.6f, 6.29f, 0.0f},
    {3, -0.8f, 6.29f, 0.0f},
    {3, 0.0f, 6.29f, 0.0f},
    {3, 0.8f, 6.29f, 0.0f},
    {3, 1.6f, 6.29f, 0.0f},
    {3, -1.6f, 5.57f, 0.0f},
    {3, -0.8f, 5.57f, 0.0f},
    {3, 0.0f, 5.57f, 0.0f},
    {3, 0.8f, 5.57f, 0.0f},
    {3, 1.6f, 5.57f, 0.0f},
    {3, 1.2f, 2.88f, 0.0f},
    {3, 1.2f, 2.16f, 0.0f},
    {1, -1.2f, 1.44f, 0.0f},
    {1, -0.4f, 1.44f, 0.0f},
    {1, 0.4f, 1.44f, 0.0f},
    {1, 1.2f, 1.44f, 0.0f},
    {1, -1.2f, 0.72f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {1, 1.2f, 0.72f, 0.0f},
    {1, -1.2f, 0.0f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    {1, 1.2f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 6008 (index 52): 19 of class 1, 5 of class 3.
// Five aliens on the top board, on and between three normal cartons, over a big drawer of normal cartons.
const CxStageCarton s_sub008[] = {
    {3, -1.6f, 6.29f, 0.0f},
    {3, 0.0f, 6.29f, 0.0f},
    {3, 1.6f, 6.29f, 0.0f},
    {1, -1.6f, 5.57f, 0.0f},
    {3, -0.8f, 5.57f, 0.0f},
    {1, 0.0f, 5.57f, 0.0f},
    {3, 0.8f, 5.57f, 0.0f},
    {1, 1.6f, 5.57f, 0.0f},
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
    {1, 0.4f, 0.72f, 0.0f},
    {1, 1.2f, 0.72f, 0.0f},
    {1, -1.2f, 0.0f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    {1, 1.2f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 6009 (index 19): 13 of class 1, 11 of class 3.
// Aliens on and between normal cartons on the top board, and a column of aliens at the open end of the big drawer beside its normal cartons.
const CxStageCarton s_sub009[] = {
    {3, -1.6f, 6.29f, 0.0f},
    {3, 0.0f, 6.29f, 0.0f},
    {3, 1.6f, 6.29f, 0.0f},
    {1, -1.6f, 5.57f, 0.0f},
    {3, -0.8f, 5.57f, 0.0f},
    {1, 0.0f, 5.57f, 0.0f},
    {3, 0.8f, 5.57f, 0.0f},
    {1, 1.6f, 5.57f, 0.0f},
    {3, 1.2f, 3.6f, 0.0f},
    {3, 1.2f, 2.88f, 0.0f},
    {1, -1.2f, 2.16f, 0.0f},
    {3, 1.2f, 2.16f, 0.0f},
    {1, -1.2f, 1.44f, 0.0f},
    {1, -0.4f, 1.44f, 0.0f},
    {1, 0.4f, 1.44f, 0.0f},
    {3, 1.2f, 1.44f, 0.0f},
    {1, -1.2f, 0.72f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {3, 1.2f, 0.72f, 0.0f},
    {1, -1.2f, 0.0f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    {3, 1.2f, 0.0f, 0.0f},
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
