/*
 * Builds the HUD drawn over a running stage and moves it in and out. The counters hang under
 * m_hudNode and the pause button in the menu, so the two groups can slide one after the other. The
 * counter and its rim are two labels that must keep the same value and place, which is why
 * setRemain() and setLabelColor() write both; they rely on init() having succeeded. Banner and
 * "-1" are short-lived nodes on the layer itself that remove themselves when their sequence ends.
 */
#include "play/CxLayerVantoFront.h"

#include <cstdint>
#include <cstdlib>

#include "app/CxHelper.h"
#include "ccx/CCxLabelNumber.h"
#include "ccx/CCxMenuItemSprite.h"
#include "ccx/CCxUtilScreen.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"
#include "engine/Label.h"
#include "engine/Luminance.h"
#include "engine/Menu.h"
#include "engine/RestartAction.h"
#include "engine/Sprite.h"
#include "physics/CxCartonComment.h"
#include "progress/CxGameEntity.h"

namespace {

constexpr const char* kFont = "font_01.fnt";
// How far above its place the HUD waits while hidden.
const engine::Vec2 kHiddenOffset(0, 200);
// Also the pause button's wait in runShowAction(), so that it sets off just as the counters
// arrive.
constexpr float kSlideDuration = 0.6f;
// The relative luminance (0 black to 1 white) at which black and white stand out equally.
constexpr double kEvenLuminance = 0.179;

// Black round a light counter, white round a dark one.
engine::Color3B rimColorFor(const engine::Color3B& c) {
    // At luminance 0.179 the contrast with white, 1.05 / 0.229, and with black, 0.229 / 0.05, are
    // both about 4.6. Pure red, at about 0.21, gets a black rim; pure blue, at about 0.07, a white
    // one.
    return engine::relativeLuminance(c.r, c.g, c.b) > kEvenLuminance ? engine::Color3B::BLACK : engine::Color3B::WHITE;
}

}  // namespace

