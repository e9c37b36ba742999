#pragma once
#include "engine/Color.h"

// A line of the backup page at an offset from the centre line and the page's base line: a button
// (picture and tag) or a plain text, with the text of `textKey`. Rows with a slot restore that save
// slot.
struct BackupEntry {
    float x;
    float y;
    int slot;  // 0: none
    int tag;   // 0: no button
    const char* picture;
    const char* textKey;
    float fontSize;
    engine::Color3B colour;
};

constexpr int kBackupEntryCount = 8;
extern const BackupEntry kBackupEntries[kBackupEntryCount];
