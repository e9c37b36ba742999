#pragma once
#include "engine/Math.h"

// A picture of the rack placed at an offset from the centre of the active area.
struct RackPart {
    engine::Vec2 offset;
    const char* frame;
};

// The rack pictures of one world: the atlases they live in, the background, the lowest of the five
// shelves (the others follow 160 units apart) and the poles behind and in front of the icons.
struct WorldRackTheme {
    const char* backPlist;
    const char* backPicture;
    const char* rackPlist;
    const char* rackPicture;
    const char* background;
    engine::Vec2 firstBoardOffset;
    const char* board;
    RackPart backPoles[2];
    RackPart frontPoles[2];
};

constexpr int kWorldRackThemeCount = 2;
extern const WorldRackTheme kWorldRackThemes[kWorldRackThemeCount];
