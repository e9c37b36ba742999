/*
 * Plays the clear screen as one timed show that init sets up completely. The result is copied from
 * the game entity, panels and buttons are built, and then they get flights whose delays are fitted
 * to one another. The third panel's sequence carries the timeline: once landed, it starts the
 * stage score, the high score and the own-game bonus in turn, and the later steps read what the
 * earlier ones left behind. Panels have to be built before the flights, because that sets
 * m_isNewHighScore, which lengthens the button delays. In Dura a lead of 1.4 seconds leaves room
 * for adding up the stage score.
 */
#include "play/CxLayerVantoResult.h"

#include <cstdlib>

#include "app/CxHelper.h"
#include "ccx/CCxAudioManager.h"
#include "ccx/CCxLabelNumber.h"
#include "ccx/CCxMenuItemSprite.h"
#include "ccx/CCxStringResource.h"
#include "ccx/CCxUtilScreen.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsEase.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "play/data/ResultLayouts.h"

namespace {

constexpr const char* kFont = "font_01.fnt";
constexpr float kRepeatPeriod = 1.5f;
// One blink of the record texts.
constexpr float kBlinkDuration = 1.0f;
constexpr unsigned kBlinkCount = 2;
// Panels P1 to P4 and their z orders.
constexpr int kPanelZOrders[4] = {4, 3, 2, 1};
// Star number i takes z 20 + i, so up to six stars stay below the particles at 26.
constexpr int kStarZOrder = 20;
constexpr int kStarParticleZOrder = 26;
// Used twice: on the layer, where it lifts the mark over the panels at 1 to 4, and then on the
// high-score panel, where it lies over stars and particles.
constexpr int kNewMarkZOrder = 30;
constexpr int kSmokeZOrder = 31;
constexpr int kSidePanelZOrder = 40;
const engine::Color3B kHighScoreColour(160, 16, 0);
// Where the "new" mark lands on the high-score panel.
const engine::Vec2 kNewMarkPoint(160, 200);

float randomLrand() {
    // The double divisor 2^31 avoids an integer division: 536870912 gives 0.25.
    return static_cast<float>(lrand48() / 2147483648.0);
}

float rand11() {
    return engine::randomMinus1To1();
}

// The next resting angle of the pile: away from the side the previous panel leans to.
float nextLean(float angle) {
    // A lean of 6 and a step of 7.5 give -1.5; from there a step of 4 gives 2.5. Starting within 8
    // degrees, the pile stays within 8 degrees.
    const float step = 8 * randomLrand();
    return angle > 0 ? angle - step : angle + step;
}

void playEffect(const char* file) {
    ccx::CCxAudioManager::m_thisGlobal.playEffect(file, false);
}

ccx::CCxLabelNumber* createNumber(float value, engine::TextHAlignment alignment) {
    return CxHelper::createCountingLabel(value, kFont, alignment);
}

engine::Sprite* addSprite(engine::Node* parent, const char* frame, const engine::Vec2& position, int z = 0) {
    engine::Sprite* sprite = CxHelper::createSprite(frame);
    // A missing picture comes back as null with nothing added to the parent; the callers test for
    // it before they use the sprite.
    if (!sprite) return nullptr;
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
}

// The button box with its picture at `picturePosition`.
ccx::CCxMenuItemSprite* createBoxButton(const char* picture, const engine::Vec2& picturePosition, float scale) {
    engine::Sprite* box = CxHelper::createSprite("gu_res_btn_box_s.png");
    engine::Sprite* text = CxHelper::createSprite(picture);
    if (!box || !text) return nullptr;
    text->setPosition(picturePosition);
    box->addChild(text);
    ccx::CCxMenuItemSprite* item = ccx::CCxMenuItemSprite::create(box);
    if (item) item->setScale(scale);
    return item;
}

// A button that hands over to the platform; it ignores a second tap for a while.
ccx::CCxMenuItemSprite* createPlatformButton(const char* frame, float pictureScale) {
    engine::Sprite* picture = CxHelper::createSprite(frame);
    if (!picture) return nullptr;
    picture->setScale(pictureScale);
    ccx::CCxMenuItemSprite* item = ccx::CCxMenuItemSprite::create(picture);
    if (item) item->setRepeatPeriod(kRepeatPeriod);
    return item;
}

engine::RepeatForever* blinkForever() {
    // Makes a new action at each call, because an action instance can drive only one node at a
    // time.
    return engine::RepeatForever::create(engine::Blink::create(kBlinkDuration, kBlinkCount));
}

}  // namespace

