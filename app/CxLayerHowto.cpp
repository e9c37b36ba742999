/*
 * Shows how-to pictures taken from a page table. init loads the shared atlases and the background;
 * setHowto then loads the page's own atlas and places its items, and setMenuCallback adds the back
 * button where one is wanted.
 */
#include "app/CxLayerHowto.h"

#include "app/CxHelper.h"
#include "app/data/HowtoPages.h"
#include "ccx/CCxMenuItemSprite.h"
#include "ccx/CCxUtilScreen.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

CxLayerHowto* CxLayerHowto::create() {
    CxLayerHowto* layer = new (std::nothrow) CxLayerHowto();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool CxLayerHowto::init() {
    if (!CxLayerCommon::init()) return false;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addAtlas("common.plist", "common.png");
    frames->addAtlas("title_back.plist", "title_back.png");
    createBackgroundSprite("tu_back_half.png", engine::Color4B::WHITE, 0);
    return true;
}

void CxLayerHowto::setHowto(unsigned id) {
    const HowtoPage* page = findHowtoPage(id);
    if (!page) return;
    // The atlas has to be loaded before its sprites are made. Only the file names are localized,
    // so the Japanese atlas must use the same frame names.
    engine::SpriteFrameCache::getInstance()->addAtlas(CxHelper::getLocalizedFileName(page->plist),
                                                      CxHelper::getLocalizedFileName(page->picture));
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    // The item list ends at the entry whose frame is null. Positions are offsets from the centre
    // of the active area: with a centre x of 320, an item at -100 lands at 220.
    for (const HowtoItem* item = page->items; item->frame; ++item) {
        engine::Sprite* sprite = CxHelper::createSprite(item->frame);
        if (!sprite) continue;
        sprite->setPosition(screen.m_activeCX + item->x, screen.m_activeCY + item->y);
        sprite->setScale(item->scale);
        addChild(sprite, kItemZOrder);
    }
}

void CxLayerHowto::setMenuCallback(const engine::MenuItem::Callback& callback) {
    engine::Sprite* picture = CxHelper::createSprite("cu_btn_back.png");
    ccx::CCxMenuItemSprite* back = picture ? ccx::CCxMenuItemSprite::create(picture, callback) : nullptr;
    if (!back) return;
    m_backKeyItem = back;
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    // Anchored by its top left corner, the button sits 10 units in from both screen edges.
    back->setAnchorPoint(engine::Vec2(0, 1));
    back->setPosition(screen.m_screenLeft + 10, screen.m_screenTop - 10);
    m_menu->addChild(back, 0, kTagBack);
}
