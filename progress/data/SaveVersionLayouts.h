#pragma once
#include <vector>

#include "progress/CxGameEntity.h"

// What each data version keeps in a save file beyond the stage groups: its header table, the boards
// of its rank set and whether a Dura group follows. One header table per version drives the reading
// of its header keys, the writing of the present version's and the header digest.
namespace savedata {

// One value of the entity that the header holds.
struct HeaderField {
    unsigned (*get)(const CxGameEntity& e);
    void (*set)(CxGameEntity& e, unsigned value);
};

// One entry of a header table, in the order of the header digest: either a ciphered "hdr_" key and
// the value it holds, or a leaderboard board, whose two words (synced, value) the header digest of
// older versions covers while the rank set stores them.
struct HeaderEntry {
    const char* key;  // null for a board
    const HeaderField* field;
    unsigned board;
    bool onlyOneSets;  // the stored value 1 sets the field to 1, any other value clears it
};

struct VersionLayout {
    unsigned version;
    // The ciphered header keys are the entries with a key, read and written in table order.
    std::vector<HeaderEntry> header;
    unsigned boardCount;  // the rank set holds boards 0 to boardCount - 1
    bool rankSetDigest;   // the rank set has a digest of its own, over its boards
    bool duraGroup;
};

// Every data version a save file may carry, oldest first; the last is the one the game writes.
constexpr unsigned kVersionCount = 7;
extern const VersionLayout kVersionLayouts[kVersionCount];

// The layout of `version`; null for a version the game does not know.
const VersionLayout* findVersionLayout(unsigned version);
// The layout of the version the game writes.
const VersionLayout& presentVersionLayout();

}  // namespace savedata
