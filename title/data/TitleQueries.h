#pragma once

// A question of the title scene that the scene sets up itself: its id, the string keys of the
// message and of the three buttons (null: no button) and the picture. All use the bitmap font.
struct TitleQueryEntry {
    int id;
    const char* messageKey;
    const char* button1Key;
    const char* button2Key;
    const char* button3Key;
    const char* picture;
};

constexpr unsigned kTitleQueryCount = 4;
extern const TitleQueryEntry kTitleQueries[kTitleQueryCount];
