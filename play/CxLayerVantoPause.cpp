/*
 * Builds the screen once in init, hidden and with its menu buttons unplaced, and leaves their
 * placing to the two animations. Showing puts panels and buttons beyond the screen edges and moves
 * them in; hiding moves them on from wherever they are at that moment. Both look panels and
 * buttons up by tag and pass over a missing one, since the layout, chosen once from the game kind,
 * may leave buttons out. The fade of the background doubles as the clock: its last step when
 * hiding makes the layer invisible, and the back key is ignored while it runs.
 */
#include "play/CxLayerVantoPause.h"

#include <cstdlib>

#include "app/CxHelper.h"
#include "ccx/CCxLabelNumber.h"
#include "ccx/CCxUtilScreen.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsEase.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "engine/RestartAction.h"
#include "engine/Sprite.h"
#include "play/data/PauseLayouts.h"
#include "progress/CxGameEntity.h"

// Matches the extern template line in the header: the instantiation is made here, and sources that
// include the header link against it instead of making their own.
template CxLayerVantoPause* ccx::Node_getChild<CxLayerVantoPause>(engine::Node*, int);

namespace {

constexpr const char* kFont = "font_01.fnt";
// Out of 255, so the field is covered with about 75 percent black.
constexpr uint8_t kDimOpacity = 192;

// A number in [0, 1) from the C library generator.
float randomLrand() {
    // lrand48 returns 0 to 2^31 - 1, and the double divisor keeps this from being an integer
    // division: 1073741824 gives 0.5.
    return static_cast<float>(lrand48() / 2147483648.0);
}

// The next angle of a leaning pile: away from the side the previous one leans to.
float nextLean(float angle) {
    // With steps of 5, 3, 6 and 2 the angles from 0 run 5, 2, -4, -2. A step need not change the
    // side, but the lean stays within 8 degrees either way, so the pile cannot drift over.
    const float step = 8.0f * engine::random01();
    return angle > 0 ? angle - step : angle + step;
}

// The button box with its picture at `picturePosition`.
ccx::CCxMenuItemSprite* createBoxButton(const char* picture, const engine::Vec2& picturePosition) {
    engine::Sprite* box = CxHelper::createSprite("gu_res_btn_box_s.png");
    engine::Sprite* text = CxHelper::createSprite(picture);
    if (!box || !text) return nullptr;
    // The position counts in the box's own units; as its child the picture takes on the scale and
    // tilt of the button.
    text->setPosition(picturePosition);
    box->addChild(text);
    return ccx::CCxMenuItemSprite::create(box);
}

}  // namespace

