#include "content/gen/WordArt.h"

#include "content/gen/Paint.h"
#include "content/gen/Words.h"

#include <algorithm>
#include <cmath>

namespace contentgen {
namespace {

enum class Look {
    Text,    // words alone, as large as the frame allows
    Prose,   // how-to sentences: words alone at one common size limit, so a page's lines match
    Stamp,   // red words in a rounded frame, a rubber stamp
    Button,  // words on a cardboard button
    Banner,  // words on a paper strip with a tape corner
    Badge,   // words on a red star burst
    Caption, // words printed in ink on the cream face of a box button
};

// Where in its frame a picture is drawn, in pixels from the frame's top-left corner; an empty area is
// the whole frame. Some pictures keep part of their frame clear because of what the screen shows
// next to them.
struct Area {
    int x, y, w, h;
};

struct FrameWords {
    const char* frame;
    Look look;
    const char* english;
    const char* japanese;  // used on the "-ja" variant of a localized atlas
    Area area = {};
};

// The face of the box button, as a caption's frame lies over it (the retry-once caption stands 5 to
// the right of the others).
constexpr Area kBoxFace = {18, 0, 160, 80};

const FrameWords kWords[] = {
    // game_ui_txt
    {"gu_txt_judge.png", Look::Text, "JUDGING", "判定中"},
    // The stage number stands right of the caption and reaches back over its right end.
    {"gu_res_txt_stage.png", Look::Text, "STAGE", "ステージ", {0, 0, 136, 64}},
    // The record words go above the stage caption, which sits below the frame's centre.
    {"gu_res_txt_new_record.png", Look::Text, "NEW RECORD!", "新記録!", {20, 0, 260, 40}},
    {"gu_res_txt_score.png", Look::Text, "SCORE", "スコア"},
    {"gu_res_txt_grab.png", Look::Text, "GRABS", "つかんだ回数"},
    {"gu_txt_fewercaught.png", Look::Text, "Fewer grabs, higher score!", "つかむ回数が少ないほど高得点!"},
    {"gu_res_txt_highscore.png", Look::Text, "HIGH SCORE", "ハイスコア"},
    // The result's buttons come to stand over the top of the clear panel: the stamp keeps low.
    {"gu_res_txt_clear.png", Look::Stamp, "CLEAR!", "クリア!", {20, 44, 260, 92}},
    // Box captions stand 140 into a box 200 wide: the words keep to the box's face, 14 to 186.
    {"gu_res_btn_select.png", Look::Caption, "STAGES", "ステージ選択", kBoxFace},
    {"gu_res_btn_quit.png", Look::Caption, "QUIT", "やめる", kBoxFace},
    {"gu_res_btn_retry.png", Look::Caption, "RETRY", "リトライ", kBoxFace},
    {"gu_res_btn_next.png", Look::Caption, "NEXT", "つぎへ", kBoxFace},
    {"gu_res_btn_once.png", Look::Caption, "TRY AGAIN", "もう一回", kBoxFace},
    {"gu_res_btn_pass.png", Look::Caption, "SKIP", "スキップ", kBoxFace},
    {"gu_btn_continue.png", Look::Caption, "CONTINUE", "つづける", kBoxFace},
    {"gu_res_txt_failed.png", Look::Stamp, "FAILED", "失敗"},
    {"gu_res_txt_gameover.png", Look::Text, "GAME OVER", "ゲームオーバー"},
    {"gu_res_txt_dropped.png", Look::Text, "A box fell!", "箱が落ちた!"},
    {"gu_btn_moregame.png", Look::Button, "MORE\nGAMES", "ほかの\nゲーム"},
    // The failed screen sets this one at its top right, just right of a stage number that may have
    // three digits: the button keeps to the right of its frame.
    {"gu_btn_moregame_2.png", Look::Button, "MORE\nGAMES", "ほかの\nゲーム", {26, 0, 124, 96}},
    // game_ui_02 (the same in both languages)
    // The badge lands just left of the first star of the result and may come to rest turned by up to
    // 50 degrees: it is drawn low in the left of its frame, clear of the stars and the words above.
    {"gu_res_new.png", Look::Badge, "NEW", "NEW", {0, 18, 72, 60}},
    // title_scene_txt
    // The title panel's outer columns of cartons stand over the frame's ends: the word keeps between them.
    {"tu_panel_txt.png", Look::Text, "ZELLRUN", "ゼルラン", {64, 0, 432, 160}},
    {"tu_btn_start.png", Look::Button, "START", "スタート"},
    {"tu_txt_tapme.png", Look::Text, "TAP ME!", "タップ!"},
    {"tu_btn_moregame.png", Look::Button, "MORE\nGAMES", "ほかの\nゲーム"},
    {"tu_btn_author.png", Look::Button, "CREDITS", "クレジット"},
    {"tu_btn_howto.png", Look::Button, "HOW TO\nPLAY", "あそびかた"},
    {"tu_btn_review.png", Look::Button, "REVIEW", "レビュー"},
    {"tu_btn_quorrel.png", Look::Button, "OUR OTHER\nGAME", "おすすめ"},
    {"tu_txt_continue.png", Look::Text, "CONTINUE", "つづきから"},
    // The world select hangs a caption's count or record from the caption's foot, and the lock hints
    // under the middle of the world 2 and endurance captions, reaching off to the right. The world
    // captions keep their words to the top of their frames, narrower than them; world 2's frame is
    // tall enough that its count hangs below its hint. The endurance words keep to the foot of their
    // frame, just above its record: below the endurance hint while it shows, and clear of world 2's
    // count once a record moves the caption up.
    {"tu_txt_duragame.png", Look::Text, "ENDURANCE", "耐久モード", {0, 118, 220, 48}},
    {"tu_txt_world00.png", Look::Text, "WORLD 1", "ワールド1", {0, 0, 230, 48}},
    {"tu_txt_world01.png", Look::Text, "WORLD 2", "ワールド2", {0, 0, 230, 48}},
    // Hung from the top row of stage boxes: the words go in the gap under that row, clear of the boxes.
    {"tu_txt_tapstage1.png", Look::Text, "Tap stage 1!", "ステージ1をタップ!", {0, 32, 300, 30}},
    {"su_txt_header.png", Look::Text, "SELECT", "セレクト"},
    {"su_txt_total.png", Look::Text, "TOTAL", "合計"},
    {"su_txt_mode_stars.png", Look::Text, "STARS", "星の数"},
    {"su_txt_mode_grab.png", Look::Text, "GRABS", "つかみ回数"},
    {"su_txt_mode_score.png", Look::Text, "SCORE", "スコア"},
    {"tu_btn_backup.png", Look::Button, "BACKUP", "バックアップ"},
    // author_scene
    {"tu_btn_hint.png", Look::Banner, "HINTS", "ヒント"},
    {"bann_tirvel.png", Look::Banner, "GAME DESIGN", "ゲーム制作"},
    {"bann_sound.png", Look::Banner, "SOUND", "効果音"},
    {"bann_jingle.png", Look::Banner, "JINGLES", "ジングル"},
    {"bann_bgm.png", Look::Banner, "MUSIC", "音楽"},
    {"bann_font.png", Look::Banner, "FONT", "フォント"},
    {"bann_powered.png", Look::Banner, "POWERED BY", "使用技術"},
    // how-to pages
    {"hu_00_txt_0.png", Look::Prose, "Fling the boxes with faces\noff the heap!", "顔のある箱を\n山から投げ落とそう!"},
    {"hu_00_txt_1.png", Look::Prose, "Grab an alien with your finger,\npull, and let go to fling it.",
     "指で宇宙人をつかんで\n引っぱって放そう!"},
    {"hu_00_txt_2.png", Look::Prose, "Don't let a plain box fall!", "ふつうの箱は落とさないで!"},
    {"hu_00_txt_3.png", Look::Prose, "If a plain box falls off,\nthe stage is lost.", "ふつうの箱が落ちたら\n失敗です。"},
    {"hu_00_txt_4.png", Look::Prose, "Throw out every alien\nand keep the plain boxes.", "宇宙人だけを落として\nふつうの箱は残そう。"},
    {"hu_02_txt_0.png", Look::Prose, "An alien under a box", "箱の下の宇宙人"},
    {"hu_02_txt_1.png", Look::Prose, "Pull the alien out gently\nso the box on top\nstays on the roof.",
     "上の箱を落とさないように\nそっと宇宙人を\n引き抜こう。"},
    {"hu_03_txt_0.png", Look::Prose, "Fewer grabs, more stars", "少ない回数で星が増える"},
    {"hu_03_txt_1.png", Look::Prose, "Every grab is counted.\nClear the stage with\nas few grabs as you can.",
     "つかむたびに数えます。\nできるだけ少ない回数で\nクリアしよう。"},
    {"hu_04_txt_0.png", Look::Prose, "Big aliens", "大きな宇宙人"},
    {"hu_04_txt_1.png", Look::Prose, "Wide and tall aliens are heavy.\nGrab them near the middle\nand swing hard.",
     "横長や縦長の宇宙人は重い。\n真ん中あたりをつかんで\n大きく振ろう。"},
    {"hu_05_txt_0.png", Look::Prose, "Gum aliens", "ゴムの宇宙人"},
    {"hu_05_txt_1.png", Look::Prose, "Gum aliens grip hard\nand bounce around.\nMind the boxes nearby!",
     "ゴムの宇宙人は\nよくはずみます。\nまわりの箱に注意!"},
    {"hu_06_txt_0.png", Look::Prose, "Ghost aliens", "おばけ宇宙人"},
    {"hu_06_txt_1.png", Look::Prose, "Ghosts cannot be grabbed.", "おばけはつかめません。"},
    {"hu_06_txt_2.png", Look::Prose, "Knock them off with other aliens.", "ほかの宇宙人をぶつけて落とそう。"},
    {"hu_06_txt_3.png", Look::Prose, "Aim well, then throw.", "よくねらって投げよう。"},
    {"hu_06_txt_4.png", Look::Prose, "A ghost that falls off is gone.", "落ちたおばけはいなくなります。"},
    {"hu_06_txt_5.png", Look::Prose, "Good luck!", "がんばって!"},
    {"hu_90_txt_0.png", Look::Prose, "Endurance: play every stage\nin order, one after another.",
     "耐久モード: 全ステージを\n順番に続けて遊びます。"},
    {"hu_90_txt_1.png", Look::Prose, "Oranges are your lives.\nEach retry costs one.", "みかんは残りの命。\nリトライで1つ減ります。"},
    {"hu_90_txt_2.png", Look::Prose, "A five-star clear\nearns one more orange.", "星5つでクリアすると\nみかんが1つ増えます。"},
    // ending (not localized)
    {"eu_txt_all_clear.png", Look::Text, "ALL CLEAR!", "ALL CLEAR!"},
};

constexpr int kMaxPx = 64;
constexpr int kMaxTextPx = 120;  // words alone grow to fill their frame
constexpr int kMaxProsePx = 40;
// How-to sentences: dark ink with a light rim, so they read on the light page and on a dimmed field.
constexpr WordStyle kProseWords = {ink::kLine, ink::kWhite, 3};

void stamp(const FrameCanvas& c, const std::string& words, const Area& a) {
    cairo_t* cr = c.cr;
    roundRect(cr, a.x + 4, a.y + 4, a.w - 8, a.h - 8, 14);
    setColour(cr, ink::kRed);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    drawWords(c, words, a.x + 12, a.y + 10, a.w - 24, a.h - 20, {ink::kRed, ink::kWhite, 3}, kMaxPx + 20);
}

void button(const FrameCanvas& c, const std::string& words, const Area& a) {
    cairo_t* cr = c.cr;
    roundRect(cr, a.x + 2, a.y + 6, a.w - 4, a.h - 8, 16);  // the button's edge, seen below its face
    setColour(cr, ink::kKraftDark);
    cairo_fill(cr);
    roundRect(cr, a.x + 2, a.y + 2, a.w - 4, a.h - 10, 16);
    fillAndStroke(cr, ink::kKraft, ink::kLine, 2.5);
    roundRect(cr, a.x + 9, a.y + 8, a.w - 18, a.h - 22, 11);
    static const double kDash[] = {6, 4};
    cairo_set_dash(cr, kDash, 2, 0);
    setColour(cr, ink::kKraftLight);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    drawWords(c, words, a.x + 14, a.y + 8, a.w - 28, a.h - 22, kBoldWords, kMaxPx);
}

void banner(const FrameCanvas& c, const std::string& words) {
    cairo_t* cr = c.cr;
    polygonPath(cr, {{4, 10}, {c.w - 4.0, 4}, {c.w - 8.0, c.h - 6.0}, {8, c.h - 10.0}});
    fillAndStroke(cr, ink::kPaper, ink::kKraftDark, 2);
    cairo_rectangle(cr, c.w - 40.0, 0, 34, 16);
    setColour(cr, ink::kTape, 0.85);
    cairo_fill(cr);
    drawWords(c, words, 16, 14, c.w - 32, c.h - 28, kInkWords, kMaxPx);
}

void badge(const FrameCanvas& c, const std::string& words, const Area& a) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_translate(cr, a.x + a.w / 2.0, a.y + a.h / 2.0);
    cairo_scale(cr, a.w / 2.0 - 2, a.h / 2.0 - 2);
    starPath(cr, 0, 0, 1, 0.82, 14);
    cairo_restore(cr);
    fillAndStroke(cr, ink::kRed, {0.55, 0.08, 0.06}, 2);
    drawWords(c, words, a.x + a.w * 0.2, a.y + a.h * 0.2, a.w * 0.6, a.h * 0.6, {ink::kWhite, {0.55, 0.08, 0.06}, 2},
              kMaxPx);
}

}  // namespace

