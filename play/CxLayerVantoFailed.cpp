/*
 * Builds the screen laid over the play field after a failed attempt and starts its whole entrance
 * in one go. init() reads the progress model once, derives the situation from it and picks one of
 * four layouts; later changes of the model are not followed. Panels, caption and buttons start
 * beyond the screen's edges and come in through delayed actions, so the timing lives in those
 * delays and not in an update method. The caller attaches its callbacks after create(), and the
 * back key waits for the background's fade.
 */
#include "play/CxLayerVantoFailed.h"

#include <cstdlib>
#include <string>

#include "app/CxHelper.h"
#include "ccx/CCxAudioManager.h"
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
#include "play/data/FailedLayouts.h"
#include "progress/CxGameEntity.h"

namespace {

constexpr const char* kFont = "font_01.fnt";
// Panel A has to cover panel B, the caption both of them, and the record mark with its smoke lies
// higher still.
constexpr int kPanelAZOrder = 6;
constexpr int kPanelBZOrder = 5;
constexpr int kCaptionZOrder = 7;
constexpr int kNewMarkZOrder = 30;
constexpr int kSmokeZOrder = 31;

// A number in [0, 1) from the C library generator.
float randomLrand() {
    // lrand48() yields 0 to 2^31 - 1, so dividing by 2^31 scales it to the unit range: 1073741824
    // gives 0.5.
    return static_cast<float>(lrand48() / 2147483648.0);
}

// The button box with its picture at `picturePosition`, at scale 0.8.
ccx::CCxMenuItemSprite* createBoxButton(const char* picture, const engine::Vec2& picturePosition) {
    engine::Sprite* box = CxHelper::createSprite("gu_res_btn_box_s.png");
    engine::Sprite* text = CxHelper::createSprite(picture);
    // Either picture missing gives nullptr, which makes init() fail as a whole instead of showing
    // a row with a gap.
    if (!box || !text) return nullptr;
    text->setPosition(picturePosition);
    box->addChild(text);
    ccx::CCxMenuItemSprite* item = ccx::CCxMenuItemSprite::create(box);
    if (item) item->setScale(0.8f);
    return item;
}

// A line of the game-over panel, at its full size unless it is wider than the panel's paper.
engine::Label* createRecordLine(const std::string& text, const engine::Vec2& position) {
    engine::Label* label = CxHelper::createBitmapLabel(kFont, text, engine::TextHAlignment::Center);
    if (!label) return nullptr;
    label->setPosition(position);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setColor(engine::Color3B::BLACK);
    label->setAdditionalKerning(-6);
    const float width = label->getContentSize().width;
    label->setScale(width > CxLayerVantoFailed::kRecordLineWidth ? CxLayerVantoFailed::kRecordLineWidth / width : 1.0f);
    return label;
}

}  // namespace

