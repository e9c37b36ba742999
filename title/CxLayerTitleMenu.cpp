/*
 * Builds the title's first page once, in init(), and then reacts to taps along two paths. The
 * tagged buttons are made without a callback and stay idle until the owner passes one to
 * setMenuCallback(), while the more games button, the promotion and the two switches carry their
 * own. CxGameEntity supplies the starting state of the switches and decides whether the warning
 * band and the backup button are built. The switch handlers write back to that model and to the
 * audio manager. A missing picture makes init() fail, and create() then returns null instead of a
 * partial page.
 */
#include "title/CxLayerTitleMenu.h"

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
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "physics/CxNodeBillBoard.h"
#include "progress/CxGameEntity.h"

namespace {

constexpr int kOverlayZOrder = 101;
// Orders the backup button inside m_menu, above its sibling buttons. It can't be compared with
// kOverlayZOrder, which orders children of the layer itself.
constexpr int kBackupZOrder = 10;
constexpr float kRepeatPeriod = 1.5f;

// The start button's wobble: (duration, angle) of each turn, repeated for ever.
struct Wobble {
    // In seconds.
    float duration;
    // In degrees, and absolute because it goes to RotateTo, so the turns don't add up and the
    // button can't drift away from upright.
    float angle;
};
// One round takes 1.06 seconds. It ends at -3 and the next begins by turning to 3, so the loop has
// no visible seam.
const Wobble kStartWobble[] = {{0.08f, 3},  {0.08f, -3}, {0.04f, 3}, {0.04f, -3}, {0.12f, 3},
                               {0.12f, -3}, {0.08f, 3},  {0.08f, -3}, {0.04f, 3}, {0.04f, -3},
                               {0.07f, 3},  {0.07f, -3}, {0.1f, 3},   {0.1f, -3}};

// Turns a layout offset into a position on this screen. The result is a plain number taken while
// init() runs, so a button placed with it doesn't follow a later change of the screen values.
engine::Vec2 scaled(float x, float y) {
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    return engine::Vec2(screen.getScaledActiveCX(x), screen.getScaledActiveCY(y));
}

// Returns null when the picture can't be made, which init() treats as a failure. With the callback
// left out, the button does nothing until setMenuCallback() reaches it by its tag.
ccx::CCxMenuItemSprite* createButton(const char* frame, const engine::Vec2& position,
                                     const engine::MenuItem::Callback& callback = engine::MenuItem::Callback()) {
    engine::Sprite* picture = CxHelper::createSprite(frame);
    if (!picture) return nullptr;
    ccx::CCxMenuItemSprite* item = ccx::CCxMenuItemSprite::create(picture, callback);
    if (item) item->setPosition(position);
    return item;
}

// Called before the wall ad or the web page is requested, so the music target is already 0 when
// the platform takes over.
void silenceMusic() {
    ccx::CCxAudioManager::m_thisGlobal.setTargetMusicVolume(0, 0, true);
}

void playEffect(const char* file) {
    ccx::CCxAudioManager::m_thisGlobal.playEffect(file, false);
}

// May be null, so callers test it. It is read at the time of the tap and not kept from init().
CxPlatformBridgeAbstruct* bridge() {
    return CxPlatformAccess::m_thisGlobal.m_bridge;
}

// A two-state switch: state 0 shows `onFrame`, state 1 `offFrame`.
engine::MenuItemToggle* createSwitch(const char* onFrame, const char* offFrame, bool on, const engine::Vec2& position,
                                     const engine::MenuItem::Callback& callback) {
    // The two pictures get no callback and stay at zero because the toggle is what gets placed and
    // tapped. Their order matters: the first is index 0, which onMenuSound() and onMenuMusic()
    // read as on.
    ccx::CCxMenuItemSprite* onItem = createButton(onFrame, engine::Vec2::ZERO);
    ccx::CCxMenuItemSprite* offItem = createButton(offFrame, engine::Vec2::ZERO);
    if (!onItem || !offItem) return nullptr;
    engine::MenuItemToggle* toggle = engine::MenuItemToggle::create(callback, onItem, offItem);
    if (!toggle) return nullptr;
    toggle->setSelectedIndex(on ? 0 : 1);
    toggle->setPosition(position);
    return toggle;
}

}  // namespace

