#pragma once
#include "progress/CxGameEntity.h"

// The constant tables of the save file: slot file names, data versions and the key names of the
// groups. The order of every key table is the order in which the keys are written.
namespace savedata {

constexpr int kSlotCount = 7;
// File name of each slot, empty for a slot without a file.
extern const char* const kSlotFileNames[kSlotCount];

// Data versions, major in the high 16 bits and minor in the low; what each holds is in
// SaveVersionLayouts.h.
constexpr unsigned kVersion10 = 0x00010000;
constexpr unsigned kVersion11 = 0x00010001;
constexpr unsigned kVersion12 = 0x00010002;
constexpr unsigned kVersion13 = 0x00010003;
constexpr unsigned kVersion20 = 0x00020000;
constexpr unsigned kVersion21 = 0x00020001;
constexpr unsigned kVersion22 = 0x00020002;

constexpr const char* kHeaderPrefix = "hdr_";
constexpr const char* kDuraPrefix = "dur_";
constexpr const char* kStagePrefix = "stg";  // followed by the index as "%04d" and "_"
constexpr unsigned kStageExistMark = 999;

// Leaderboard board names in board order; keys "synced_" + name and "record_" + name.
constexpr unsigned kBoardCount = 8;
extern const char* const kBoardNames[kBoardCount];

// The thirteen DuraPlay fields in field order, with their key names.
struct DuraKey {
    const char* name;
    unsigned CxGameEntity::DuraPlay::*field;
};
constexpr unsigned kDuraKeyCount = 13;
extern const DuraKey kDuraKeys[kDuraKeyCount];

// The six StagePlay fields in field order, with their key names.
struct StageKey {
    const char* name;
    unsigned CxGameEntity::StagePlay::*field;
};
constexpr unsigned kStageKeyCount = 6;
extern const StageKey kStageKeys[kStageKeyCount];

}  // namespace savedata
