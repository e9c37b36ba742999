/*
 * Places the failed layer's buttons in a row at -250: two at 150 either side, three in steps of
 * 180, or quit alone in the middle.
 */
#include "play/data/FailedLayouts.h"

using engine::Vec2;

const FailedLayout kFailedLayoutTour = {
    "gu_res_btn_select.png", Vec2(-150, -250), true, Vec2(150, -250), false, Vec2(),
};
const FailedLayout kFailedLayoutTourWithPass = {
    "gu_res_btn_select.png", Vec2(-180, -250), true, Vec2(0, -250), true, Vec2(180, -250),
};
const FailedLayout kFailedLayoutDura = {
    "gu_res_btn_quit.png", Vec2(-150, -250), true, Vec2(150, -250), false, Vec2(),
};
const FailedLayout kFailedLayoutDuraGameOver = {
    "gu_res_btn_quit.png", Vec2(0, -250), false, Vec2(), false, Vec2(),
};