CxLayerTitleMenu* CxLayerTitleMenu::create() {
    CxLayerTitleMenu* layer = new (std::nothrow) CxLayerTitleMenu();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    // Also reached when the allocation gave null, where delete does nothing.
    delete layer;
    return nullptr;
}

bool CxLayerTitleMenu::init() {
    if (!CxLayerCommon::init()) return false;
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    const CxGameEntity& model = CxGameEntity::m_thisGlobal;
    // Alpha 160 of 255 is about 63 percent black, so what lies behind the layer still shows
    // through.
    if (!createBackgroundColor(engine::Color4B(0, 0, 0, 160), 0)) return false;

    CxNodeBillBoard* billBoard = CxNodeBillBoard::create();
    if (!billBoard) return false;
    addChild(billBoard, kBillBoardZOrder);

    ccx::CCxMenuItemSprite* start = createButton("tu_btn_start.png", scaled(0, -220));
    if (!start) return false;
    std::vector<engine::FiniteTimeAction*> wobble;
    for (const Wobble& w : kStartWobble) wobble.push_back(engine::RotateTo::create(w.duration, w.angle));
    start->runAction(engine::RepeatForever::create(engine::Sequence::createWithActions(wobble)));
    m_menu->addChild(start, 0, kTagStart);

    engine::Sprite* hint = CxHelper::createSprite("tu_txt_tapme.png");
    if (!hint) return false;
    hint->setPosition(scaled(-60, -130));
    // Growth and tilt start from a point 30 percent along the lower edge, so that point stays put
    // while the hint swells.
    hint->setAnchorPoint(engine::Vec2(0.3f, 0));
    hint->setRotation(10);
    hint->setScale(0);
    addChild(hint, kOverlayZOrder);
    // A round lasts 1.5 seconds: grow to 0.7, then to full size while fading out. The closing call
    // resets scale and opacity; without it the second round would begin at full size and fully
    // transparent. The lambda can hold the bare pointer because the action belongs to the hint and
    // ends with it.
    hint->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(1.05f, 0.7f),
        engine::Spawn::create(engine::ScaleTo::create(0.45f, 1.0f), engine::FadeTo::create(0.45f, 0)),
        engine::CallFunc::create([hint] {
            hint->setScale(0);
            hint->setOpacity(255);
        }))));

    // Has no tag, so setMenuCallback() can't replace this callback. Without a bridge a tap still
    // mutes the music and plays the effect, but opens nothing.
    ccx::CCxMenuItemSprite* moreGame = createButton("tu_btn_moregame.png", scaled(-210, -100), [](engine::Ref*) {
        silenceMusic();
        playEffect("se_o28.mp3");
        if (CxPlatformBridgeAbstruct* platform = bridge()) platform->requestShowWallAd(0);
    });
    if (!moreGame) return false;
    moreGame->setRepeatPeriod(kRepeatPeriod);
    m_menu->addChild(moreGame);

    struct TaggedButton {
        const char* frame;
        float x;
        float y;
        int tag;
    };
    const TaggedButton buttons[] = {{"tu_btn_author.png", -210, -310, kTagAuthor},
                                    {"tu_btn_howto.png", 212, -100, kTagHowto},
                                    {"tu_btn_review.png", 210, -310, kTagReview}};
    for (const TaggedButton& b : buttons) {
        ccx::CCxMenuItemSprite* item = createButton(b.frame, scaled(b.x, b.y));
        if (!item) return false;
        m_menu->addChild(item, 0, b.tag);
    }

    engine::MenuItemToggle* sound = createSwitch("tu_btn_sound_on.png", "tu_btn_sound_off.png",
                                                 model.m_enabledSound != 0, scaled(-200, 330),
                                                 [this](engine::Ref* sender) { onMenuSound(sender); });
    engine::MenuItemToggle* music = createSwitch("tu_btn_music_on.png", "tu_btn_music_off.png",
                                                 model.m_enabledMusic != 0, scaled(0, 330),
                                                 [this](engine::Ref* sender) { onMenuMusic(sender); });
    if (!sound || !music) return false;
    m_menu->addChild(sound, 0, kTagSound);
    m_menu->addChild(music, 0, kTagMusic);

    // The address is looked up at the tap, not here. On other devices the button is simply not
    // built, and that doesn't count as a failure.
    if (CxHelper::isJapanese()) {
        ccx::CCxMenuItemSprite* promotion =
            createButton("tu_btn_quorrel.png", scaled(220, 315), [](engine::Ref*) {
                silenceMusic();
                playEffect("se_o28.mp3");
                const std::string url = ccx::CCxStringResource::m_thisGlobal.getString("market_url_fennix_and");
                if (CxPlatformBridgeAbstruct* platform = bridge()) platform->requestWeb(url.c_str());
            });
        if (!promotion) return false;
        promotion->setRepeatPeriod(kRepeatPeriod);
        m_menu->addChild(promotion);
    }

    ccx::CCxMenuItemSprite* quit = createButton("cu_btn_back.png", engine::Vec2(screen.m_screenRight - 20,
                                                                                screen.m_screenTop - 30));
    if (!quit) return false;
    // Pins the button's upper right corner, so the margins of 20 and 30 hold whatever the size of
    // the picture.
    quit->setAnchorPoint(engine::Vec2(1, 1));
    quit->setVisible(false);
    m_menu->addChild(quit, 0, kTagQuit);
    // The button is hidden from touch, so the base class's back-key item is what leads to its
    // callback.
    m_backKeyItem = quit;

    if (model.m_protected) {
        const float bandY = screen.getScaledActiveCY(-100);
        engine::DrawNode* band = engine::DrawNode::create();
        if (!band) return false;
        // The 160 is a radius, so the band is 320 high, enough for the label's 240. Its rounded
        // ends fall outside the screen edges.
        band->drawSegment(engine::Vec2(screen.m_screenLeft, bandY), engine::Vec2(screen.m_screenRight, bandY), 160,
                          engine::Color4F(0, 0, 0, 0.7f));
        // Shares its order with the tap hint but is added later, so it is drawn over the hint.
        addChild(band, kOverlayZOrder);

        engine::Label* warning = CxHelper::createWarningLabel(
            ccx::CCxStringResource::m_thisGlobal.getString("error_cant_read"), engine::Size(640, 240));
        if (!warning) return false;
        warning->setPosition(scaled(0, -100));
        // The band itself was never moved, so its child can be placed in the layer's coordinates.
        band->addChild(warning);

        ccx::CCxMenuItemSprite* backup = createButton("tu_btn_backup.png", scaled(0, 160));
        if (!backup) return false;
        backup->setScale(1.5f);
        backup->setRepeatPeriod(kRepeatPeriod);
        m_menu->addChild(backup, kBackupZOrder, kTagBackup);
    }
    return true;
}