CxLayerVantoPause* CxLayerVantoPause::create() {
    CxLayerVantoPause* layer = new (std::nothrow) CxLayerVantoPause();
    if (layer && layer->init()) {
        // The caller gets no ownership: a parent or a retain has to take the layer before the pool
        // is drained.
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool CxLayerVantoPause::init() {
    if (!CxLayerCommon::init()) return false;
    setEnable(true);
    setVisible(false);

    m_fadeLayer = createBackgroundColor(engine::Color4B(0, 0, 0, 0), 0);
    if (!m_fadeLayer) return false;

    engine::Node* firstPanel = nullptr;
    for (int i = 0; i < kPanelCount; ++i) {
        engine::Node* panel = CxHelper::createBackPanel();
        if (!panel) return false;
        // Z orders 4 down to 1 let a panel overlap the one below it. The tags count up from
        // kTagFirstPanel, and both animations rely on that to find the panels.
        addChild(panel, 4 - i, kTagFirstPanel + i);
        if (i == 0) firstPanel = panel;
    }
    engine::Sprite* stageLabel = CxHelper::createStageLabel();
    if (!stageLabel) return false;
    stageLabel->setPosition(60, 60);
    firstPanel->addChild(stageLabel);

    const bool dura = CxGameEntity::m_thisGlobal.m_gameKind == CxGameEntity::kGameKindDura;
    // Fixed for the life of the layer. The flights read their offsets from this same layout, so
    // buttons and targets belong together.
    m_layout = dura ? &kPauseLayoutDura : &kPauseLayoutTour;

    if (m_layout->showFirst) {
        ccx::CCxMenuItemSprite* first = createBoxButton(m_layout->firstPicture, engine::Vec2(140, 200));
        if (!first) return false;
        if (dura) {
            // Quitting costs one own game: the mark reads "-1".
            engine::Sprite* own = CxHelper::createSprite("gu_btn_mikan.png");
            ccx::CCxLabelNumber* cost =
                CxHelper::createCountingLabel(1, kFont, engine::TextHAlignment::Left);
            if (!own || !cost) return false;
            // Anchored at its right edge at x 150, while the number starts at 155: the gap of 5
            // holds whatever the width of either. The negative y puts both lower edges below the
            // box.
            own->setAnchorPoint(engine::Vec2(1, 0));
            own->setPosition(150, -85);
            own->setScale(0.6f);
            first->getNormalImage()->addChild(own, 0);
            cost->setAnchorPoint(engine::Vec2(0, 0));
            cost->setPosition(155, -75);
            cost->setColor(engine::Color3B::BLACK);
            cost->setFormat("-%.0f");
            first->getNormalImage()->addChild(cost, 1);
        }
        first->setScale(0.8f);
        m_menu->addChild(first, 1, kTagFirst);
        // Set only when the layout shows this button; otherwise the item stays as the base class
        // left it.
        m_backKeyItem = first;
    }
    if (m_layout->showRetryOnce) {
        ccx::CCxMenuItemSprite* once = createBoxButton("gu_res_btn_once.png", engine::Vec2(145, 170));
        if (!once) return false;
        once->setScale(0.8f);
        m_menu->addChild(once, 2, kTagRetryOnce);
    }
    // None of the three buttons gets a position here; runShowAction places them before they fly.
    ccx::CCxMenuItemSprite* resume = createBoxButton("gu_btn_continue.png", engine::Vec2(140, 175));
    if (!resume) return false;
    resume->setScale(m_layout->continueScale);
    m_menu->addChild(resume, 3, kTagContinue);

    // A menu of its own on the first panel, so that the more-games button falls and tilts with the
    // panel instead of flying in with the others.
    m_panelMenu = engine::Menu::create();
    engine::Sprite* moreGamePicture = CxHelper::createSprite("gu_btn_moregame.png");
    if (!m_panelMenu || !moreGamePicture) return false;
    m_panelMenu->setPosition(0, 0);
    m_panelMenu->setAnchorPoint(engine::Vec2(0, 0));
    firstPanel->addChild(m_panelMenu, 1, kTagPanelMenu);
    moreGamePicture->setScale(0.8f);
    ccx::CCxMenuItemSprite* moreGame = ccx::CCxMenuItemSprite::create(moreGamePicture);
    if (!moreGame) return false;
    moreGame->setRepeatPeriod(1.5f);
    moreGame->setPosition(480, 130);
    m_panelMenu->addChild(moreGame, 0, kTagMoreGame);
    return true;
}

void CxLayerVantoPause::setMenuCallback(const engine::MenuItem::Callback& callback) {
    // One callback serves the four buttons, so the receiver has to tell them apart, for which the
    // tags serve.
    ccx::MenuItem_setCallback(m_menu, kTagContinue, callback);
    ccx::MenuItem_setCallback(m_menu, kTagRetryOnce, callback);
    ccx::MenuItem_setCallback(m_menu, kTagFirst, callback);
    ccx::MenuItem_setCallback(m_panelMenu, kTagMoreGame, callback);
}

void CxLayerVantoPause::getButtonFlights(ButtonFlight (&flights)[kButtonCount]) const {
    // Lists the three buttons whatever the layout shows; the callers skip a tag that has no button
    // in the menu.
    flights[0] = {kTagContinue, 200, m_layout->continueOffset};
    flights[1] = {kTagRetryOnce, 350, m_layout->retryOnceOffset};
    flights[2] = {kTagFirst, 150, m_layout->firstOffset};
}

void CxLayerVantoPause::runShowAction() {
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    const float cx = screen.m_activeCX;
    const float cy = screen.m_activeCY;
    setVisible(true);

    m_fadeLayer->setColor(engine::Color3B::BLACK);
    m_fadeLayer->setOpacity(0);
    // The hide sequence runs on this same node and ends by making the layer invisible. It has to
    // be replaced here, or a show that interrupts a hide would vanish halfway.
    engine::restartAction(m_fadeLayer, engine::FadeTo::create(0.8f, kDimOpacity));

    // Resting heights relative to the centre are 380, 100, -180 and -460, 280 apart from top to
    // bottom.
    float y = cy + 380;
    float angle = 0;
    for (int i = 0; i < kPanelCount; ++i) {
        engine::Node* panel = getChildByTag(kTagFirstPanel + i);
        if (!panel) continue;
        panel->setPosition(cx, screen.m_screenTop + 400);
        panel->setRotation((2 * randomLrand() - 1) * 60);
        // Lands between 30 left and 50 right of the centre: a random 0.75 gives cx + 10 + 0.5 * 40
        // = cx + 30.
        const float targetX = cx + 10 + (2 * randomLrand() - 1) * 40;
        angle = nextLean(angle);
        // Fall and turn share one ease and so end together, quick at first and settling softly.
        engine::restartAction(panel, engine::EaseOut::create(
                                         engine::Spawn::create(engine::MoveTo::create(0.6f, engine::Vec2(targetX, y)),
                                                               engine::RotateTo::create(0.6f, angle)),
                                         5));
        y -= 280;
    }

    ButtonFlight flights[kButtonCount];
    getButtonFlights(flights);
    for (const ButtonFlight& flight : flights) {
        engine::Node* button = m_menu->getChildByTag(flight.tag);
        if (!button) continue;
        // The start is already at the final height, so the button slides in level.
        button->setPosition(screen.m_screenLeft - flight.startLeft, cy + flight.offset.y);
        button->setRotation(0);
        // Random delay and rate keep the buttons from moving in step. The ease wraps the whole
        // sequence, delay included, and as it rushes through the beginning the real wait is
        // shorter than this value.
        const float delay = 0.2f * engine::random01();
        const float rate = engine::random01() + 2.5f;
        engine::restartAction(
            button, engine::EaseOut::create(
                        engine::Sequence::create(
                            engine::DelayTime::create(delay),
                            engine::Spawn::create(engine::MoveTo::create(0.5f, engine::Vec2(cx, cy) + flight.offset),
                                                  engine::RotateTo::create(0.5f, 10)),
                            engine::RotateTo::create(0.1f, 0)),
                        rate));
    }
}

void CxLayerVantoPause::runHideAction() {
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    const float cx = screen.m_activeCX;
    const float cy = screen.m_activeCY;

    m_fadeLayer->setColor(engine::Color3B::BLACK);
    // The layer stays visible for 0.5 + 0.3 = 0.8 seconds, as long as the slowest button can take
    // (0.2 + 0.5 + 0.1). The opacity is not reset first, so a hide during a show fades from the
    // level reached.
    engine::restartAction(m_fadeLayer, engine::Sequence::create(engine::FadeTo::create(0.5f, 0),
                                                                engine::DelayTime::create(0.3f),
                                                                engine::CallFunc::create([this] { setVisible(false); })));

    float angle = 0;
    for (int i = 0; i < kPanelCount; ++i) {
        engine::Node* panel = getChildByTag(kTagFirstPanel + i);
        if (!panel) continue;
        // The chain of leans starts from 0 again, not from the angles the panels rest at.
        angle = nextLean(angle);
        engine::restartAction(
            panel, engine::EaseIn::create(
                       engine::Spawn::create(engine::MoveTo::create(0.6f, engine::Vec2(cx, screen.m_screenBottom - 400)),
                                             engine::RotateTo::create(0.6f, angle)),
                       3));
    }

    ButtonFlight flights[kButtonCount];
    getButtonFlights(flights);
    for (const ButtonFlight& flight : flights) {
        engine::Node* button = m_menu->getChildByTag(flight.tag);
        if (!button) continue;
        // Here the ease starts slowly, so the same delay lasts longer than its value.
        const float delay = 0.2f * engine::random01();
        const float rate = 0.5f * engine::random01() + 1.5f;
        engine::restartAction(
            button,
            engine::EaseIn::create(
                engine::Sequence::create(
                    engine::DelayTime::create(delay),
                    engine::Spawn::create(
                        engine::MoveTo::create(0.5f, engine::Vec2(screen.m_screenRight + 200, cy + flight.offset.y)),
                        engine::RotateTo::create(0.5f, -10)),
                    engine::RotateTo::create(0.1f, 0)),
                rate));
    }
}

void CxLayerVantoPause::onKeyBack() {
    // Holds while showing and while hiding, as both fade this layer. A key pressed then is
    // dropped, not kept for later.
    if (m_fadeLayer && m_fadeLayer->getNumberOfRunningActions() > 0) return;
    CxLayerCommon::onKeyBack();
}
