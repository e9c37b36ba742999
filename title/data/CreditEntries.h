#pragma once

// A credit of the credits page, placed at an offset from the centre line and the page's base line:
// an optional title and name (string keys) above an optional banner that opens the page of `urlKey`.
struct CreditEntry {
    float x;
    float y;
    float scale;
    int tag;
    const char* picture;
    const char* titleKey;
    const char* nameKey;
    const char* urlKey;
};

constexpr int kCreditEntryCount = 7;
extern const CreditEntry kCreditEntries[kCreditEntryCount];
