/*
 * Builds the world select page and reacts to its buttons. init reads the game progress once and
 * turns it into buttons in the base class's menu, captions placed directly on the layer, and
 * counts, records and locks hung on those, so the page shows the progress as it stood when it was
 * created. Five tagged buttons stay without an action until setMenuCallback hands them the owner's
 * callback; the others act on their own. setEnable starts the header animation, and onMenuRecord
 * builds the records panel on its first use.
 */
#include "title/CxLayerTitleWorld.h"

#include <string>

#include "app/CxHelper.h"
#include "app/CxPlatformAccess.h"
#include "app/CxPlatformBridgeAbstruct.h"
#include "ccx/CCxAudioManager.h"
#include "ccx/CCxMenuItemSprite.h"
#include "ccx/CCxStringResource.h"
#include "ccx/CCxUtilScreen.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "progress/CxGameEntity.h"
#include "stages/CxStageWorld.h"
#include "title/CxNodeRecordPanel.h"
#include "title/data/WorldButtons.h"

namespace {

constexpr const char* kFont = "font_01.fnt";
constexpr int kHeaderZOrder = 6;
constexpr int kTextZOrder = 5;
constexpr int kRecordPanelZOrder = 101;
constexpr float kTextRotation = -7;
const engine::Color3B kLockedColour(80, 80, 80);
const engine::Color3B kHintColour(255, 200, 100);
constexpr float kWindowMargin = 8;  // design units kept clear between a text and the window's edge

engine::Vec2 scaled(float x, float y) {
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    return engine::Vec2(screen.getScaledActiveCX(x), screen.getScaledActiveCY(y));
}

std::string text(const char* key) {
    return ccx::CCxStringResource::m_thisGlobal.getString(key);
}

void playEffect(const char* file) {
    ccx::CCxAudioManager::m_thisGlobal.playEffect(file, false);
}

CxPlatformBridgeAbstruct* bridge() {
    return CxPlatformAccess::m_thisGlobal.m_bridge;
}

// A button made without a callback does nothing until setMenuCallback finds it by its tag. Null
// means that the picture or the item could not be made, and the callers in init then give up.
ccx::CCxMenuItemSprite* createButton(const char* frame, const engine::Vec2& position,
                                     const engine::MenuItem::Callback& callback = engine::MenuItem::Callback()) {
    engine::Sprite* picture = CxHelper::createSprite(frame);
    if (!picture) return nullptr;
    ccx::CCxMenuItemSprite* item = ccx::CCxMenuItemSprite::create(picture, callback);
    if (item) item->setPosition(position);
    return item;
}

// A tilted caption beside a button, on the layer.
engine::Sprite* createCaption(engine::Node* layer, const char* frame, const engine::Vec2& position) {
    engine::Sprite* caption = CxHelper::createSprite(frame);
    if (!caption) return nullptr;
    caption->setPosition(position);
    // The anchor is the middle of the left edge, so position marks where the caption begins and a
    // longer localized picture grows to the right, away from the button.
    caption->setAnchorPoint(engine::Vec2(0, 0.5f));
    caption->setRotation(kTextRotation);
    layer->addChild(caption, kTextZOrder);
    return caption;
}

// The label is returned without a parent. The caller adds it to a node first and calls fitInWindow
// after that, since position, colour and scale set here are relative to that parent.
engine::Label* createLabel(const std::string& string, const engine::Vec2& position, const engine::Color3B& colour,
                           float scale, float kerning, const engine::Size& shadow) {
    engine::Label* label = CxHelper::createBitmapLabel(kFont, string, engine::TextHAlignment::Left);
    if (!label) return nullptr;
    label->setPosition(position);
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    label->setColor(colour);
    label->setScale(scale);
    label->setAdditionalKerning(kerning);
    label->enableShadow(engine::Color4B::BLACK, shadow, 10);
    return label;
}

// The captions and lock hints stand right of the middle, tilted, in a wide bitmap font: a text
// that would run past the window's right edge is drawn smaller, so that it ends inside the window.
void fitInWindow(engine::Label* label) {
    // Measures the left and right ends of the text in world space, so the label must already have
    // its parent, rotation and scale; without the parent the ends would be taken at the wrong
    // place. The left anchor keeps the start still while the scale shrinks. With right at 712, a
    // start at 400 and an end at 790, the factor is 312 / 390 = 0.8, and a scale of 0.875 becomes
    // 0.7.
    const float right = ccx::CCxUtilScreen::m_thisGlobal.m_screenRight - kWindowMargin;
    const engine::Size size = label->getContentSize();
    const float start = label->convertToWorldSpace(engine::Vec2(0, size.height / 2)).x;
    const float end = label->convertToWorldSpace(engine::Vec2(size.width, size.height / 2)).x;
    // The first test leaves fitting texts at their size. The other two keep the division and the
    // result sound: an empty text has end equal to start, and a start beyond the right limit would
    // give a zero or negative scale.
    if (end <= right || end <= start || right <= start) return;
    label->setScale(label->getScale() * (right - start) / (end - start));
}

// Greys a locked button and its caption and puts the lock and the unlock hint (key null: none) on it.
bool lockButton(ccx::CCxMenuItemSprite* button, engine::Node* caption, const engine::Vec2& lockPosition,
                const char* hintKey, const engine::Vec2& hintPosition) {
    // Works for both worlds and the Dura game. Lock and hint become children of the button's
    // picture, so their positions are in the picture's own coordinates and they move with the
    // button. Returns false only when a sprite or label cannot be made, which makes init fail.
    button->setEnabled(false);
    engine::Node* picture = button->getNormalImage();
    picture->setColor(kLockedColour);
    caption->setColor(kLockedColour);
    engine::Sprite* lock = CxHelper::createSprite("su_lock.png");
    if (!lock) return false;
    lock->setOpacity(200);
    lock->setPosition(lockPosition);
    lock->setScale(1.2f);
    picture->addChild(lock);
    if (!hintKey) return true;
    engine::Label* hint = createLabel(text(hintKey), hintPosition, kHintColour, 0.8f, -10, engine::Size(2, -3));
    if (!hint) return false;
    // The rotation is set before the fitting, because a tilted text reaches less far to the right
    // than a level one and the measurement has to see the final tilt.
    hint->setRotation(-8);
    picture->addChild(hint);
    fitInWindow(hint);
    return true;
}

}  // namespace

