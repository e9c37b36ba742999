/*
 * Constant rack pictures and offsets for two worlds, each with its own background and rack
 * atlases.
 */
#include "title/data/WorldRackThemes.h"

// At 160 units apart, the five shelves of the first theme lie at y -285, -125, 35, 195 and 355,
// and those of the second 2 units higher.
const WorldRackTheme kWorldRackThemes[kWorldRackThemeCount] = {
    {"title_scene_back00.plist", "title_scene_back00.png", "title_scene_rack00.plist", "title_scene_rack00.png",
     "su_back_00_half.png", engine::Vec2(0, -285), "su_rack_00_board.png",
     {{engine::Vec2(-350, 50), "su_rack_00_pole_rb.png"}, {engine::Vec2(235, 50), "su_rack_00_pole_rb.png"}},
     {{engine::Vec2(-294, -10), "su_rack_00_pole_lf.png"}, {engine::Vec2(298, -10), "su_rack_00_pole_rf.png"}}},
    {"title_scene_back01.plist", "title_scene_back01.png", "title_scene_rack01.plist", "title_scene_rack01.png",
     "su_back_01_half.png", engine::Vec2(0, -283), "su_rack_01_board.png",
     {{engine::Vec2(-356, 65), "su_rack_01_pole_rf.png"}, {engine::Vec2(241, 65), "su_rack_01_pole_lf.png"}},
     {{engine::Vec2(-300, -10), "su_rack_01_pole_lf.png"}, {engine::Vec2(304, -10), "su_rack_01_pole_rf.png"}}},
};