CxLayerVantoFront* CxLayerVantoFront::create() {
    CxLayerVantoFront* layer = new (std::nothrow) CxLayerVantoFront();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool CxLayerVantoFront::init() {
    if (!CxLayerCommon::init()) return false;
    setEnable(true);
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    const CxGameEntity& model = CxGameEntity::m_thisGlobal;

    m_hudNode = engine::Node::create();
    if (!m_hudNode) return false;
    // Hidden until runShowAction() shows it, so the counters do not stand there before play
    // begins.
    m_hudNode->setVisible(false);
    addChild(m_hudNode);

    engine::Sprite* icon = CxHelper::createSprite("gu_icon_left.png");
    m_remainLabel = CxHelper::createCountingLabel(0, kFont, engine::TextHAlignment::Right);
    m_remainRim = CxHelper::createCountingLabel(0, CxCartonComment::kHaloFont, engine::TextHAlignment::Right);
    if (!icon || !m_remainLabel || !m_remainRim) return false;
    // The icon is anchored at its right edge and the counter at its left, 86 and 80 units from the
    // screen's right: a gap of 6 remains, and more digits grow away from the icon.
    icon->setPosition(screen.m_screenRight - 86, screen.m_screenTop - 40);
    icon->setAnchorPoint(engine::Vec2(1, 0.5f));
    icon->setColor(engine::Color3B::WHITE);
    m_hudNode->addChild(icon);
    m_remainLabel->setPosition(screen.m_screenRight - 80, screen.m_screenTop - 40);
    m_remainLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
    m_remainLabel->setColor(engine::Color3B::BLACK);
    // The counter's colour comes with the stage and its backdrop moves: a rim of the opposite
    // lightness keeps the digits readable on any of it.
    m_remainRim->setPosition(m_remainLabel->getPosition());
    // Place and anchor are copied, so the counter has to be set up before its rim.
    m_remainRim->setAnchorPoint(m_remainLabel->getAnchorPoint());
    m_remainRim->setColor(rimColorFor(engine::Color3B::BLACK));
    // Both have the same z-order, so the order of adding decides: the rim goes in first and lies
    // under the digits.
    m_hudNode->addChild(m_remainRim);
    m_hudNode->addChild(m_remainLabel);

    if (model.m_gameKind == CxGameEntity::kGameKindDura) {
        // On a retry the own game it used is still counted, and taken away in sight of the player.
        const bool retry = model.isRetryOnDuraGame();
        // The model has already taken the game away: with 2 left, a retry shows 3 here and drops
        // to 2 after 2.5 s.
        const float owned = static_cast<float>(model.m_duraPlay.curLeftOwnGame + (retry ? 1 : 0));
        engine::Sprite* own = CxHelper::createSprite("gu_btn_mikan.png");
        m_ownLabel = CxHelper::createCountingLabel(owned, kFont, engine::TextHAlignment::Right);
        if (!own || !m_ownLabel) return false;
        own->setPosition(screen.m_screenLeft + 90, screen.m_screenTop - 160);
        own->setAnchorPoint(engine::Vec2(1, 0.5f));
        own->setScale(0.5f);
        m_hudNode->addChild(own);
        m_ownLabel->setFormat("x%.0f");
        m_ownLabel->setPosition(screen.m_screenLeft + 85, screen.m_screenTop - 155);
        m_ownLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
        m_ownLabel->setScale(0.8f);
        m_ownLabel->setColor(engine::Color3B::BLACK);
        m_hudNode->addChild(m_ownLabel);
        if (retry) {
            ccx::CCxLabelNumber* label = m_ownLabel;
            // The action runs on the very label it captures, so the label exists whenever the call
            // comes.
            m_ownLabel->runAction(engine::Sequence::create(
                engine::DelayTime::create(2.5f), engine::CallFunc::create([label, owned] { label->setValue(owned - 1); })));
        }
    }

    engine::Sprite* picture = CxHelper::createSprite("gu_btn_pause.png");
    ccx::CCxMenuItemSprite* pause = picture ? ccx::CCxMenuItemSprite::create(picture) : nullptr;
    if (!pause) return false;
    pause->setPosition(screen.m_screenLeft + 10, screen.m_screenTop - 10);
    pause->setAnchorPoint(engine::Vec2(0, 1));
    pause->setOpacity(200);
    m_menu->addChild(pause, 0, kTagPause);
    m_backKeyItem = pause;
    return true;
}

void CxLayerVantoFront::onKeyBack() {
    // The slides run on m_hudNode and the menu, not on the layer, so they do not block the key.
    if (getNumberOfRunningActions() > 0) return;
    CxLayerCommon::onKeyBack();
}

void CxLayerVantoFront::setMenuCallback(const engine::MenuItem::Callback& callback) {
    ccx::MenuItem_setCallback(m_menu, kTagPause, callback);
}

void CxLayerVantoFront::setRemain(int n) {
    // Both labels get the number together; otherwise the rim would outline other digits than those
    // on top.
    m_remainLabel->setValue(static_cast<float>(n));
    m_remainRim->setValue(static_cast<float>(n));
}

void CxLayerVantoFront::setLabelColor(const engine::Color3B& colour) {
    m_remainLabel->setColor(colour);
    m_remainRim->setColor(rimColorFor(colour));
    // The own-games label exists only in a Dura run.
    if (m_ownLabel) m_ownLabel->setColor(colour);
    // Kept for the "-1", which is created later and takes its colour then; one already falling is
    // not recoloured.
    m_labelColor = colour;
}

void CxLayerVantoFront::runShowAction() {
    // Jumping to the hidden place first makes the slide-in look the same even when it interrupts a
    // hide halfway. The counters arrive at 0.6 s, the pause button moves from 0.6 to 1.2 s.
    m_hudNode->setPosition(kHiddenOffset);
    engine::restartAction(m_hudNode, engine::Sequence::create(engine::Show::create(),
                                                              engine::MoveTo::create(kSlideDuration, engine::Vec2::ZERO)));
    m_menu->setPosition(kHiddenOffset);
    m_menu->setVisible(false);
    engine::restartAction(m_menu, engine::Sequence::create(engine::DelayTime::create(kSlideDuration), engine::Show::create(),
                                                           engine::MoveTo::create(kSlideDuration, engine::Vec2::ZERO)));
}

void CxLayerVantoFront::runHideAction() {
    // The cast gives both list entries the one type that the loop needs. Both groups leave
    // together from wherever they are, and are hidden only after the slide.
    for (engine::Node* node : {m_hudNode, static_cast<engine::Node*>(m_menu)}) {
        engine::restartAction(node, engine::Sequence::create(engine::MoveTo::create(kSlideDuration, kHiddenOffset),
                                                             engine::Hide::create()));
    }
}

void CxLayerVantoFront::runShowActionFirst() {
    runShowAction();
    runShowStageNumber();
    // init() asks the model the same question before it shows the extra own game, so the "-1" and
    // the drop of the counter go together.
    if (CxGameEntity::m_thisGlobal.isRetryOnDuraGame()) runShowMinusOwn();
}

void CxLayerVantoFront::runShowStageNumber() {
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    engine::Sprite* banner = CxHelper::createSprite("cu_panel_short.png");
    engine::Sprite* stage = CxHelper::createStageLabel();
    if (!banner || !stage) return;
    const engine::Vec2 away(screen.m_activeCX, screen.m_screenTop + 300);
    banner->setPosition(away);
    // A random tilt from -4 to 4 degrees: 0.75 from the generator gives 0.75 * 8 - 4 = 2.
    banner->setRotation(static_cast<float>(lrand48() / 2147483648.0) * 8 - 4);
    stage->setPosition(80, 60);
    banner->addChild(stage);
    addChild(banner);
    // Down, held, up again and removed, after 0.5 + 0.8 + 1.2 + 0.8 = 3.3 s.
    banner->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5f),
        engine::MoveTo::create(0.8f, engine::Vec2(screen.m_activeCX, screen.m_activeCY + 280)),
        engine::DelayTime::create(1.2f), engine::MoveTo::create(0.8f, away), engine::RemoveSelf::create()));
}

