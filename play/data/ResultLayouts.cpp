/*
 * Gives the result layer three buttons on tour and two in Dura, which has no retry.
 */
#include "play/data/ResultLayouts.h"

using engine::Vec2;

const ResultLayout kResultLayoutTour = {
    true, Vec2(-200, -320), "gu_res_btn_select.png", Vec2(-20, -320), Vec2(180, -320), 0.9f,
};
const ResultLayout kResultLayoutDura = {
    false, Vec2(), "gu_res_btn_quit.png", Vec2(-150, -320), Vec2(150, -320), 0.8f,
};
