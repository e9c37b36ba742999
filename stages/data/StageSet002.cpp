// Set 2 (roof): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 2000 (index 15): 1 of class 1, 6 of class 3.
// A card house of aliens on one normal carton: pull a low card and the house slides off.
const CxStageCarton s_sub000[] = {
    {3, 0.0f, 2.88f, 0.0f},
    {3, -0.4f, 2.16f, 0.0f},
    {3, 0.4f, 2.16f, 0.0f},
    {3, 0.0f, 1.44f, 0.0f},
    {3, -0.4f, 0.72f, 0.0f},
    {3, 0.4f, 0.72f, 0.0f},
    {1, 0.0f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 2001 (index 29): 4 of class 1, 3 of class 3.
// Three aliens capping a block of normals.
const CxStageCarton s_sub001[] = {
    {3, 0.0f, 2.16f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {3, 0.4f, 1.44f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 2002 (index 36): 6 of class 1, 2 of class 3.
// Two aliens stacked on a block of normals: take the lower one and the upper drops in place.
const CxStageCarton s_sub002[] = {
    {3, 0.0f, 2.88f, 0.0f},
    {3, 0.0f, 2.16f, 0.0f},
    {1, -0.4f, 1.44f, 0.0f},
    {1, 0.4f, 1.44f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 2003 (index 31): 3 of class 1, 9 of class 3.
// Two brick towers of aliens, one on the other, a normal set in the upper one: take the upper tower first.
const CxStageCarton s_sub003[] = {
    {3, 0.0f, 3.6f, 0.0f},
    {3, -0.4f, 2.88f, 0.0f},
    {3, 0.4f, 2.88f, 0.0f},
    {1, -0.4f, 2.16f, 0.0f},
    {3, 0.4f, 2.16f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {3, 0.4f, 1.44f, 0.0f},
    {3, -0.8f, 0.72f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {3, 0.8f, 0.72f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 2004 (index 46): 1 of class 1, 12 of class 3.
// A brick tower of aliens on one normal carton: one pull at its foot brings it all down.
const CxStageCarton s_sub004[] = {
    {3, -0.4f, 3.6f, 0.0f},
    {3, 0.4f, 3.6f, 0.0f},
    {3, -0.8f, 2.88f, 0.0f},
    {3, 0.0f, 2.88f, 0.0f},
    {3, 0.8f, 2.88f, 0.0f},
    {3, -0.4f, 2.16f, 0.0f},
    {3, 0.4f, 2.16f, 0.0f},
    {3, -0.8f, 1.44f, 0.0f},
    {3, 0.0f, 1.44f, 0.0f},
    {3, 0.8f, 1.44f, 0.0f},
    {3, -0.4f, 0.72f, 0.0f},
    {3, 0.4f, 0.72f, 0.0f},
    {1, 0.0f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 2005 (index 17): 4 of class 1, 4 of class 3.
// A column pair, aliens on normals.
const CxStageCarton s_sub005[] = {
    {3, -0.4f, 2.16f, 0.0f},
    {3, 0.4f, 2.16f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {3, 0.4f, 1.44f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 2006 (index 73): 5 of class 1, 4 of class 3.
// A column of aliens and normals in turn on a pair of normals: pull each alien out so that the normal above it drops into its place.
const CxStageCarton s_sub006[] = {
    {3, 0.0f, 5.04f, 0.0f},
    {1, 0.0f, 4.32f, 0.0f},
    {3, 0.0f, 3.6f, 0.0f},
    {1, 0.0f, 2.88f, 0.0f},
    {3, 0.0f, 2.16f, 0.0f},
    {1, 0.0f, 1.44f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 2007 (index 48): 11 of class 1, 12 of class 3.
// A bonded heap: alien wings hang on a spine of normals that stands once they are gone.
const CxStageCarton s_sub007[] = {
    {3, -0.4f, 5.04f, 0.0f},
    {3, 0.4f, 5.04f, 0.0f},
    {3, -0.4f, 4.32f, 0.0f},
    {3, 0.4f, 4.32f, 0.0f},
    {3, -0.8f, 3.6f, 0.0f},
    {1, 0.0f, 3.6f, 0.0f},
    {3, 0.8f, 3.6f, 0.0f},
    {3, -1.2f, 2.88f, 0.0f},
    {1, -0.4f, 2.88f, 0.0f},
    {1, 0.4f, 2.88f, 0.0f},
    {3, 1.2f, 2.88f, 0.0f},
    {3, -0.8f, 2.16f, 0.0f},
    {1, 0.0f, 2.16f, 0.0f},
    {3, 0.8f, 2.16f, 0.0f},
    {3, -1.2f, 1.44f, 0.0f},
    {1, -0.4f, 1.44f, 0.0f},
    {1, 0.4f, 1.44f, 0.0f},
    {3, 1.2f, 1.44f, 0.0f},
    {1, -0.8f, 0.72f, 0.0f},
    {1, 0.0f, 0.72f, 0.0f},
    {1, 0.8f, 0.72f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 2008 (index 55): 4 of class 1, 19 of class 3.
// A bonded heap of aliens on a block of normals: pull the right keys and whole wings slide off.
const CxStageCarton s_sub008[] = {
    {3, -0.4f, 5.04f, 0.0f},
    {3, 0.4f, 5.04f, 0.0f},
    {3, -0.8f, 4.32f, 0.0f},
    {3, 0.0f, 4.32f, 0.0f},
    {3, 0.8f, 4.32f, 0.0f},
    {3, -1.2f, 3.6f, 0.0f},
    {3, -0.4f, 3.6f, 0.0f},
    {3, 0.4f, 3.6f, 0.0f},
    {3, 1.2f, 3.6f, 0.0f},
    {3, -0.8f, 2.88f, 0.0f},
    {3, 0.0f, 2.88f, 0.0f},
    {3, 0.8f, 2.88f, 0.0f},
    {3, -1.2f, 2.16f, 0.0f},
    {3, -0.4f, 2.16f, 0.0f},
    {3, 0.4f, 2.16f, 0.0f},
    {3, 1.2f, 2.16f, 0.0f},
    {3, -0.8f, 1.44f, 0.0f},
    {3, 0.0f, 1.44f, 0.0f},
    {3, 0.8f, 1.44f, 0.0f},
    {1, -0.4f, 0.72f, 0.0f},
    {1, 0.4f, 0.72f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
    {1, 0.4f, 0.0f, 0.0f},
    kCartonListEnd,
};

// Stage 2009 (index 38): 1 of class 1, 22 of class 3.
// A bonded heap of aliens beside one normal: pull the ridge alien and it all slides off.
const CxStageCarton s_sub009[] = {
    {3, -0.4f, 5.04f, 0.0f},
    {3, 0.4f, 5.04f, 0.0f},
    {3, -0.4f, 4.32f, 0.0f},
    {3, 0.4f, 4.32f, 0.0f},
    {3, -0.8f, 3.6f, 0.0f},
    {3, 0.0f, 3.6f, 0.0f},
    {3, 0.8f, 3.6f, 0.0f},
    {3, -1.2f, 2.88f, 0.0f},
    {3, -0.4f, 2.88f, 0.0f},
    {3, 0.4f, 2.88f, 0.0f},
    {3, 1.2f, 2.88f, 0.0f},
    {3, -0.8f, 2.16f, 0.0f},
    {3, 0.0f, 2.16f, 0.0f},
    {3, 0.8f, 2.16f, 0.0f},
    {3, -1.2f, 1.44f, 0.0f},
    {3, -0.4f, 1.44f, 0.0f},
    {3, 0.4f, 1.44f, 0.0f},
    {3, 1.2f, 1.44f, 0.0f},
    {3, -0.8f, 0.72f, 0.0f},
    {3, 0.0f, 0.72f, 0.0f},
    {3, 0.8f, 0.72f, 0.0f},
    {1, -0.4f, 0.0f, 0.0f},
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