CxLayerVantoResult* CxLayerVantoResult::create() {
    CxLayerVantoResult* layer = new (std::nothrow) CxLayerVantoResult();
    if (layer && layer->init()) {
        // The layer now belongs to the autorelease pool, so the caller has to add it to a parent
        // or retain it.
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool CxLayerVantoResult::init() {
    if (!CxLayerCommon::init()) return false;
    setEnable(true);
    const CxGameEntity& model = CxGameEntity::m_thisGlobal;
    // A copy: the counting and the bonus run seconds later and still use the numbers from this
    // moment, even if the game entity moves on.
    m_result = model.m_result;
    m_isDura = model.m_gameKind == CxGameEntity::kGameKindDura;

    m_backColor = createBackgroundColor(engine::Color4B(0, 0, 0, 0), 0);
    if (!m_backColor) return false;
    // These two seconds are also the time in which onKeyBack ignores the key.
    m_backColor->runAction(engine::FadeTo::create(2.0f, 128));

    engine::Node* panels[4] = {};
    // The order matters: buildPanels fills the array and m_isNewHighScore, buildButtons puts the
    // buttons into the menu, and the flights use all of it.
    if (!buildPanels(panels) || !buildButtons()) return false;
    runPanelFlights(panels);
    runButtonFlights();
    return true;
}

// Hands the four panels back through the array for runPanelFlights. The first missing part ends it
// with false, upon which init fails and create deletes the layer.
bool CxLayerVantoResult::buildPanels(engine::Node* (&panels)[4]) {
    for (int i = 0; i < 4; ++i) {
        panels[i] = CxHelper::createBackPanel();
        if (!panels[i]) return false;
        addChild(panels[i], kPanelZOrders[i]);
    }
    const CxGameEntity::Result& r = m_result;

    // P1: the stage, a Dura record, the leaderboard on tour.
    engine::Node* p1 = panels[0];
    engine::Sprite* stageLabel = CxHelper::createStageLabel();
    if (!stageLabel) return false;
    stageLabel->setPosition(60, 60);
    p1->addChild(stageLabel);
    // Strictly greater, so clearing the same stage as before is no record.
    if (r.clearStage > r.prevHighClearStage) {
        engine::Sprite* record = addSprite(p1, "gu_res_txt_new_record.png", engine::Vec2(170, 110));
        if (!record) return false;
        record->setRotation(10 * rand11());
        // An endless action has no duration and cannot be a step of a sequence. The callback
        // therefore starts the blinking as an action of its own after 7.2 seconds; until then the
        // text stands still.
        record->runAction(engine::Sequence::create(engine::DelayTime::create(7.2f), engine::CallFunc::create([record] {
                                                       record->runAction(blinkForever());
                                                   })));
    }
    if (!m_isDura) {
        // Hung on the panel rather than on the layer, so that the button falls and leans with it.
        m_rankingMenu = engine::Menu::create();
        ccx::CCxMenuItemSprite* ranking = createPlatformButton("gu_btn_ranking_and.png", 1.0f);
        if (!m_rankingMenu || !ranking) return false;
        m_rankingMenu->setPosition(0, 0);
        ranking->setPosition(480, 100);
        m_rankingMenu->addChild(ranking, 0, kTagRanking);
        p1->addChild(m_rankingMenu);
    }

    // P2: the score, the grabs and more games.
    engine::Node* p2 = panels[1];
    engine::Sprite* scoreText = addSprite(p2, "gu_res_txt_score.png", engine::Vec2(280, 280));
    // Begins without the points of this stage. With a score of 5000 and a stage score of 1200 it
    // shows 3800, and in Dura onActionDuraStageScoreStart later counts it up to 5000.
    m_scoreLabel = createNumber(static_cast<float>(r.score - r.stageScore), engine::TextHAlignment::Center);
    engine::Sprite* line = addSprite(p2, "gu_res_line.png", engine::Vec2(280, 140));
    engine::Sprite* grabText = addSprite(p2, "gu_res_txt_grab.png", engine::Vec2(370, 100));
    ccx::CCxLabelNumber* grabs = createNumber(static_cast<float>(r.touchCount), engine::TextHAlignment::Left);
    engine::Sprite* hint = addSprite(p2, "gu_txt_fewercaught.png", engine::Vec2(290, 55));
    m_moreGameMenu = engine::Menu::create();
    ccx::CCxMenuItemSprite* moreGame = createPlatformButton("gu_btn_moregame.png", 0.8f);
    // The parts are created first and tested together, so the code below can set them up without
    // further checks.
    if (!scoreText || !m_scoreLabel || !line || !grabText || !grabs || !hint || !m_moreGameMenu || !moreGame) {
        return false;
    }
    scoreText->setColor(engine::Color3B::BLACK);
    scoreText->setScale(1.2f);
    m_scoreLabel->setPosition(280, 210);
    m_scoreLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_scoreLabel->setColor(engine::Color3B::BLACK);
    m_scoreLabel->setScale(1.5f);
    p2->addChild(m_scoreLabel);
    // Right edge at 370, while the number starts at 390: the gap stays 20 however many digits
    // there are.
    grabText->setAnchorPoint(engine::Vec2(1, 0.5f));
    grabText->setColor(engine::Color3B::BLACK);
    grabs->setPosition(390, 105);
    grabs->setAnchorPoint(engine::Vec2(0, 0.5f));
    grabs->setColor(engine::Color3B::BLACK);
    grabs->setScale(0.875f);
    p2->addChild(grabs);
    hint->setColor(engine::Color3B(128, 96, 64));
    m_moreGameMenu->setPosition(0, 0);
    moreGame->setPosition(m_isDura ? engine::Vec2(500, 180) : engine::Vec2(500, 240));
    m_moreGameMenu->addChild(moreGame, 0, kTagMoreGame);
    p2->addChild(m_moreGameMenu);

    // P3: the high score and the stars.
    engine::Node* p3 = panels[2];
    // Kept because the "new" mark is aimed at a point on this panel and finally attached to it.
    m_highScorePanel = p3;
    engine::Sprite* highText = addSprite(p3, "gu_res_txt_highscore.png", engine::Vec2(345, 280), 10);
    // Shows the old high score at first; onActionHighScoreStart counts it up if it was beaten.
    m_highScoreLabel = createNumber(static_cast<float>(r.prevHighScore), engine::TextHAlignment::Left);
    if (!highText || !m_highScoreLabel) return false;
    highText->setAnchorPoint(engine::Vec2(1, 0.5f));
    highText->setColor(kHighScoreColour);
    m_highScoreLabel->setPosition(360, 280);
    m_highScoreLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
    m_highScoreLabel->setColor(kHighScoreColour);
    m_highScoreLabel->setScale(0.875f);
    p3->addChild(m_highScoreLabel, 10);
    // An equal score does not count as new. The button delays, the delay of the shown callback and
    // the mark all depend on this flag.
    m_isNewHighScore = r.prevHighScore < r.score;
    if (!buildStars(p3)) return false;

    // P4: the clear text.
    engine::Sprite* clear = addSprite(panels[3], "gu_res_txt_clear.png", engine::Vec2(290, 185));
    if (!clear) return false;
    // Adds to the lean of the panel itself.
    clear->setRotation(12);
    return true;
}

bool CxLayerVantoResult::buildStars(engine::Node* panel) {
    const CxGameEntity::Result& r = m_result;
    const float lead = m_isDura ? 1.4f : 0;
    for (unsigned i = 0; i < r.rank; ++i) {
        engine::Sprite* star = CxHelper::createSprite("gu_res_star.png");
        if (!star) return false;
        star->setRotation(15 * rand11());
        const engine::Vec2 place(180 + 60.0f * i, 200 + 8 * rand11());
        panel->addChild(star, kStarZOrder + static_cast<int>(i));
        // Already earned earlier: put at its resting place and size without sound or animation.
        // Past this test i + 1 is greater than prevHighRank, so the difference in the delay below
        // is at least 1.
        if (i + 1 <= r.prevHighRank) {
            star->setPosition(place);
            star->setScale(0.5f);
            continue;
        }
        // A new star starts up to 20 beside and 60 above or below its place, invisible and
        // squeezed to zero width, and bounces into shape from there.
        const engine::Vec2 start = place + engine::Vec2(20 * rand11(), 60 * rand11());
        star->setPosition(start);
        star->setScale(0, 2);
        star->setOpacity(0);
        star->runAction(engine::Sequence::create(
            engine::DelayTime::create(lead + 3.0f + static_cast<float>(i + 1 - r.prevHighRank) * 0.2f),
            engine::CallFunc::create([panel, start] {
                // Sound and sparkle come as the star begins to appear, hence at its start point
                // and not at its resting place.
                playEffect("se_46_c.mp3");
                if (engine::ParticleSystemQuad* sparkle = CxHelper::createParticleOnResultStar()) {
                    sparkle->setPosition(start);
                    panel->addChild(sparkle, kStarParticleZOrder);
                }
            }),
            engine::EaseBounceOut::create(engine::Spawn::create(engine::FadeTo::create(0.6f, 255),
                                                                engine::MoveTo::create(0.6f, place),
                                                                engine::ScaleTo::create(0.6f, 0.5f)))));
    }
    return true;
}

// Puts the buttons into the menu without positions; runButtonFlights sets those. Retry exists only
// if the layout shows it.
bool CxLayerVantoResult::buildButtons() {
    const ResultLayout& layout = m_isDura ? kResultLayoutDura : kResultLayoutTour;
    if (layout.showRetry) {
        ccx::CCxMenuItemSprite* retry = createBoxButton("gu_res_btn_retry.png", engine::Vec2(140, 165), 0.8f);
        if (!retry) return false;
        m_menu->addChild(retry, 3, kTagRetry);
    }
    ccx::CCxMenuItemSprite* second = createBoxButton(layout.secondPicture, engine::Vec2(140, 190), 0.8f);
    ccx::CCxMenuItemSprite* next = createBoxButton("gu_res_btn_next.png", engine::Vec2(140, 180), layout.nextScale);
    ccx::CCxMenuItemSprite* tweet = createPlatformButton("cu_btn_tw.png", 1.0f);
    ccx::CCxMenuItemSprite* share = createPlatformButton("cu_btn_sns.png", 1.0f);
    if (!second || !next || !tweet || !share) return false;
    m_menu->addChild(second, 2, kTagSecond);
    // The back key stands for the second button, which both layouts have.
    m_backKeyItem = second;
    m_menu->addChild(next, 1, kTagNext);
    m_menu->addChild(tweet, 1, kTagTweet);
    m_menu->addChild(share, 1, kTagShare);
    return true;
}

void CxLayerVantoResult::runPanelFlights(engine::Node* const (&panels)[4]) {
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    const float cx = screen.m_activeCX;
    const float cy = screen.m_activeCY;
    // The same 1.4 seconds as in buildStars and runButtonFlights. The three have to change
    // together, or stars, high score and buttons lose their order in Dura.
    const float lead = m_isDura ? 1.4f : 0;

    const float restY[4] = {cy + 440, cy + 140, cy - 160, cy - 460};
    engine::Vec2 rest[4];
    float lean[4];
    for (int i = 0; i < 4; ++i) {
        // Between 30 left and 50 right of the centre, so the pile looks loosely stacked.
        rest[i] = engine::Vec2(cx + 10 + 40 * rand11(), restY[i]);
        // Each lean depends on the one before, so the array has to be filled from the top panel
        // down.
        lean[i] = i == 0 ? 8 * rand11() : nextLean(lean[i - 1]);
    }

    for (int i = 0; i < 3; ++i) {
        // The first three panels wait above the screen, turned by up to 60 degrees, and fall
        // together after 1.5 seconds.
        panels[i]->setPosition(cx, screen.m_screenTop + 400);
        panels[i]->setRotation(60 * rand11());
        engine::FiniteTimeAction* fall = engine::EaseOut::create(
            engine::Spawn::create(engine::MoveTo::create(1.0f, rest[i]), engine::RotateTo::create(1.0f, lean[i])), 5);
        // The upper two panels just fall; the third one goes on to drive the timeline.
        if (i < 2) {
            panels[i]->runAction(engine::Sequence::create(engine::DelayTime::create(1.5f), fall));
            continue;
        }
        // The fall ends at 1.5 + 1.0 = 2.5 seconds, and the stage score starts. The high score
        // follows at 3.0 on tour or 4.4 in Dura, and the bonus 0.1 later. That last gap is needed:
        // the bonus looks at m_newMark, which the high score step sets.
        panels[i]->runAction(engine::Sequence::create(
            engine::DelayTime::create(1.5f), fall, engine::CallFunc::create([this] { onActionDuraStageScoreStart(); }),
            engine::DelayTime::create(lead + 0.5f), engine::CallFunc::create([this] { onActionHighScoreStart(); }),
            engine::DelayTime::create(0.1f), engine::CallFunc::create([this] { onActionDuraOwnPlusStart(); })));
    }

    // P4, the clear text, turns over in the middle first, with the jingle.
    engine::Node* p4 = panels[3];
    p4->setPosition(cx, screen.m_screenTop + 300);
    p4->setRotation(8 * randomLrand());
    const float turn = rand11() < 0 ? -180.0f : 180.0f;
    // The jingle is played as a sound effect but follows the music setting, which is read now and
    // not when the jingle is due.
    const bool music = CxGameEntity::m_thisGlobal.m_enabledMusic != 0;
    // The zero-length turn puts the panel half a turn back at once, and the flight turns it
    // forward again, so it arrives at its starting angle: 5, then -175, then 5. It leaves the
    // centre at 1.0 + 0.58 = 1.58 seconds, just after the other panels begin to fall.
    p4->runAction(engine::Sequence::create(
        engine::RotateBy::create(0, -turn),
        engine::EaseOut::create(engine::Spawn::create(engine::MoveTo::create(1.0f, engine::Vec2(cx, cy)),
                                                      engine::RotateBy::create(1.0f, turn)),
                                3),
        music ? engine::CallFunc::create([] { playEffect("jingle_005.mp3"); }) : nullptr,
        engine::DelayTime::create(0.58f),
        engine::EaseOut::create(
            engine::Spawn::create(engine::MoveTo::create(0.8f, rest[3]), engine::RotateTo::create(0.8f, lean[3])), 2)));
}

void CxLayerVantoResult::runButtonFlights() {
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    const engine::Vec2 centre(screen.m_activeCX, screen.m_activeCY);
    const float below = screen.m_screenBottom - 400;
    // Gives 0 on tour, 3.5 with a new high score, 2.8 + 1.4 = 4.2 in Dura and 4.9 in Dura with a
    // new high score. The next button, with its own delay of 1.6, thus leaves at 1.6, 5.1, 5.8 or
    // 6.5 seconds.
    const float base = m_isDura ? (m_isNewHighScore ? 3.5f : 2.8f) + 1.4f : (m_isNewHighScore ? 3.5f : 0);
    const ResultLayout& layout = m_isDura ? kResultLayoutDura : kResultLayoutTour;

    struct Flight {
        int tag;
        engine::Vec2 offset;
        float delay;
        bool turns;  // tilts on the way up
    };
    const Flight flights[] = {
        {kTagRetry, layout.retryOffset, 2.0f, true},
        {kTagSecond, layout.secondOffset, 1.8f, false},
        {kTagNext, layout.nextOffset, 1.6f, false},
    };
    for (const Flight& f : flights) {
        engine::Node* button = m_menu->getChildByTag(f.tag);
        // The retry button is missing in a layout that does not show it.
        if (!button) continue;
        // Starts straight below its target, so the way up is vertical.
        button->setPosition(centre.x + f.offset.x, below);
        // Only the starting angle depends on the flag: the others start level, yet all three land
        // with a random tilt of up to 5 degrees.
        button->setRotation(f.turns ? 5 * rand11() : 0);
        button->runAction(engine::Sequence::create(
            engine::DelayTime::create(base + f.delay),
            engine::EaseOut::create(engine::Spawn::create(engine::MoveTo::create(0.8f, centre + f.offset),
                                                          engine::RotateTo::create(0.8f, 5 * rand11())),
                                    5)));
    }

    // The two platform buttons share the delays' base but come from the left, and without any
    // rotation, so their flag has no effect.
    const Flight sideFlights[] = {
        {kTagTweet, engine::Vec2(-260, 150), 1.9f, false},
        {kTagShare, engine::Vec2(-260, 50), 2.1f, false},
    };
    for (const Flight& f : sideFlights) {
        engine::Node* button = m_menu->getChildByTag(f.tag);
        if (!button) continue;
        // Already at its target height, so it moves sideways only.
        button->setPosition(screen.m_screenLeft - 160, centre.y + f.offset.y);
        button->runAction(engine::Sequence::create(
            engine::DelayTime::create(base + f.delay),
            engine::EaseOut::create(engine::MoveTo::create(0.8f, centre + f.offset), 2)));
    }
}

void CxLayerVantoResult::setMenuCallback(const engine::MenuItem::Callback& callback) {
    // Goes through the tags because the buttons are not kept as members, apart from the back-key
    // item.
    for (int tag : {kTagNext, kTagSecond, kTagRetry, kTagTweet, kTagShare}) {
        ccx::MenuItem_setCallback(m_menu, tag, callback);
    }
    ccx::MenuItem_setCallback(m_moreGameMenu, kTagMoreGame, callback);
    // This menu is built only on tour.
    ccx::MenuItem_setCallback(m_rankingMenu, kTagRanking, callback);
}

// The time counts from this call, not from init, and depends only on the high score flag. Each
// call adds a timer of its own, so calling twice reports twice. The callback is copied into the
// action, and an empty one is allowed.
void CxLayerVantoResult::setShownCallback(const std::function<void()>& callback) {
    runAction(engine::Sequence::create(engine::DelayTime::create(m_isNewHighScore ? 9.8f : 6.7f),
                                       engine::CallFunc::create([callback] {
                                           if (callback) callback();
                                       })));
}

void CxLayerVantoResult::onKeyBack() {
    // Refuses the key during the opening fade of two seconds; later it is accepted even if panels
    // or buttons are still on their way.
    if (m_backColor && m_backColor->getNumberOfRunningActions() > 0) return;
    CxLayerCommon::onKeyBack();
}

// Slides in a side panel with the points of the stage and pours them into the total: "+1200" runs
// down to "+0" while the score runs from 3800 up to 5000. Outside Dura, or with nothing gained, it
// does nothing and the timeline goes on regardless.
void CxLayerVantoResult::onActionDuraStageScoreStart() {
    if (!m_isDura || m_result.stageScore == 0) return;
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    engine::Sprite* panel = CxHelper::createSprite("cu_panel_short.png");
    ccx::CCxLabelNumber* stageScore = createNumber(static_cast<float>(m_result.stageScore), engine::TextHAlignment::Left);
    // Nothing is attached to the layer yet, so a missing part leaves out the whole panel, and the
    // score label then keeps its starting value.
    if (!panel || !stageScore) return;
    panel->setAnchorPoint(engine::Vec2(0, 0.5f));
    panel->setRotation(-20);
    stageScore->setPosition(35, 60);
    stageScore->setAnchorPoint(engine::Vec2(0, 0));
    stageScore->setColor(engine::Color3B::BLACK);
    stageScore->setScale(1.3f);
    stageScore->setFormat("+%.0f");
    panel->addChild(stageScore);
    addChild(panel, kSidePanelZOrder);

    // It slides in along its own slant, 200 units.
    const engine::Vec2 place(screen.m_activeRight - 170, screen.m_activeCY + 240);
    // 200 * cos 20 and 200 * sin 20: positive rotation is clockwise, so at -20 degrees the right
    // end points up, and the panel starts up there to the right.
    panel->setPosition(place + engine::Vec2(187.9385f, 68.4040f));
    ccx::CCxLabelNumber* score = m_scoreLabel;
    const float total = static_cast<float>(m_result.score);
    // After 0.5 + 0.2 seconds both numbers run for the same 0.8 seconds, so they finish together.
    // That makes 1.5 seconds in all, within the 1.9 the third panel waits in Dura before the high
    // score.
    panel->runAction(engine::Sequence::create(engine::MoveTo::create(0.5f, place), engine::DelayTime::create(0.2f),
                                              engine::CallFunc::create([stageScore, score, total] {
                                                  stageScore->runActionOfNumber(0.8f, 0);
                                                  score->runActionOfNumber(0.8f, total);
                                              })));
}

void CxLayerVantoResult::onActionHighScoreStart() {
    if (!m_isNewHighScore) return;
    m_highScoreLabel->runActionOfNumber(0.8f, static_cast<float>(m_result.score));
    // The point is given on the panel, which lies shifted and tilted, while the mark first flies
    // on the layer. Going through world space gives the matching layer point; it holds because the
    // panel has already come to rest.
    const engine::Vec2 point = convertToNodeSpace(m_highScorePanel->convertToWorldSpace(kNewMarkPoint));
    // The mark reports back through the callback, and onActionHighScoreEnd then fixes it to the
    // panel.
    m_newMark = CxHelper::createNewSprite(1.0f, point, [this] { onActionHighScoreEnd(); });
    if (m_newMark) addChild(m_newMark, kNewMarkZOrder);
}

// Moves the landed mark from the layer to the high-score panel, so that from then on it belongs to
// it, and adds sound and smoke.
void CxLayerVantoResult::onActionHighScoreEnd() {
    if (!m_isNewHighScore || !m_highScorePanel || !m_newMark) return;
    playEffect("se_01.mp3");
    // The layer may hold the only reference. Without this retain, removing the mark could destroy
    // it before the panel takes it over.
    m_newMark->retain();
    // False keeps the mark's actions and callbacks; a cleanup would stop them.
    m_newMark->removeFromParentAndCleanup(false);
    // From here on the position counts in the panel's space, so the plain point is right without
    // conversion.
    m_newMark->setPosition(kNewMarkPoint);
    m_highScorePanel->addChild(m_newMark, kNewMarkZOrder);
    m_newMark->release();
    if (engine::ParticleSystemQuad* smoke = CxHelper::createParticleOnResultSmoke()) {
        // The smoke goes onto the layer, not the panel, and so needs the converted point again.
        smoke->setPosition(convertToNodeSpace(m_highScorePanel->convertToWorldSpace(kNewMarkPoint)));
        addChild(smoke, kSmokeZOrder);
    }
}

// Slides in the panel for an own game gained in Dura, with a "+1" and a blinking bonus text. The
// timeline calls it last.
void CxLayerVantoResult::onActionDuraOwnPlusStart() {
    if (!m_isDura || !m_result.gainedOwnGame) return;
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    engine::Sprite* panel = CxHelper::createSprite("cu_panel_short.png");
    if (!panel) return;
    panel->setAnchorPoint(engine::Vec2(0, 0.5f));
    panel->setRotation(20);
    engine::Sprite* own = addSprite(panel, "gu_btn_mikan.png", engine::Vec2(30, 42));
    ccx::CCxLabelNumber* plus = createNumber(1, engine::TextHAlignment::Left);
    engine::Label* bonus = CxHelper::createBitmapLabel(
        kFont, ccx::CCxStringResource::m_thisGlobal.getString("txt_star5_bonus"), engine::TextHAlignment::Left);
    // The panel joins the layer only further down, so if a part is missing none of it appears.
    if (!own || !plus || !bonus) return;
    own->setScale(0.8f);
    own->setAnchorPoint(engine::Vec2(0, 0));
    plus->setFormat("+%.0f");
    plus->setPosition(140, 100);
    plus->setAnchorPoint(engine::Vec2(0, 0.5f));
    plus->setColor(engine::Color3B::BLACK);
    panel->addChild(plus);
    bonus->setPosition(25, 120);
    bonus->setAnchorPoint(engine::Vec2(0, 0));
    bonus->setScale(0.5f);
    bonus->setColor(engine::Color3B(220, 0, 0));
    bonus->setAdditionalKerning(-7);
    bonus->enableShadow(engine::Color4B::BLACK, engine::Size(1, -2), 10);
    bonus->runAction(blinkForever());
    panel->addChild(bonus);
    addChild(panel, kSidePanelZOrder);

    // It slides in along its own slant, 300 units.
    const engine::Vec2 place(screen.m_activeRight - 200, screen.m_activeCY - 140);
    // 300 * cos 20 and -300 * sin 20: at +20 degrees the right end points down, so the panel comes
    // up from the lower right, mirroring the stage score panel.
    panel->setPosition(place + engine::Vec2(281.9078f, -102.6060f));
    // With a new high score the mark was created 0.1 seconds earlier, and the panel waits 0.6
    // seconds longer so the two do not compete.
    panel->runAction(engine::Sequence::create(engine::DelayTime::create(m_newMark ? 1.6f : 1.0f),
                                              engine::MoveTo::create(0.6f, place)));
}
