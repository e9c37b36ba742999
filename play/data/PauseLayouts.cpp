/*
 * Gives the pause layer three buttons on tour and two in Dura, where retry is left out.
 */
#include "play/data/PauseLayouts.h"

const PauseLayout kPauseLayoutTour = {
    true, engine::Vec2(-140, -200), "gu_res_btn_select.png", true, engine::Vec2(140, -200), engine::Vec2(0, 100), 1.0f,
};

const PauseLayout kPauseLayoutDura = {
    true, engine::Vec2(-160, -100), "gu_res_btn_quit.png", false, engine::Vec2(0, 0), engine::Vec2(140, -100), 0.8f,
};
