// The design tables of the carton lists, one file per set in tools/designs/: for every stage not laid
// out by hand, which surfaces of its set it fills, how many cells on each and with which profile.
// Positions follow the set geometry: the 0.8 m × 0.72 m grid from the origin, turned with the surface
// where the set's surface is tilted (slope 5.2037°, seesaw ±7°, V arms -45°), and the resting rows of
// the second surfaces (truck cab, pot lid, drawers, tank roof, gondola, upper planks, blocks, capsules,
// wing bar).
#include <cstdio>

#include "tools/StageLayoutBuild.h"
#include "tools/designs/DesignKit.h"

namespace stagelayout {

namespace {

std::vector<Design> designsOf(uint32_t setId) {
    switch (setId) {
        case 0: return set000();
        case 1: return set001();
        case 2: return set002();
        case 3: return set003();
        case 4: return set004();
        case 5: return set005();
        case 6: return set006();
        case 7: return set007();
        case 8: return set008();
        case 9: return set009();
        case 10: return set010();
        case 11: return set011();
        case 12: return set012();
        case 13: return set013();
        case 14: return set014();
        case 15: return set015();
        case 16: return set016();
        case 990: return set990();
        default: return {};
    }
}

}  // namespace

std::vector<Stage> buildSet(uint32_t setId) {
    std::vector<Stage> stages;
    for (const Design& d : designsOf(setId)) {
        Stage stage;
        std::string error;
        if (!build(setId, d, &stage, &error)) {
            std::fprintf(stderr, "stage %u sub %u: %s\n", setId, d.sub, error.c_str());
            return {};
        }
        stages.push_back(stage);
    }
    return stages;
}

std::vector<uint32_t> designedSets() {
    return {990, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
}

}  // namespace stagelayout
