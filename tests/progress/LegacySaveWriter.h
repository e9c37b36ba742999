#pragma once
#include <string>
#include <vector>

#include "ccx/CCxValue64.h"
#include "progress/CxGameEntity.h"

// Writes save files as each data version from 1.0 to 2.2 wrote them, key for key and digest for
// digest, from the values of an entity. Test-only: it keeps its own copy of the key and digest
// tables of those versions so that the game's reader is checked against them.
class LegacySaveWriter {
public:
    struct StageGroup {
        unsigned groupIndex;  // the "stgNNNN_" prefix the record is written under
        CxGameEntity::StagePlay play;
    };

    // One group per stage index, holding that stage's record.
    static std::vector<StageGroup> stageGroupsOf(const CxGameEntity& source);

    static bool write(const std::string& path, unsigned version, const CxGameEntity& source,
                      const std::vector<StageGroup>& stages, ccx::CCxValue64 seed = {0x1234abcd, 0x0badf00d});
};