bool paintWordPicture(const FrameCanvas& canvas, const std::string& name) {
    const auto entry = std::find_if(std::begin(kWords), std::end(kWords),
                                    [&](const FrameWords& w) { return name == w.frame; });
    if (entry == std::end(kWords)) return false;
    const std::string words = canvas.japanese ? entry->japanese : entry->english;
    const Area a = entry->area.w > 0 ? entry->area : Area{0, 0, canvas.w, canvas.h};
    switch (entry->look) {
        case Look::Text:
            drawWords(canvas, words, a.x + 2, a.y + 2, a.w - 4, a.h - 4, canvas.tinted ? kTintWords : kBoldWords,
                      kMaxTextPx);
            break;
        case Look::Prose:
            drawWords(canvas, words, 2, 2, canvas.w - 4, canvas.h - 4, kProseWords, kMaxProsePx);
            break;
        case Look::Stamp: stamp(canvas, words, a); break;
        case Look::Button: button(canvas, words, a); break;
        case Look::Banner: banner(canvas, words); break;
        case Look::Badge: badge(canvas, words, a); break;
        case Look::Caption: drawWords(canvas, words, a.x + 2, a.y + 2, a.w - 4, a.h - 4, kInkWords, kMaxTextPx); break;
    }
    return true;
}

}  // namespace contentgen
