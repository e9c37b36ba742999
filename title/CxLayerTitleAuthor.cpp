/*
 * Lays out the credits page from the kCreditEntries table and opens a row's web page when its
 * banner is tapped. init turns each row into an optional title, name and banner, then adds the
 * back and backup buttons and the version. Banner taps stay inside the layer: the item's tag leads
 * onMenuOnTouch back to its row and so to the address key. Back and backup instead report to the
 * callback passed to setMenuCallback, which must be called after init because it finds them in the
 * menu by tag.
 */
#include "title/CxLayerTitleAuthor.h"

#include <cstdio>
#include <new>

#include "app/CxHelper.h"
#include "app/CxPlatformAccess.h"
#include "app/CxPlatformBridgeAbstruct.h"
#include "ccx/CCxAudioManager.h"
#include "ccx/CCxStringResource.h"
#include "ccx/CCxUtilScreen.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "title/data/CreditEntries.h"

template CxLayerTitleAuthor* ccx::Node_getChild<CxLayerTitleAuthor>(engine::Node*, int);

namespace {

constexpr const char* kSystemFont = "Droid Sans Mono";
// Shown by init as "ver 2.2.0". The label reads nothing else, so a new version number has to be
// entered here.
constexpr int kVersion[3] = {2, 2, 0};
// Height above the active centre from which the y of each credit row is measured.
constexpr float kBaseLineOffset = 300;

// The box is as wide as the window with its text centred, and the anchor is top centre, so x is
// the middle of the text and y its upper edge. Returns null if the label can't be made, and init
// then leaves out just that line.
engine::Label* createCreditLabel(const char* key, const engine::Color3B& colour, float x, float y) {
    const float width = ccx::CCxUtilScreen::m_thisGlobal.m_winWidth;
    engine::Label* label = CxHelper::createSystemLabel(ccx::CCxStringResource::m_thisGlobal.getString(key),
                                                               kSystemFont, 24, engine::Size(width, 30),
                                                               engine::TextHAlignment::Center);
    if (!label) return nullptr;
    label->setColor(colour);
    label->setAnchorPoint(engine::Vec2(0.5f, 1));
    label->setPosition(x, y);
    return label;
}

}  // namespace

CxLayerTitleAuthor* CxLayerTitleAuthor::create() {
    CxLayerTitleAuthor* layer = new (std::nothrow) CxLayerTitleAuthor();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool CxLayerTitleAuthor::init() {
    if (!CxLayerCommon::init()) return false;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // Both names go through the same localisation, so the frame list and the image belong to the
    // same language.
    frames->addAtlas(CxHelper::getLocalizedFileName("author_scene.plist"),
                     CxHelper::getLocalizedFileName("author_scene.png"));
    frames->addAtlas("title_back.plist", "title_back.png");
    if (!createBackgroundSprite("tu_back_half.png", engine::Color4B::WHITE, 0)) return false;

    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    const float baseLine = screen.m_activeCY + kBaseLineOffset;
    for (const CreditEntry& entry : kCreditEntries) {
        const float x = screen.m_activeCX + entry.x;
        // y runs down the row. For entry.y = 0 the title's top is at centre + 300, the name's at
        // 300 - 28 = 272 and the banner's at 272 - 36 = 236. The steps are taken even when a title
        // or name is absent, so the banner keeps its place.
        float y = baseLine + entry.y;
        if (entry.titleKey) {
            if (engine::Label* title = createCreditLabel(entry.titleKey, engine::Color3B(180, 180, 180), x, y)) {
                addChild(title, 5);
            }
        }
        y -= 28;
        if (entry.nameKey) {
            if (engine::Label* name = createCreditLabel(entry.nameKey, engine::Color3B(240, 240, 240), x, y)) {
                addChild(name, 5);
            }
        }
        y -= 36;
        // A missing banner costs only that row its link; the page is still built.
        if (!entry.picture) continue;
        engine::Sprite* banner = CxHelper::createSprite(entry.picture);
        if (!banner) continue;
        ccx::CCxMenuItemSprite* item =
            ccx::CCxMenuItemSprite::create(banner, [this](engine::Ref* sender) { onMenuOnTouch(sender); });
        // With the anchor on the top edge, entry.scale changes the banner's size without moving
        // its top away from y.
        item->setAnchorPoint(engine::Vec2(0.5f, 1));
        item->setPosition(x, y);
        item->setScale(entry.scale);
        // Banners share m_menu with the back and backup buttons, so entry tags must differ from
        // kTagBack and kTagBackup as well as from each other.
        m_menu->addChild(item, 0, entry.tag);
    }

    engine::Sprite* backSprite = CxHelper::createSprite("cu_btn_back.png");
    engine::Sprite* backupSprite = CxHelper::createSprite("tu_btn_backup.png");
    // Unlike the credit rows these buttons are required: without either picture init fails and
    // create returns null.
    if (!backSprite || !backupSprite) return false;
    ccx::CCxMenuItemSprite* back = ccx::CCxMenuItemSprite::create(backSprite);
    back->setAnchorPoint(engine::Vec2(0, 1));
    back->setPosition(screen.m_screenLeft + 10, screen.m_screenTop - 10);
    m_menu->addChild(back, 0, kTagBack);
    m_backKeyItem = back;
    ccx::CCxMenuItemSprite* backup = ccx::CCxMenuItemSprite::create(backupSprite);
    backup->setAnchorPoint(engine::Vec2(1, 1));
    backup->setPosition(screen.m_screenRight - 10, screen.m_screenTop - 15);
    m_menu->addChild(backup, 0, kTagBackup);

    char version[32];
    std::snprintf(version, sizeof version, "ver %d.%d.%d", kVersion[0], kVersion[1], kVersion[2]);
    engine::Label* versionLabel =
        CxHelper::createSystemLabel(version, kSystemFont, 20, engine::Size::ZERO, engine::TextHAlignment::Right);
    if (!versionLabel) return false;
    versionLabel->setColor(engine::Color3B(240, 240, 240));
    // Anchored at the lower right, so a longer version text grows to the left and keeps its
    // margin.
    versionLabel->setAnchorPoint(engine::Vec2(1, 0));
    versionLabel->setPosition(screen.m_activeRight - 60, screen.m_activeBottom + 50);
    addChild(versionLabel, 5);
    return true;
}

void CxLayerTitleAuthor::setMenuCallback(const engine::MenuItem::Callback& callback) {
    ccx::MenuItem_setCallback(m_menu, kTagBack, callback);
    ccx::MenuItem_setCallback(m_menu, kTagBackup, callback);
}

void CxLayerTitleAuthor::onMenuOnTouch(engine::Ref* sender) {
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    for (const CreditEntry& entry : kCreditEntries) {
        // The first row with the tag wins, so a repeated tag would open the earlier row's page.
        if (entry.tag != tag) continue;
        ccx::CCxAudioManager::m_thisGlobal.setTargetMusicVolume(0, 0, true);
        ccx::CCxAudioManager::m_thisGlobal.playEffect("se_o28.mp3", false);
        const std::string url = ccx::CCxStringResource::m_thisGlobal.getString(entry.urlKey);
        // Without a bridge no page is requested, though the music and the sound effect have
        // already been dealt with.
        if (CxPlatformBridgeAbstruct* bridge = CxPlatformAccess::m_thisGlobal.m_bridge) bridge->requestWeb(url.c_str());
        return;
    }
}