void CxLayerVantoFront::runShowMinusOwn() {
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    engine::Node* minus = engine::Node::create();
    engine::Sprite* own = CxHelper::createSprite("gu_btn_mikan.png");
    engine::Label* text = CxHelper::createBitmapLabel(kFont, "-1", engine::TextHAlignment::Left);
    if (!minus || !own || !text) return;
    // The fade runs on this node, which has no picture of its own; cascading opacity carries it
    // down to the icon and the text.
    minus->setCascadeOpacityEnabled(true);
    minus->setVisible(false);
    // The same place as the own-games icon in init(), so the "-1" seems to come off it; move both
    // together.
    minus->setPosition(screen.m_screenLeft + 90, screen.m_screenTop - 160);
    own->setAnchorPoint(engine::Vec2(1, 0.5f));
    own->setScale(0.5f);
    own->setCascadeOpacityEnabled(true);
    minus->addChild(own);
    text->setPosition(-5, -5);
    text->setAnchorPoint(engine::Vec2(0, 0.5f));
    text->setScale(0.8f);
    text->setColor(m_labelColor);
    text->setCascadeOpacityEnabled(true);
    minus->addChild(text);
    addChild(minus);
    // After 3 s unseen it falls 200 units in 1.2 s, then 200 more at the same speed while fading,
    // and is removed at 5.4 s.
    minus->runAction(engine::Sequence::create(
        engine::DelayTime::create(3.0f), engine::Show::create(), engine::MoveBy::create(1.2f, engine::Vec2(0, -200)),
        engine::Spawn::create(engine::MoveBy::create(1.2f, engine::Vec2(0, -200)), engine::FadeTo::create(1.2f, 0)),
        engine::RemoveSelf::create()));
}
