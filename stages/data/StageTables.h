#pragma once
#include <cstddef>
#include <cstdint>

#include "stages/CxStageCarton.h"
#include "stages/CxStageMeta.h"
#include "stages/CxStageWorldMeta.h"

// The constant tables behind the stage catalogue. The play order and the worlds are in
// StageCatalogue.cpp; the carton lists and the metadata table of each stage set are generated at build
// time from its text file stages/sets/setNNN.txt (into <build>/stages/StageSetNNN.cpp).

// A stage's place in the play order: its set and its 0-based position within the set.
struct CxStageCatalogueEntry {
    uint32_t setId;     // 0 to 16, or 990 for the tutorials
    uint32_t subIndex;
};

namespace stagedata {

constexpr uint32_t kStageCount = 147;
constexpr uint32_t kWorldCount = 2;
constexpr uint32_t kTutorialSetId = 990;

// The play order, by stage index.
extern const CxStageCatalogueEntry kCatalogue[kStageCount];
// The index ranges of world 0 and world 1.
extern const CxStageWorldMeta kWorlds[kWorldCount];

// The record that ends every carton list.
constexpr CxStageCarton kCartonListEnd = {0, 0.0f, 0.0f, 0.0f};

// One set's metadata table: `count` records indexed by sub-index, followed by one all-zero record.
struct SetTable {
    const CxStageMeta* stages;
    uint32_t count;

    // The record of a sub-index; null past the set's last stage.
    const CxStageMeta* meta(uint32_t subIndex) const { return subIndex < count ? &stages[subIndex] : nullptr; }
};

extern const SetTable kSet000, kSet001, kSet002, kSet003, kSet004, kSet005, kSet006, kSet007, kSet008,
    kSet009, kSet010, kSet011, kSet012, kSet013, kSet014, kSet015, kSet016, kSet990;

// The table of set id 0 to 16 or 990; null for any other set id.
const SetTable* findSetTable(uint32_t setId);

// The number of stages of a metadata table that ends with its all-zero record.
template <size_t N>
constexpr uint32_t stageCountOf(const CxStageMeta (&)[N]) {
    static_assert(N >= 2, "a set has at least one stage and the end record");
    return static_cast<uint32_t>(N - 1);
}

}  // namespace stagedata
