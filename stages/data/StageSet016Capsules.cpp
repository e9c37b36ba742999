// Set 16: where its capsules stand, by sub-index. Records are (marker, x, y, unused), x and y in metres.
#include "stages/factories/CxStageFactory016.h"

// Two capsules on the centre line, 2.5 m apart (0.25 down to -2.25). The size 3 counts the closing
// marker-0 record as well.
const CxStageCarton CxStageFactory016::s_sub000[3] = {
    {1, 0.0f, 0.25f, 0.0f}, {1, 0.0f, -2.25f, 0.0f}, {0, 0.0f, 0.0f, 0.0f},
};

const CxStageCarton CxStageFactory016::s_sub001[5] = {
    {1, -1.42f, 0.25f, 0.0f}, {1, 1.42f, 0.25f, 0.0f}, {1, -1.42f, -2.25f, 0.0f}, {1, 1.42f, -2.25f, 0.0f},
    {0, 0.0f, 0.0f, 0.0f},
};

const CxStageCarton CxStageFactory016::s_sub002[7] = {
    {1, -1.22f, 0.25f, 0.0f},  {1, 0.0f, 0.25f, 0.0f},  {1, 1.22f, 0.25f, 0.0f},
    {1, -1.22f, -2.25f, 0.0f}, {1, 0.0f, -2.25f, 0.0f}, {1, 1.22f, -2.25f, 0.0f},
    {0, 0.0f, 0.0f, 0.0f},
};

const CxStageCarton CxStageFactory016::s_sub003[4] = {
    {1, 0.0f, 0.25f, 0.0f}, {1, -0.62f, -2.25f, 0.0f}, {1, 0.62f, -2.25f, 0.0f}, {0, 0.0f, 0.0f, 0.0f},
};

// The upper pair is at 0.97, which is 0.72 m above the 0.25 of the other lists; the lower row
// stays at -2.25.
const CxStageCarton CxStageFactory016::s_sub004[5] = {
    {1, -0.62f, 0.97f, 0.0f}, {1, 0.62f, 0.97f, 0.0f}, {1, -0.62f, -2.25f, 0.0f}, {1, 0.62f, -2.25f, 0.0f},
    {0, 0.0f, 0.0f, 0.0f},
};

// The pointers carry no lengths and the lists hold 3 to 7 records, so only the marker-0 record
// tells where a list ends.
const CxStageCarton* const CxStageFactory016::s_capsules[kStageCount] = {s_sub000, s_sub001, s_sub002, s_sub003,
                                                                         s_sub004};
