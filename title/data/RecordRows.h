#pragma once

// A line of the records panel: the text of `key` right-aligned at (x, y) and, for the rows with a
// value, the value left-aligned behind it. The title row's key depends on the world shown (null here).
struct RecordRow {
    enum Value { kNone, kScore, kScoreRate, kStars, kStarsRate, kCleared, kStar5, kTries };
    float x;
    float y;
    float size;  // text height; the font is drawn at 64
    const char* key;
    const char* format;
    Value value;
};

constexpr int kRecordRowCount = 8;
extern const RecordRow kRecordRows[kRecordRowCount];
