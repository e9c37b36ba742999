// Set 12 (seesaw): the carton lists and the metadata table, by sub-index.
#include "stages/data/StageTables.h"

namespace {

using stagedata::kCartonListEnd;

// Stage 12000 (index 117): 5 of class 1, 20 of class 3.
// A tower of aliens at the seesaw's low end, normal cartons at the high end.
const CxStageCarton s_sub000[] = {
    {3, 1.3205f, 4.1903f, -7.0f},
    {3, 2.1145f, 4.0928f, -7.0f},
    {3, 1.2328f, 3.4757f, -7.0f},
    {3, 2.0268f, 3.3782f, -7.0f},
    {3, 1.145f, 2.761f, -7.0f},
    {3, 1.9391f, 2.6635f, -7.0f},
    {3, 2.7331f, 2.566f, -7.0f},
    {3, 1.0573f, 2.0464f, -7.0f},
    {3, 1.8513f, 1.9489f, -7.0f},
    {3, 2.6453f, 1.8514f, -7.0f},
    {3, 0.9695f, 1.3318f, -7.0f},
    {3, 1.7636f, 1.2343f, -7.0f},
    {3, 2.5576f, 1.1368f, -7.0f},
    {1, -2.2944f, 1.0071f, -7.0f},
    {1, -1.5003f, 0.9096f, -7.0f},
    {3, 0.8818f, 0.6171f, -7.0f},
    {3, 1.6758f, 0.5196f, -7.0f},
    {3, 2.4699f, 0.4221f, -7.0f},
    {1, -2.3821f, 0.2925f, -7.0f},
    {1, -1.5881f, 0.195f, -7.0f},
    {1, -0.794f, 0.0975f, -7.0f},
    {3, 0.0f, 0.0f, -7.0f},
    {3, 0.794f, -0.0975f, -7.0f},
    {3, 1.5881f, -0.195f, -7.0f},
    {3, 2.3821f, -0.2925f, -7.0f},
    kCartonListEnd,
};

// Stage 12001 (index 120): 10 of class 1, 2 of class 3.
// Aliens mixed through the heap (0 of 2 under a normal carton).
const CxStageCarton s_sub001[] = {
    {1, -0.1755f, 1.4293f, 7.0f},
    {1, -1.6758f, 0.5196f, 7.0f},
    {1, -0.8818f, 0.6171f, 7.0f},
    {1, -0.0877f, 0.7146f, 7.0f},
    {1, 0.7063f, 0.8121f, 7.0f},
    {1, -2.3821f, -0.2925f, 7.0f},
    {1, -1.5881f, -0.195f, 7.0f},
    {1, -0.794f, -0.0975f, 7.0f},
    {1, 0.0f, 0.0f, 7.0f},
    {1, 0.794f, 0.0975f, 7.0f},
    {3, 1.5881f, 0.195f, 7.0f},
    {3, 2.3821f, 0.2925f, 7.0f},
    kCartonListEnd,
};

// Stage 12002 (index 127): 8 of class 1, 4 of class 3, 9 of class 4.
// Aliens mixed through the heap (4 of 13 under a normal carton).
const CxStageCarton s_sub002[] = {
    {4, -0.748f, 2.8098f, 7.0f},
    {4, -2.2483f, 1.9002f, 7.0f},
    {3, -1.0573f, 2.0464f, 7.0f},
    {1, -0.2632f, 2.1439f, 7.0f},
    {1, 0.5308f, 2.2414f, 7.0f},
    {4, 1.7219f, 2.3876f, 7.0f},
    {4, -2.1606f, 1.1855f, 7.0f},
    {4, -0.5725f, 1.3805f, 7.0f},
    {4, 1.0156f, 1.5755f, 7.0f},
    {3, 2.2066f, 1.7218f, 7.0f},
    {3, -2.4699f, 0.4221f, 7.0f},
    {1, -1.6758f, 0.5196f, 7.0f},
    {4, -0.4848f, 0.6659f, 7.0f},
    {4, 1.1033f, 0.8609f, 7.0f},
    {3, 2.2944f, 1.0071f, 7.0f},
    {1, -2.3821f, -0.2925f, 7.0f},
    {1, -1.5881f, -0.195f, 7.0f},
    {1, -0.794f, -0.0975f, 7.0f},
    {1, 0.0f, 0.0f, 7.0f},
    {1, 0.794f, 0.0975f, 7.0f},
    {4, 1.9851f, 0.2437f, 7.0f},
    kCartonListEnd,
};

// Stage 12003 (index 133): 8 of class 1, 11 of class 3, 1 of class 8.
// Aliens mixed through the heap (2 of 12 under a normal carton).
const CxStageCarton s_sub003[] = {
    {1, -0.2632f, 2.1439f, 7.0f},
    {3, -1.7636f, 1.2343f, 7.0f},
    {1, -0.9695f, 1.3318f, 7.0f},
    {1, -0.1755f, 1.4293f, 7.0f},
    {3, 0.6185f, 1.5268f, 7.0f},
    {3, 1.4126f, 1.6243f, 7.0f},
    {3, -2.4699f, 0.4221f, 7.0f},
    {1, -1.6758f, 0.5196f, 7.0f},
    {1, -0.8818f, 0.6171f, 7.0f},
    {1, -0.0877f, 0.7146f, 7.0f},
    {3, 0.7063f, 0.8121f, 7.0f},
    {3, 1.5003f, 0.9096f, 7.0f},
    {8, 2.2944f, 1.0071f, 7.0f},
    {3, -2.3821f, -0.2925f, 7.0f},
    {3, -1.5881f, -0.195f, 7.0f},
    {1, -0.794f, -0.0975f, 7.0f},
    {1, 0.0f, 0.0f, 7.0f},
    {3, 0.794f, 0.0975f, 7.0f},
    {3, 1.5881f, 0.195f, 7.0f},
    {3, 2.3821f, 0.2925f, 7.0f},
    kCartonListEnd,
};

// Stage 12004 (index 124): 15 of class 1, 1 of class 3, 9 of class 4.
// Three rows of double aliens over two rows of normal cartons, the odd alien at the high end: drive it down its row and the double aliens go over the low end.
const CxStageCarton s_sub004[] = {
    {4, -0.8401f, 3.0048f, -7.0f},
    {4, 0.748f, 2.8098f, -7.0f},
    {4, 2.3361f, 2.6148f, -7.0f},
    {3, -2.1189f, 2.4364f, -7.0f},
    {4, -0.9278f, 2.2901f, -7.0f},
    {4, 0.6603f, 2.0952f, -7.0f},
    {4, 2.2483f, 1.9002f, -7.0f},
    {1, -2.2066f, 1.7218f, -7.0f},
    {4, -1.0156f, 1.5755f, -7.0f},
    {4, 0.5725f, 1.3805f, -7.0f},
    {4, 2.1606f, 1.1855f, -7.0f},
    {1, -2.2944f, 1.0071f, -7.0f},
    {1, -1.5003f, 0.9096f, -7.0f},
    {1, -0.7063f, 0.8121f, -7.0f},
    {1, 0.0877f, 0.7146f, -7.0f},
    {1, 0.8818f, 0.6171f, -7.0f},
    {1, 1.6758f, 0.5196f, -7.0f},
    {1, 2.4699f, 0.4221f, -7.0f},
    {1, -2.3821f, 0.2925f, -7.0f},
    {1, -1.5881f, 0.195f, -7.0f},
    {1, -0.794f, 0.0975f, -7.0f},
    {1, 0.0f, 0.0f, -7.0f},
    {1, 0.794f, -0.0975f, -7.0f},
    {1, 1.5881f, -0.195f, -7.0f},
    {1, 2.3821f, -0.2925f, -7.0f},
    kCartonListEnd,
};

// Stage 12005 (index 138): 9 of class 1, 2 of class 3, 9 of class 4.
// Aliens high and together, to be swept off in few throws (4 of 11 under a normal carton).
const CxStageCarton s_sub005[] = {
    {1, -0.351f, 2.8585f, 7.0f},
    {4, -2.2483f, 1.9002f, 7.0f},
    {3, -1.0573f, 2.0464f, 7.0f},
    {4, 0.1338f, 2.1926f, 7.0f},
    {4, 1.7219f, 2.3876f, 7.0f},
    {4, -2.1606f, 1.1855f, 7.0f},
    {4, -0.5725f, 1.3805f, 7.0f},
    {4, 1.0156f, 1.5755f, 7.0f},
    {3, 2.2066f, 1.7218f, 7.0f},
    {1, -2.4699f, 0.4221f, 7.0f},
    {1, -1.6758f, 0.5196f, 7.0f},
    {1, -0.8818f, 0.6171f, 7.0f},
    {4, 0.3093f, 0.7634f, 7.0f},
    {4, 1.8973f, 0.9584f, 7.0f},
    {1, -2.3821f, -0.2925f, 7.0f},
    {1, -1.5881f, -0.195f, 7.0f},
    {1, -0.794f, -0.0975f, 7.0f},
    {1, 0.0f, 0.0f, 7.0f},
    {1, 0.794f, 0.0975f, 7.0f},
    {4, 1.9851f, 0.2437f, 7.0f},
    kCartonListEnd,
};

// cartons, originX, originY, touchPar, scoreOnStar5
const CxStageMeta s_stage[] = {
    {s_sub000, 0.0f, -2.04f, 1, 20},  // 12000, index 117
    {s_sub001, 0.0f, -2.04f, 1, 28},  // 12001, index 120
    {s_sub002, 0.0f, -2.04f, 6, 38},  // 12002, index 127
    {s_sub003, 0.0f, -2.04f, 4, 46},  // 12003, index 133
    {s_sub004, 0.0f, -2.04f, 2, 34},  // 12004, index 124
    {s_sub005, 0.0f, -2.04f, 9, 48},  // 12005, index 138
    {nullptr, 0.0f, 0.0f, 0, 0},
};

}  // namespace

const stagedata::SetTable stagedata::kSet012 = {s_stage, stagedata::stageCountOf(s_stage)};
static_assert(stagedata::stageCountOf(s_stage) == 6);
