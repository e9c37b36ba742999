#pragma once

// One world's button on the world select: its place (offset from the centre of the active area),
// pictures, the place of its text picture relative to the button and its lock hint (key null: none).
struct WorldButtonEntry {
    int tag;
    float x;
    float y;
    const char* button;
    float textX;
    float textY;
    const char* text;
    float lockTextX;
    float lockTextY;
    const char* lockTextKey;
};

constexpr unsigned kWorldButtonCount = 2;
extern const WorldButtonEntry kWorldButtons[kWorldButtonCount];