// A layer whose init() failed is deleted, so callers get either a complete layer or nullptr. The
// complete one is autoreleased: it has to be added to a parent or retained to live on.
CxLayerVantoFailed* CxLayerVantoFailed::create() {
    CxLayerVantoFailed* layer = new (std::nothrow) CxLayerVantoFailed();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool CxLayerVantoFailed::init() {
    if (!CxLayerCommon::init()) return false;
    setEnable(true);
    const CxGameEntity& model = CxGameEntity::m_thisGlobal;
    const CxGameEntity::DuraPlay& dura = model.m_duraPlay;
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    const ccx::CCxStringResource& strings = ccx::CCxStringResource::m_thisGlobal;
    const float cx = screen.m_activeCX;
    const float cy = screen.m_activeCY;

    const bool inDura = model.m_gameKind == CxGameEntity::kGameKindDura;
    const bool gameOver = inDura && model.isGameOverDuraGame();
    // Strictly greater: equalling the earlier best is no record. With 12 stages before and 12 now,
    // a total score of 900 against 850 still counts as one.
    const bool newRecord =
        gameOver && (dura.highClearStage > dura.preHighClearStage || dura.highTotalScore > dura.preHighTotalScore);
    const bool pass = !inDura && model.isVisiblePass();
    // gameOver is tested before inDura because both hold at the end of a Dura run; in the other
    // order the game-over layout would not be reached.
    const FailedLayout& layout = gameOver ? kFailedLayoutDuraGameOver
                                 : inDura ? kFailedLayoutDura
                                 : pass   ? kFailedLayoutTourWithPass
                                          : kFailedLayoutTour;

    m_backColor = createBackgroundColor(engine::Color4B(0, 0, 0, 0), 0);
    if (!m_backColor) return false;
    // The fade to half-dark takes 2 s, and onKeyBack() uses this running action as its lock.
    m_backColor->runAction(engine::FadeTo::create(2.0f, 128));

    engine::Node* panelA = CxHelper::createBackPanel();
    engine::Sprite* stageLabel = CxHelper::createStageLabel();
    if (!panelA || !stageLabel) return false;
    stageLabel->setPosition(60, 60);
    panelA->addChild(stageLabel);
    addChild(panelA, kPanelAZOrder);

    engine::Node* panelB = CxHelper::createBackPanel();
    if (!panelB) return false;
    if (gameOver) {
        engine::Sprite* title = CxHelper::createSprite("gu_res_txt_gameover.png");
        engine::Label* stages = createRecordLine(strings.getString("txt_record") + " " +
                                                     std::to_string(dura.curClearStage) + " " +
                                                     strings.getString("txt_stage"),
                                                 engine::Vec2(290, 165));
        engine::Label* score = createRecordLine(
            strings.getString("txt_score") + " " + std::to_string(dura.curTotalScore), engine::Vec2(290, 100));
        if (!title || !stages || !score) return false;
        title->setPosition(290, 250);
        panelB->addChild(title, 1);
        panelB->addChild(stages, 2);
        panelB->addChild(score, 2);
    } else {
        engine::Sprite* failed = CxHelper::createSprite("gu_res_txt_failed.png");
        if (!failed) return false;
        failed->setPosition(290, 185);
        failed->setRotation(12);
        panelB->addChild(failed);
    }
    addChild(panelB, kPanelBZOrder);

    engine::Sprite* caption = CxHelper::createSprite("gu_res_txt_dropped.png");
    if (!caption) return false;
    addChild(caption, kCaptionZOrder);

    // The row: each button flies up from below the screen to its place.
    struct RowButton {
        bool shown;
        int tag;
        int z;
        const char* picture;
        engine::Vec2 picturePosition;
        engine::Vec2 offset;
        float delay;
    };
    // The delays fall from left to right of the list, so pass starts first and select last; select
    // lands at 1.1 + 0.6 = 1.7 s.
    const RowButton row[] = {
        {true, kTagSelect, 3, layout.selectPicture, engine::Vec2(140, 190), layout.selectOffset, 1.1f},
        {layout.showRetry, kTagRetry, 2, "gu_res_btn_retry.png", engine::Vec2(140, 165), layout.retryOffset, 0.9f},
        {layout.showPass, kTagPass, 1, "gu_res_btn_pass.png", engine::Vec2(140, 170), layout.passOffset, 0.7f},
    };
    for (const RowButton& b : row) {
        if (!b.shown) continue;
        ccx::CCxMenuItemSprite* item = createBoxButton(b.picture, b.picturePosition);
        if (!item) return false;
        // The button starts at the x of its place, so the flight goes straight up.
        item->setPosition(cx + b.offset.x, screen.m_screenBottom - 300);
        item->setRotation(0);
        m_menu->addChild(item, b.z, b.tag);
        // Select is in each layout, so the back key has a button whatever else is left out.
        if (b.tag == kTagSelect) m_backKeyItem = item;
        // Only the move is eased, not the delay before it, so each start time stays exact.
        item->runAction(engine::Sequence::create(
            engine::DelayTime::create(b.delay),
            engine::EaseOut::create(engine::MoveTo::create(0.6f, engine::Vec2(cx, cy) + b.offset), 5)));
    }

    // More games, except in a Dura run that can go on.
    if (!inDura || gameOver) {
        engine::Sprite* picture = CxHelper::createSprite("gu_btn_moregame_2.png");
        ccx::CCxMenuItemSprite* moreGame = picture ? ccx::CCxMenuItemSprite::create(picture) : nullptr;
        if (!moreGame) return false;
        moreGame->setRepeatPeriod(1.5f);
        moreGame->setPosition(screen.m_screenRight + 100, screen.m_screenTop);
        m_menu->addChild(moreGame, 0, kTagMoreGame);
        // It comes in last, from beyond the right edge, and lands at 1.8 + 0.8 = 2.6 s.
        moreGame->runAction(engine::Sequence::create(
            engine::DelayTime::create(1.8f),
            engine::EaseOut::create(
                engine::MoveTo::create(0.8f, engine::Vec2(screen.m_activeRight - 120, screen.m_activeTop - 120)), 5)));
    }

    // Panel A falls and bounces; the game-over sound comes after it has settled.
    panelA->setPosition(cx, screen.m_screenTop + 400);
    panelA->setRotation(60 * engine::randomMinus1To1());
    // Panel A's resting angle, from -8 to 8 degrees, is kept because panel B's angle is derived
    // from it.
    const float restA = 8 * engine::randomMinus1To1();
    const engine::Vec2 placeA(cx + 10 + 40 * engine::randomMinus1To1(), cy + 400);
    // The bounce easing wraps the whole 2.2 s sequence, wait included, so changing the wait also
    // changes how the fall looks.
    panelA->runAction(engine::EaseBounceOut::create(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(1.0f, placeA), engine::RotateTo::create(1.0f, restA)),
        engine::DelayTime::create(1.2f),
        gameOver ? engine::CallFunc::create([] { ccx::CCxAudioManager::m_thisGlobal.playEffect("st010b.mp3", false); })
                 : nullptr)));

    // Panel B leans the other way and brings the "new" mark of a record.
    panelB->setPosition(cx, screen.m_screenTop + 400);
    panelB->setRotation(60 * engine::randomMinus1To1());
    const float lean = 8 * randomLrand();
    // The lean of up to 8 degrees turns panel B from panel A's angle toward upright and perhaps
    // past it: 5 with a lean of 3 gives 2, with a lean of 7 gives -2. The result stays within -8
    // to 8.
    const float restB = restA + (restA > 0 ? -lean : lean);
    const engine::Vec2 placeB(cx + 10 + 40 * engine::randomMinus1To1(), cy + 100);
    // The captured panel is the node that runs the action, so it still exists when the call comes.
    panelB->runAction(engine::EaseBounceOut::create(engine::Sequence::create(
        engine::DelayTime::create(0.3f),
        engine::Spawn::create(engine::MoveTo::create(1.5f, placeB), engine::RotateTo::create(1.5f, restB)),
        newRecord ? engine::CallFunc::create([this, panelB] { onActionShowNew(panelB); }) : nullptr)));

    caption->setPosition(cx, screen.m_screenTop + 50);
    caption->setRotation(8 * engine::randomMinus1To1());
    // The easing covers the 1.4 s wait too. An ease-out runs ahead of real time, so the caption
    // begins to drop before 1.4 s have passed.
    caption->runAction(engine::EaseOut::create(
        engine::Sequence::create(engine::DelayTime::create(1.4f),
                                 engine::MoveTo::create(0.4f, engine::Vec2(cx, cy - 60))),
        2));
    return true;
}