void CxLayerTitleMenu::setMenuCallback(const engine::MenuItem::Callback& callback) {
    // The sound and music tags are left out on purpose: a shared callback would replace the
    // handlers that store the settings. kTagBackup is listed although that button exists just with
    // unreadable save data.
    for (int tag : {kTagQuit, kTagStart, kTagAuthor, kTagHowto, kTagReview, kTagBackup}) {
        ccx::MenuItem_setCallback(m_menu, tag, callback);
    }
}

// The toggle has already moved to its new state when this runs, so the index is the player's new
// choice. The manager is switched before the effect is played, so the effect falls under the new
// setting.
void CxLayerTitleMenu::onMenuSound(engine::Ref* sender) {
    const engine::MenuItemToggle* toggle = dynamic_cast<engine::MenuItemToggle*>(sender);
    if (!toggle) return;
    const bool on = toggle->getSelectedIndex() == 0;
    CxGameEntity::m_thisGlobal.setEnabledSound(on);
    ccx::CCxAudioManager::m_thisGlobal.setEnabledEffect(on);
    playEffect(on ? "se_o28.mp3" : "se_s05.mp3");
}

// Works like onMenuSound() but leaves the effect setting alone, so the confirming effect doesn't
// depend on the music being on.
void CxLayerTitleMenu::onMenuMusic(engine::Ref* sender) {
    const engine::MenuItemToggle* toggle = dynamic_cast<engine::MenuItemToggle*>(sender);
    if (!toggle) return;
    const bool on = toggle->getSelectedIndex() == 0;
    CxGameEntity::m_thisGlobal.setEnabledMusic(on);
    ccx::CCxAudioManager::m_thisGlobal.setEnabledMusic(on);
    playEffect(on ? "se_o28.mp3" : "se_s05.mp3");
}
