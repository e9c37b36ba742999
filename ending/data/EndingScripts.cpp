/*
 * Holds the timed command tables that drive the two endings, and two arrays of track pointers
 * through which they are reached. Small constexpr builders expand short argument lists into full
 * CxEndFrameCommand rows, so a row names only the values its kind uses. Rows carry relative
 * delays, not absolute times: tracks meet at a common moment only because their delay sums agree.
 * Changing one delay therefore shifts the rest of that track, and matching rows in the other
 * tracks must move with it. Both endings share the credits table, so an edit there retimes both.
 */
#include "ending/data/EndingScripts.h"

namespace {

// Row builders in the order the rows are written: delay, kind, then the arguments of that kind.
constexpr CxEndFrameCommand op(float delay, int kind) {
    // Also builds the END_NOP rows that only add waiting time, such as the 0.5 s one that keeps
    // the two-line d block of the Dura cat at the 6 s spacing of its neighbours. The initialiser
    // is positional and must follow the field order of the struct; with so many floats side by
    // side, a swap would still compile.
    return {delay, kind, 0, 0, 0, 0, 0, nullptr, 0};
}
constexpr CxEndFrameCommand at(float delay, int kind, float x, float y) {
    // The three times stay 0, so this suits kinds that need a point but no duration.
    return {delay, kind, 0, 0, 0, x, y, nullptr, 0};
}
// Here x and y are distances that add up over successive moves. The tour stage goes -800 five
// times, then -700 and -1000, which makes -5700 and matches the x of 5700 where the alien and the
// sitting cat are placed.
constexpr CxEndFrameCommand move(float delay, int kind, float x, float y, float duration) {
    // The duration travels in the hold field. It does not delay the next row, whose own delay
    // decides that: a stage move followed by a cat move with delay 0 runs alongside it.
    return {delay, kind, 0, duration, 0, x, y, nullptr, 0};
}
constexpr CxEndFrameCommand anim(float delay, int kind, float length) {
    // The length also travels in hold and has to cover the moves it accompanies. The tour cat's
    // walk lasts 57.4 s because its last walking move ends at 57 s; the idle length of 999999 s
    // simply outlasts the scene.
    return {delay, kind, 0, length, 0, 0, 0, nullptr, 0};
}
// The position comes before the times here, while text() takes the times first; mixing the two
// orders up would still compile.
constexpr CxEndFrameCommand picture(float delay, int kind, float x, float y, float fadeIn, float hold,
                                    float fadeOut) {
    // Time on screen is fadeIn + hold + fadeOut. The alien's 0, 18, 0 starting at 58 s ends at 76
    // s, the moment the walking cat is swapped for the sitting one, so that hold and the delays
    // before the swap must change together.
    return {delay, kind, fadeIn, hold, fadeOut, x, y, nullptr, 0};
}
// Credits reuse the same spots, so a pair must be gone before the next begins. "end_sound" runs
// from 24 to 31 s and its author from 25.5 to 32.5 s; the next pair starts at 33.5 s. The last two
// rows hold for 90000 s so that they stay up.
constexpr CxEndFrameCommand text(float delay, int kind, const char* key, float fadeIn, float hold, float fadeOut,
                                 float x, float y, float size) {
    // Only the pointer is stored, so the key must outlive the table; the string literals used here
    // last for the whole program.
    return {delay, kind, fadeIn, hold, fadeOut, x, y, key, size};
}

// Cartons of the tour walk: fade in over 1 s, stay 10 s, fade out over 1 s.
constexpr CxEndFrameCommand carton(float delay, int kind, float x, float y) {
    // Four cartons 2 s apart take 8 s, the length of the usual stage move, so each move can begin
    // as the one before ends: at 10, 18, 26, 34, 42 and 50 s. The Dura cartons hold for 8 s
    // instead of 10 and so call picture() directly.
    return picture(delay, kind, x, y, 1, 10, 1);
}

// The credits, the same in both endings.
const CxEndFrameCommand kCredits[] = {
    text(8, END_CREDIT_TEXT, "end_title", 1, 5, 1, -280, -290, 38),
    text(2, END_CREDIT_TEXT, "end_credits", 1, 3, 1, -280, -340, 30),
    text(7, END_CREDIT_TEXT, "end_with", 1, 3, 1, -280, -290, 28),
    text(7, END_CREDIT_TEXT, "end_sound", 1, 5, 1, -280, -270, 24),
    text(1.5f, END_CREDIT_TEXT, "end_sound_author", 1, 5, 1, -280, -300, 48),
    text(8, END_CREDIT_TEXT, "end_jingle", 1, 5, 1, -280, -270, 24),
    text(1.5f, END_CREDIT_TEXT, "end_jingle_author", 1, 5, 1, -280, -300, 42),
    text(8, END_CREDIT_TEXT, "end_bgm", 1, 5, 1, -280, -270, 24),
    text(1.5f, END_CREDIT_TEXT, "end_bgm_author", 1, 5, 1, -280, -300, 48),
    text(8, END_CREDIT_TEXT, "end_font", 1, 5, 1, -280, -270, 24),
    text(1.5f, END_CREDIT_TEXT, "end_font_author", 1, 5, 1, -280, -300, 48),
    text(8, END_CREDIT_TEXT, "end_platform", 1, 5, 1, -280, -270, 24),
    text(1.5f, END_CREDIT_TEXT, "end_platform_author", 1, 5, 1, -280, -300, 46),
    text(8, END_CREDIT_TEXT, "end_main", 1, 9, 1, -280, -270, 24),
    text(1.5f, END_CREDIT_TEXT, "end_main_author", 1, 9, 1, -280, -300, 46),
    text(14, END_CREDIT_TEXT, "end_congrat", 1, 90000, 1, -280, -260, 34),
    text(1.5f, END_CREDIT_TEXT, "end_thank", 1, 90000, 1, -280, -310, 34),
    op(0, END_STOP),
};

// ---- Tour ending ------------------------------------------------------------------------------

// The walk past the cartons to the alien; the cat sits down with it under twinkling stars.
const CxEndFrameCommand kWorld1Scene[] = {
    carton(4, END_CARTON_FRONT, -190, -170),
    carton(2, END_CARTON_BACK, -130, 20),
    carton(1, END_CARTON_FRONT, 210, -160),
    carton(1, END_CARTON_BACK, 290, 30),
    carton(1, END_CARTON_FRONT, 620, -170),
    move(1, END_MOVE_STAGE, -800, 0, 8),
    move(0, END_WALK_CAT_MOVE, 1250, 0, 8),

    carton(2, END_CARTON_BACK, 770, 20),
    carton(2, END_CARTON_FRONT, 1010, -160),
    carton(2, END_CARTON_BACK, 1080, 30),
    carton(2, END_CARTON_FRONT, 1380, -170),
    move(0, END_MOVE_STAGE, -800, 0, 8),
    move(0, END_WALK_CAT_MOVE, 800, 0, 8),

    carton(2, END_CARTON_BACK, 1570, 20),
    carton(2, END_CARTON_FRONT, 1790, -160),
    carton(2, END_CARTON_BACK, 1950, 30),
    carton(2, END_CARTON_FRONT, 2190, -170),
    move(0, END_MOVE_STAGE, -800, 0, 8),
    move(0, END_WALK_CAT_MOVE, 800, 0, 8),

    carton(2, END_CARTON_BACK, 2370, 20),
    carton(2, END_CARTON_FRONT, 2610, -160),
    carton(2, END_CARTON_BACK, 2680, 30),
    carton(2, END_CARTON_FRONT, 2980, -170),
    move(0, END_MOVE_STAGE, -800, 0, 8),
    move(0, END_WALK_CAT_MOVE, 800, 0, 8),

    carton(2, END_CARTON_BACK, 3170, 20),
    carton(2, END_CARTON_FRONT, 3390, -160),
    carton(2, END_CARTON_BACK, 3550, 30),
    carton(2, END_CARTON_FRONT, 3790, -170),
    move(0, END_MOVE_STAGE, -800, 0, 8),
    move(0, END_WALK_CAT_MOVE, 800, 0, 8),

    carton(2, END_CARTON_BACK, 3970, 20),
    carton(2, END_CARTON_FRONT, 4220, -160),
    carton(2, END_CARTON_BACK, 4280, 30),
    carton(2, END_CARTON_FRONT, 4620, -170),
    move(0, END_MOVE_STAGE, -700, 0, 7),
    move(0, END_WALK_CAT_MOVE, 700, 0, 7),

    carton(2, END_CARTON_BACK, 4770, 20),
    carton(2, END_CARTON_FRONT, 4990, -160),
    carton(2, END_CARTON_BACK, 5150, 30),
    carton(2, END_CARTON_FRONT, 5390, -170),
    picture(0, END_EXCLAMATION, 4670, 80, 0, 4, 0),
    picture(0, END_ALIEN, 5700, -100, 0, 18, 0),
    move(2, END_MOVE_STAGE, -1000, 0, 4),
    move(4, END_WALK_CAT_MOVE, 1000, 0, 4),
    op(12, END_WALK_CAT_HIDE),
    at(0, END_SIT_CAT_SHOW, 5700, -40),
    anim(0, END_SIT_CAT_IDLE, 999999),
    picture(0, END_TWINKLE, 5790, 50, 0.6f, 0.1f, 0.5f),
    picture(0.1f, END_TWINKLE, 5580, -50, 0.8f, 0.1f, 0.7f),
    picture(0.2f, END_TWINKLE, 5730, 130, 0.5f, 0.1f, 0.7f),
    op(0, END_STOP),
};

// The walking cat and its thoughts.
const CxEndFrameCommand kWorld1Cat[] = {
    at(0, END_WALK_CAT_SHOW, -620, -20),
    anim(0, END_WALK_CAT_WALK, 57.4f),
    text(20, END_CAT_TEXT, "end_cat_a1", 0.2f, 5, 0.5f, -40, 80, 0.8f),
    text(1, END_CAT_TEXT, "end_cat_a2", 0.2f, 4.5f, 0.5f, -40, 0, 0.8f),
    text(8, END_CAT_TEXT, "end_cat_b1", 0.2f, 6, 0.5f, -40, 100, 0.8f),
    text(1, END_CAT_TEXT, "end_cat_b2", 0.2f, 5.5f, 0.5f, -40, 20, 0.8f),
    text(1, END_CAT_TEXT, "end_cat_b3", 0.2f, 5, 0.5f, -40, -60, 0.8f),
    text(8, END_CAT_TEXT, "end_cat_c1", 0.2f, 6, 0.5f, -70, 100, 0.8f),
    text(1, END_CAT_TEXT, "end_cat_c2", 0.2f, 5.5f, 0.5f, -70, 20, 0.8f),
    text(1, END_CAT_TEXT, "end_cat_c3", 0.2f, 5, 0.5f, -70, -60, 0.8f),
    text(8, END_CAT_TEXT, "end_cat_d1", 0.2f, 6, 0.5f, -40, 100, 0.8f),
    text(1, END_CAT_TEXT, "end_cat_d2", 0.2f, 5.5f, 0.5f, -40, 20, 0.8f),
    text(1, END_CAT_TEXT, "end_cat_d3", 0.2f, 5.5f, 0.5f, -40, -60, 0.8f),
    op(7, END_WALK_CAT_STAND),
    anim(3, END_WALK_CAT_RUN, 7.4f),
    text(8, END_CAT_TEXT, "end_cat_e1", 0.2f, 4, 0.2f, -80, 120, 0.8f),
    text(1, END_CAT_TEXT, "end_cat_e2", 0.2f, 3.5f, 0.2f, -80, 40, 0.8f),
    op(0, END_STOP),
};

// Star bursts over the opening, a cluster when the cat finds its friend, then the menu.
const CxEndFrameCommand kWorld1Bursts[] = {
    at(0.5f, END_STAR_BURST, -100, 200),
    at(0.5f, END_STAR_BURST, 180, -300),
    at(0.5f, END_STAR_BURST, -160, 0),
    at(0.5f, END_STAR_BURST, 150, 320),
    at(0.5f, END_STAR_BURST, -130, -330),
    at(0.5f, END_STAR_BURST, 40, 50),
    at(0.5f, END_STAR_BURST, -80, 250),
    at(0.5f, END_STAR_BURST, 160, -350),
    at(0.5f, END_STAR_BURST, 70, 200),
    at(0.5f, END_STAR_BURST, -180, -280),
    at(69.8f, END_STAR_BURST, 0, 0),
    at(0.1f, END_STAR_BURST, 80, 80),
    at(0.1f, END_STAR_BURST, -80, 80),
    at(0.1f, END_STAR_BURST, 80, -80),
    at(0.1f, END_STAR_BURST, -80, -80),
    at(0.1f, END_STAR_BURST, 0, 0),
    at(0.1f, END_STAR_BURST, 40, 40),
    at(0.1f, END_STAR_BURST, -40, 40),
    at(0.1f, END_STAR_BURST, 40, -40),
    at(0.1f, END_STAR_BURST, -40, -40),
    op(15, END_SHOW_MENU),
    op(0, END_STOP),
};

// ---- Dura ending ------------------------------------------------------------------------------

// The cat sits with its friend among a few cartons until the vehicle comes and takes them away.
const CxEndFrameCommand kDuraScene[] = {
    picture(1, END_CARTON_FRONT, -190, -170, 1, 8, 1),
    picture(1, END_CARTON_BACK, -130, 20, 1, 8, 1),
    picture(1, END_CARTON_FRONT, 210, -160, 1, 8, 1),
    picture(1, END_CARTON_BACK, 290, 30, 1, 8, 1),
    at(0, END_SIT_CAT_SHOW, 770, -40),
    move(0, END_MOVE_STAGE, -600, 0, 4),
    op(6, END_NOP),
    op(72, END_NOP),
    at(0, END_TRACK_SHOW, 1300, -140),
    move(0, END_TRACK_MOVE, -680, 0, 4),
    at(6, END_SIT_CAT_TO_TRACK, 290, 300),
    op(6, END_NOP),
    move(0, END_TRACK_MOVE, -2000, 0, 10),
    op(10, END_TRACK_HIDE),
    op(0, END_SIT_CAT_HIDE),
    op(0, END_STOP),
};

// A comment of the sitting cat: fade in over 0.2 s, fade out over 0.5 s, at scale 0.8.
constexpr CxEndFrameCommand duraComment(float delay, const char* key, float hold, float y) {
    // Callers shorten hold by as much as a line starts late, so the lines of a block vanish
    // together. In the first block the lines start at 9, 9.5 and 10 s with holds of 5, 4.5 and 4
    // s; adding 0.7 s of fades, they all end at 14.7 s, just before the next block at 15 s.
    return text(delay, END_CAT_TEXT, key, 0.2f, hold, 0.5f, -260, y, 0.8f);
}

// Fourteen blocks: the cat fidgets, then says up to three lines.
const CxEndFrameCommand kDuraCat[] = {
    anim(9, END_SIT_CAT_FIDGET, 1.8f),
    duraComment(0, "end_dur_cat_a1", 5, 100),
    duraComment(0.5f, "end_dur_cat_a2", 4.5f, 20),
    duraComment(0.5f, "end_dur_cat_a3", 4, -60),

    anim(5, END_SIT_CAT_FIDGET, 2.2f),
    duraComment(0, "end_dur_cat_b1", 5, 100),
    duraComment(0.5f, "end_dur_cat_b2", 4.5f, 20),
    duraComment(0.5f, "end_dur_cat_b3", 4, -60),

    anim(5, END_SIT_CAT_FIDGET, 3.3f),
    duraComment(0, "end_dur_cat_c1", 5, 100),
    duraComment(0.5f, "end_dur_cat_c2", 4.5f, 20),
    duraComment(0.5f, "end_dur_cat_c3", 4, -60),

    anim(5, END_SIT_CAT_FIDGET, 1.6f),
    duraComment(0, "end_dur_cat_d1", 5, 100),
    duraComment(0.5f, "end_dur_cat_d2", 4.5f, 20),
    op(0.5f, END_NOP),

    anim(5, END_SIT_CAT_FIDGET, 2.2f),
    duraComment(0, "end_dur_cat_e1", 5, 100),
    duraComment(0.5f, "end_dur_cat_e2", 4.5f, 20),
    duraComment(0.5f, "end_dur_cat_e3", 4, -60),

    anim(5, END_SIT_CAT_FIDGET, 2.2f),
    duraComment(0, "end_dur_cat_f1", 5, 100),
    duraComment(0.5f, "end_dur_cat_f2", 4.5f, 20),
    duraComment(0.5f, "end_dur_cat_f3", 4, -60),

    anim(5, END_SIT_CAT_FIDGET, 2.2f),
    duraComment(0, "end_dur_cat_g1", 5, 100),
    duraComment(0.5f, "end_dur_cat_g2", 4.5f, 20),
    duraComment(0.5f, "end_dur_cat_g3", 4, -60),

    anim(5, END_SIT_CAT_FIDGET, 2.2f),
    duraComment(0, "end_dur_cat_h1", 5, 100),
    duraComment(0.5f, "end_dur_cat_h2", 4.5f, 20),
    duraComment(0.5f, "end_dur_cat_h3", 4, -60),

    anim(5, END_SIT_CAT_FIDGET, 2.2f),
    duraComment(0, "end_dur_cat_i1", 5, 100),
    duraComment(0.5f, "end_dur_cat_i2", 4.5f, 20),
    duraComment(0.5f, "end_dur_cat_i3", 4, -60),

    anim(5, END_SIT_CAT_FIDGET, 2.2f),
    duraComment(0, "end_dur_cat_j1", 5, 100),
    duraComment(0.5f, "end_dur_cat_j2", 4.5f, 20),
    duraComment(0.5f, "end_dur_cat_j3", 4, -60),

    anim(5, END_SIT_CAT_FIDGET, 2.2f),
    duraComment(0, "end_dur_cat_k1", 5, 100),
    duraComment(0.5f, "end_dur_cat_k2", 4.5f, 20),
    duraComment(0.5f, "end_dur_cat_k3", 4, -60),

    anim(5, END_SIT_CAT_FIDGET, 2.2f),
    duraComment(0, "end_dur_cat_l1", 5, 100),
    duraComment(0.5f, "end_dur_cat_l2", 4.5f, 20),
    duraComment(0.5f, "end_dur_cat_l3", 4, -60),

    anim(5, END_SIT_CAT_FIDGET, 2.2f),
    duraComment(0, "end_dur_cat_m1", 5, 100),
    duraComment(0.5f, "end_dur_cat_m2", 4.5f, 20),
    duraComment(0.5f, "end_dur_cat_m3", 4, -60),

    op(6, END_NOP),

    anim(5, END_SIT_CAT_FIDGET, 1.8f),
    duraComment(0, "end_dur_cat_n1", 5, 100),
    duraComment(0.5f, "end_dur_cat_n2", 4.5f, 20),
    duraComment(0.5f, "end_dur_cat_n3", 4, -60),
    op(0, END_STOP),
};

// The opening bursts, then the menu.
const CxEndFrameCommand kDuraBursts[] = {
    at(0.5f, END_STAR_BURST, -100, 200),
    at(0.5f, END_STAR_BURST, 180, -300),
    at(0.5f, END_STAR_BURST, -160, 0),
    at(0.5f, END_STAR_BURST, 150, 320),
    at(0.5f, END_STAR_BURST, -130, -330),
    at(0.5f, END_STAR_BURST, 40, 50),
    at(0.5f, END_STAR_BURST, -80, 250),
    at(0.5f, END_STAR_BURST, 160, -350),
    at(0.5f, END_STAR_BURST, 70, 200),
    at(0.5f, END_STAR_BURST, -180, -280),
    op(94, END_SHOW_MENU),
    op(0, END_STOP),
};

}  // namespace

// The track order is scene, cat, credits, bursts, as in the array below. Only pointers are
// exported, without lengths, so END_STOP has to close each table. By delay sums, the cat stands
// still at 58 s, when the exclamation and the alien appear, and its run animation covers 61 to
// 68.4 s around its last move of 64 to 68 s. The burst cluster goes from 74.8 to 75.7 s, just
// before the sitting cat shows at 76 s. The menu comes at 90.7 s, after the last credit starts at
// 88.5 s.
const CxEndFrameCommand* const g_composeWorld1[kEndTrackCount] = {kWorld1Scene, kWorld1Cat, kCredits, kWorld1Bursts};
// Comment blocks start every 6 s from 9 to 81 s; the thirteenth block's last line begins at 82 s,
// when the vehicle is shown. The cat goes to it at 88 s, the final block starts at 93 s, and the
// vehicle leaves at 94 s and is hidden at 104 s. The menu appears at 99 s, 5 s of bursts plus 94.
// Inserting another 6 s block before the vehicle arrives means adding 6 s to both the 72 s END_NOP
// of the scene and the menu's delay.
const CxEndFrameCommand* const g_composeDura[kEndTrackCount] = {kDuraScene, kDuraCat, kCredits, kDuraBursts};