void CxLayerVantoFailed::setMenuCallback(const engine::MenuItem::Callback& callback) {
    // Retry, pass and more games are absent in some layouts, so a tag may have no button in the
    // menu.
    for (int tag : {kTagSelect, kTagRetry, kTagPass, kTagMoreGame}) ccx::MenuItem_setCallback(m_menu, tag, callback);
}

void CxLayerVantoFailed::setShownCallback(const std::function<void()>& callback) {
    // The 2.4 s count from this call, and each call starts a timer of its own. The lambda holds a
    // copy of the callback, so the caller's function object need not outlive the call.
    runAction(engine::Sequence::create(engine::DelayTime::create(2.4f), engine::CallFunc::create([callback] {
                                           if (callback) callback();
                                       })));
}

void CxLayerVantoFailed::onKeyBack() {
    // During the 2 s fade the key is swallowed, so a press cannot leave the screen before the
    // select button has arrived.
    if (m_backColor && m_backColor->getNumberOfRunningActions() > 0) return;
    CxLayerCommon::onKeyBack();
}

void CxLayerVantoFailed::onActionShowNew(engine::Node* panel) {
    if (!panel) return;
    // The point is fixed in the panel's own coordinates and converted through world space, so the
    // mark meets the panel wherever its random place and tilt have put it. The mark belongs to the
    // layer and would not follow a later move of the panel.
    const engine::Vec2 point = convertToNodeSpace(panel->convertToWorldSpace(engine::Vec2(150, 170)));
    engine::Sprite* mark = CxHelper::createNewSprite(1.0f, point, [this, point] {
        ccx::CCxAudioManager::m_thisGlobal.playEffect("se_01.mp3", false);
        // The sound plays even when no smoke can be created.
        if (engine::ParticleSystemQuad* smoke = CxHelper::createParticleOnResultSmoke()) {
            smoke->setPosition(point);
            addChild(smoke, kSmokeZOrder);
        }
    });
    if (mark) addChild(mark, kNewMarkZOrder);
}