// The layer comes back autoreleased, so the caller has to add it to a parent or retain it. When
// init fails at any point, the half-built layer is deleted and null is returned.
CxLayerTitleWorld* CxLayerTitleWorld::create() {
    CxLayerTitleWorld* layer = new (std::nothrow) CxLayerTitleWorld();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// Stops with false at the first required picture or label that cannot be made, so a layer handed
// out by create has all its parts. The header total, the stage number and the Dura records are
// optional and depend on progress.
bool CxLayerTitleWorld::init() {
    if (!CxLayerCommon::init()) return false;
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    CxGameEntity& model = CxGameEntity::m_thisGlobal;
    if (!createBackgroundColor(engine::Color4B(0, 0, 0, 160), 0)) return false;

    m_headerPanel = CxHelper::createSprite("cu_panel_short.png");
    engine::Sprite* headerText = CxHelper::createSprite("su_txt_header.png");
    if (!m_headerPanel || !headerText) return false;
    m_headerPanel->setPosition(screen.m_activeCX + 10, screen.m_screenTop - 50);
    m_headerPanel->setRotation(-4);
    addChild(m_headerPanel, kHeaderZOrder);
    headerText->setPosition(10, 0);
    headerText->setAnchorPoint(engine::Vec2(0, 0));
    m_headerPanel->addChild(headerText, 0, kTagHeaderText);
    // With a total of zero neither node is created. setEnable looks them up by tag, finds nothing
    // and leaves the plain header text standing.
    if (model.m_total.star5 != 0) {
        engine::Sprite* totalText = CxHelper::createSprite("su_txt_total.png");
        engine::Label* total = CxHelper::createBitmapLabel(kFont, std::to_string(model.m_total.star5),
                                                                   engine::TextHAlignment::Center);
        if (!totalText || !total) return false;
        totalText->setAnchorPoint(engine::Vec2(0, 0));
        // Text and number start hidden; the sequence in setEnable reveals them, and it takes the
        // hidden number as the sign that the swap has not happened yet.
        totalText->setVisible(false);
        m_headerPanel->addChild(totalText, 0, kTagTotalText);
        total->setPosition(325, 40);
        total->setAnchorPoint(engine::Vec2(0.5f, 0));
        total->setVisible(false);
        total->setColor(engine::Color3B::BLACK);
        total->setScale(1.5f);
        m_headerPanel->addChild(total, 0, kTagTotalNumber);
    }

    ccx::CCxMenuItemSprite* resume = createButton("tu_continue.png", scaled(-50, 240));
    engine::Sprite* resumeText = createCaption(this, "tu_txt_continue.png", scaled(60, 270));
    if (!resume || !resumeText) return false;
    m_menu->addChild(resume, 0, kTagContinue);
    // -1 means that no stage has been selected, and then only the caption is shown. The stage is a
    // zero-based index, so index 0 is displayed as 1.
    if (model.m_selectedStage != -1) {
        engine::Label* stage = createLabel(text("txt_stage") + " " + std::to_string(model.m_selectedStage + 1),
                                           engine::Vec2(5, -30), engine::Color3B::WHITE, 0.875f, -8,
                                           engine::Size(2, -2));
        if (!stage) return false;
        resumeText->addChild(stage);
        fitInWindow(stage);
    }

    const CxGameEntity::DuraPlay& dura = model.m_duraPlay;
    const bool duraRecord = dura.highClearStage != 0;
    ccx::CCxMenuItemSprite* duraButton = createButton("tu_dura_game.png", scaled(-50, -350));
    // With a record the caption sits 60 design units higher, at -300 instead of -360, which leaves
    // room for the two record lines hung below it.
    engine::Sprite* duraText = createCaption(this, "tu_txt_duragame.png", scaled(70, duraRecord ? -300 : -360));
    if (!duraButton || !duraText) return false;
    m_menu->addChild(duraButton, 0, kTagDura);
    // lockButton runs only for a locked game, and its failure ends init; an unlocked game passes
    // over the whole condition.
    if (!model.isUnlockDuraGame() &&
        !lockButton(duraButton, duraText, engine::Vec2(90, 100), "txt_dura_game_unlock", engine::Vec2(150, 80))) {
        return false;
    }
    if (duraRecord) {
        engine::Label* stages =
            createLabel(text("txt_record") + " " + std::to_string(dura.highClearStage) + " " + text("txt_stage"),
                        engine::Vec2(-30, -35), engine::Color3B::WHITE, 0.6875f, -8, engine::Size(2, -2));
        engine::Label* score =
            createLabel(text("txt_score") + " " + text("txt_max") + " " + std::to_string(dura.highTotalScore),
                        engine::Vec2(-20, -85), kHintColour, 0.5f, -4, engine::Size(2, -2));
        if (!stages || !score) return false;
        duraText->addChild(stages);
        duraText->addChild(score);
        fitInWindow(stages);
        fitInWindow(score);
    }

    // The row index in kWorldButtons is also the world index used for the stage range, the
    // progress and the lock. A world without stage data or progress is passed over and gets no
    // button, which does not count as a failure.
    for (unsigned world = 0; world < kWorldButtonCount; ++world) {
        const WorldButtonEntry& row = kWorldButtons[world];
        const CxStageWorldMeta* meta = CxStageWorld::getMeta(world);
        const CxGameEntity::WorldPlay* play = model.getWorldPlay(world);
        if (!meta || !play) continue;
        ccx::CCxMenuItemSprite* button = createButton(row.button, scaled(row.x, row.y));
        engine::Sprite* caption = createCaption(this, row.text, scaled(row.x + row.textX, row.y + row.textY));
        // Both indices are inclusive, hence the + 1: a world from 0 to 99 with 12 stages cleared
        // shows 12/100.
        const std::string progress =
            std::to_string(play->clearedCount) + "/" + std::to_string(meta->lastIndex - meta->firstIndex + 1);
        engine::Label* count = createLabel(progress, engine::Vec2(30, 0), engine::Color3B::WHITE, 0.875f, 0,
                                           engine::Size(2, -3));
        if (!button || !caption || !count) return false;
        m_menu->addChild(button, 0, row.tag);
        caption->addChild(count);
        fitInWindow(count);
        if (model.isUnlockWorld(world)) continue;
        // lockButton greys the button's picture and the caption; the count is a separate label
        // with its own colour, so it is greyed here.
        count->setColor(kLockedColour);
        if (!lockButton(button, caption, engine::Vec2(90, 90), row.lockTextKey,
                        engine::Vec2(row.lockTextX, row.lockTextY))) {
            return false;
        }
    }

    ccx::CCxMenuItemSprite* back =
        createButton("cu_btn_back.png", engine::Vec2(screen.m_screenLeft + 10, screen.m_screenTop - 10));
    if (!back) return false;
    // Anchored at its top left corner, the button keeps its 10 units from the window's corner
    // whatever the size of its picture. The records button does the same on the right.
    back->setAnchorPoint(engine::Vec2(0, 1));
    m_menu->addChild(back, 0, kTagBack);
    m_backKeyItem = back;

    ccx::CCxMenuItemSprite* record =
        createButton("tu_btn_share.png", engine::Vec2(screen.m_screenRight - 10, screen.m_screenTop - 10),
                     [this](engine::Ref* sender) { onMenuRecord(sender); });
    if (!record) return false;
    record->setAnchorPoint(engine::Vec2(1, 1));
    record->setRepeatPeriod(0.5f);
    m_menu->addChild(record, 0, kTagRecord);

    ccx::CCxMenuItemSprite* ranking = createButton(
        "tu_btn_ranking_and.png", engine::Vec2(screen.m_screenLeft + 20, screen.m_activeCY + 200), [](engine::Ref*) {
            ccx::CCxAudioManager::m_thisGlobal.setTargetMusicVolume(0, 0, true);
            playEffect("se_o28.mp3");
            CxGameEntity::m_thisGlobal.updateRankRecord();
            if (CxPlatformBridgeAbstruct* platform = bridge()) platform->requestShowScoreBoard();
        });
    if (!ranking) return false;
    ranking->setAnchorPoint(engine::Vec2(0, 0.5f));
    ranking->setScale(0.85f);
    ranking->setRepeatPeriod(1.5f);
    m_menu->addChild(ranking);
    // The button is greyed and disabled only when a bridge exists and reports no valid score
    // board. Without a bridge it stays enabled, and a tap then plays the sound and updates the
    // rank record but opens nothing.
    if (CxPlatformBridgeAbstruct* platform = bridge(); platform && !platform->isValidScoreBoard()) {
        ranking->getNormalImage()->setColor(engine::Color3B(128, 128, 128));
        ranking->setEnabled(false);
    }

    ccx::CCxMenuItemSprite* moreGame = createButton(
        "tu_btn_moregame.png", engine::Vec2(screen.m_screenLeft + 20, screen.m_activeBottom + 100), [](engine::Ref*) {
            ccx::CCxAudioManager::m_thisGlobal.setTargetMusicVolume(0, 0, true);
            playEffect("se_o28.mp3");
            if (CxPlatformBridgeAbstruct* platform = bridge()) platform->requestShowWallAd(0);
        });
    if (!moreGame) return false;
    moreGame->setAnchorPoint(engine::Vec2(0, 0.5f));
    moreGame->setScale(0.85f);
    moreGame->setRepeatPeriod(1.5f);
    m_menu->addChild(moreGame);
    return true;
}

void CxLayerTitleWorld::setMenuCallback(const engine::MenuItem::Callback& callback) {
    // The records button has a tag as well but is left out on purpose of this list: it got its own
    // callback in init, and listing it would replace that one.
    for (int tag : {kTagBack, kTagContinue, kTagDura, kTagWorld0, kTagWorld1}) {
        ccx::MenuItem_setCallback(m_menu, tag, callback);
    }
}

void CxLayerTitleWorld::setEnable(bool enable) {
    CxLayerCommon::setEnable(enable);

    engine::Node* headerText = m_headerPanel ? m_headerPanel->getChildByTag(kTagHeaderText) : nullptr;
    engine::Node* totalText = m_headerPanel ? m_headerPanel->getChildByTag(kTagTotalText) : nullptr;
    engine::Node* total = m_headerPanel ? m_headerPanel->getChildByTag(kTagTotalNumber) : nullptr;
    // The swap runs once: until the number shows, its own fade-in marks the swap as started.
    if (headerText && totalText && total && !total->isVisible() && total->getNumberOfRunningActions() == 0) {
        // The two texts cross over. The header text waits 3.0 s and is gone at 4.0 s; the total
        // appears at 2.5 s with opacity 0 and is full at 3.5 s, so both are partly visible between
        // 3.0 and 3.5 s.
        headerText->setVisible(true);
        headerText->setOpacity(255);
        headerText->runAction(engine::Sequence::create(engine::DelayTime::create(3.0f), engine::FadeTo::create(1.0f, 0),
                                                       engine::Hide::create()));
        engine::Sequence* fadeIn = engine::Sequence::create(engine::DelayTime::create(2.5f), engine::Show::create(),
                                                            engine::FadeTo::create(1.0f, 255));
        totalText->setVisible(false);
        // Show makes the node visible before the fade begins, so the opacity has to be zero by
        // then or the total would flash up at full strength.
        totalText->setOpacity(0);
        totalText->runAction(fadeIn);
        total->setVisible(false);
        total->setOpacity(0);
        // A running action is bound to a single target, so the number needs its own copy of the
        // sequence.
        total->runAction(fadeIn->clone());
    }

    if (!enable && m_recordPanel) m_recordPanel->show(false);
}

void CxLayerTitleWorld::onMenuRecord(engine::Ref*) {
    playEffect("se_s28.mp3");
    if (!m_recordPanel) {
        m_recordPanel = CxNodeRecordPanel::create();
        if (!m_recordPanel) return;
        // The card is filled once, right after creation, and later taps only toggle it, so its
        // numbers are those of the first opening. The fill must come before showToggle, because a
        // panel without a card cannot be shown.
        m_recordPanel->setWorld(-1);
        addChild(m_recordPanel, kRecordPanelZOrder, kTagRecordPanel);
    }
    m_recordPanel->showToggle();
}
