/*
 * Runs the backup page, where progress is saved to a slot, restored from one, or reset while the
 * save is protected. init builds the rows of kBackupEntries and onPreShow decides which buttons
 * can be used. A tap is remembered in m_pressedTag and passed on through a hidden proxy item to
 * the outside callback; onSetupLayerQuery then words the question and onQuery carries out the
 * answer. m_queryPhase tells a question from the result shown after it, and onQuery returns false
 * while such a result is still to be read.
 */
#include "title/CxLayerTitleBackup.h"

#include <new>
#include <string>

#include "app/CxHelper.h"
#include "app/CxSavePoint.h"
#include "ccx/CCxAudioManager.h"
#include "ccx/CCxStringResource.h"
#include "ccx/CCxUtilScreen.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "progress/CxGameEntity.h"
#include "title/CxLayerQuery.h"
#include "title/CxSceneTitle.h"
#include "title/data/BackupEntries.h"

template CxLayerTitleBackup* ccx::Node_getChild<CxLayerTitleBackup>(engine::Node*, int);

namespace {

constexpr const char* kSystemFont = "Droid Sans Mono";
constexpr float kBaseLineOffset = 360;
const engine::Color3B kDisabledColour(128, 128, 128);

std::string text(const char* key) {
    return ccx::CCxStringResource::m_thisGlobal.getString(key);
}

// The box spans the window width with centred text, so the position given later is the middle of
// the caption. A null label is passed on and makes init fail.
engine::Label* createRowLabel(const BackupEntry& entry) {
    engine::Label* label = CxHelper::createSystemLabel(
        text(entry.textKey), kSystemFont, entry.fontSize, engine::Size(ccx::CCxUtilScreen::m_thisGlobal.m_winWidth, 48),
        engine::TextHAlignment::Center);
    if (label) label->setColor(entry.colour);
    return label;
}

// Puts the label on the middle of a button picture, a little above its centre.
void centreOn(engine::Node* parent, engine::Label* label) {
    // Works in the parent's own units: on a picture of 200 by 80 the label lands at (100, 52).
    const engine::Size size = parent->getContentSize();
    label->setPosition(size.width / 2, size.height / 2 + 12);
    parent->addChild(label, 1);
}

}  // namespace

CxLayerTitleBackup* CxLayerTitleBackup::create() {
    CxLayerTitleBackup* layer = new (std::nothrow) CxLayerTitleBackup();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool CxLayerTitleBackup::init() {
    if (!CxLayerCommon::init()) return false;
    engine::SpriteFrameCache::getInstance()->addAtlas("title_back.plist", "title_back.png");
    if (!createBackgroundSprite("tu_back_half.png", engine::Color4B::WHITE, 0)) return false;

    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    const float baseLine = screen.m_activeCY + kBaseLineOffset;
    for (const BackupEntry& entry : kBackupEntries) {
        const engine::Vec2 position(screen.m_activeCX + entry.x, baseLine + entry.y);
        engine::Label* label = createRowLabel(entry);
        if (!label) return false;
        // A row takes one of three forms: without a picture it is a bare label, with a picture and
        // tag 0 a plain picture with a caption, and otherwise a button.
        if (!entry.picture) {
            label->setPosition(position);
            addChild(label, 1);
            continue;
        }
        engine::Sprite* picture = CxHelper::createSprite(entry.picture);
        if (!picture) return false;
        if (entry.tag == 0) {
            picture->setPosition(position);
            addChild(picture, 1);
            centreOn(picture, label);
            continue;
        }
        ccx::CCxMenuItemSprite* item =
            ccx::CCxMenuItemSprite::create(picture, [this](engine::Ref* sender) { onMenuOnTouch(sender); });
        // Lets the grey that onPreShow sets on the item reach its picture and caption too.
        item->setCascadeColorEnabled(true);
        item->setPosition(position);
        centreOn(item, label);
        m_menu->addChild(item, 1, entry.tag);
    }

    engine::Sprite* backSprite = CxHelper::createSprite("cu_btn_back.png");
    engine::Sprite* proxySprite = CxHelper::createSprite("cu_btn_back.png");
    if (!backSprite || !proxySprite) return false;
    ccx::CCxMenuItemSprite* back = ccx::CCxMenuItemSprite::create(backSprite);
    back->setAnchorPoint(engine::Vec2(0, 1));
    back->setPosition(screen.m_screenLeft + 10, screen.m_screenTop - 10);
    m_menu->addChild(back, 2, kTagBack);
    m_backKeyItem = back;
    // Never shown, so the player doesn't see it; onMenuOnTouch activates it in code. It gets its
    // callback from setMenuCallback.
    m_queryProxyItem = ccx::CCxMenuItemSprite::create(proxySprite);
    m_queryProxyItem->setAnchorPoint(engine::Vec2(1, 1));
    m_queryProxyItem->setPosition(0, 0);
    m_queryProxyItem->setVisible(false);
    m_menu->addChild(m_queryProxyItem, 0, kTagQueryProxy);
    return true;
}

// The row buttons keep the callback from init. Outside, a tap on any of them arrives as
// kTagQueryProxy, and which row it was is known only here, in m_pressedTag.
void CxLayerTitleBackup::setMenuCallback(const engine::MenuItem::Callback& callback) {
    ccx::MenuItem_setCallback(m_menu, kTagBack, callback);
    ccx::MenuItem_setCallback(m_menu, kTagQueryProxy, callback);
}

// Brings the buttons in line with the stores and the protection flag. onQuery calls it again after
// a save or a failed restore, since both can change what may be pressed.
void CxLayerTitleBackup::onPreShow() {
    const CxGameEntity& model = CxGameEntity::m_thisGlobal;
    for (const BackupEntry& entry : kBackupEntries) {
        // Slot 0 marks rows that don't restore a backup; save and reset are handled below.
        if (entry.slot == 0) continue;
        engine::MenuItem* item = ccx::Node_getChild<engine::MenuItem>(m_menu, entry.tag);
        if (!item) continue;
        const bool exists = model.isExistStore(entry.slot);
        item->setEnabled(exists);
        item->setVisible(true);
        item->setColor(exists ? engine::Color3B::WHITE : kDisabledColour);
    }
    // Save and reset exclude each other: a protected model shows only reset, any other only save.
    // After a successful save the button stays visible but disabled; a failed one leaves
    // m_savedOnce false, so it can be tried again.
    const bool blocked = model.m_protected;
    if (engine::MenuItem* save = ccx::Node_getChild<engine::MenuItem>(m_menu, kTagSave)) {
        save->setVisible(!blocked);
        save->setEnabled(!blocked && !m_savedOnce);
    }
    if (engine::MenuItem* reset = ccx::Node_getChild<engine::MenuItem>(m_menu, kTagReset)) {
        reset->setVisible(blocked);
        reset->setEnabled(blocked);
    }
}

void CxLayerTitleBackup::onMenuOnTouch(engine::Ref* sender) {
    // Must be stored before the proxy is activated, because the callback can lead straight to
    // onSetupLayerQuery, which reads it.
    m_pressedTag = static_cast<engine::Node*>(sender)->getTag();
    m_queryProxyItem->activate();
}

// The first button is left empty in each question, so yes is kTagButton2 and no is kTagButton3.
// onQuery relies on this; moving the texts means changing its test too.
void CxLayerTitleBackup::onSetupLayerQuery(CxLayerQuery* query, int id) {
    if (m_pressedTag == kTagSave) {
        query->setupRes(id, false, "query_backup_save_msg", nullptr, "query_btn_yes", "query_btn_no", nullptr);
    } else if (m_pressedTag == kTagReset) {
        query->setupRes(id, false, "query_backup_reset_msg", nullptr, "query_btn_yes", "query_btn_no", nullptr);
    } else if (const BackupEntry* entry = getMenuItem(m_pressedTag)) {
        if (entry->slot != 0) {
            // Uses setup rather than setupRes because the message is joined from two strings, the
            // row's own caption and the shared load question.
            query->setup(id, false, text(entry->textKey) + text("query_backup_load_msg"), "", text("query_btn_yes"),
                         text("query_btn_no"), nullptr);
        }
    }
    m_queryPhase = kPhaseAsked;
}

bool CxLayerTitleBackup::onQuery(CxLayerQuery* query, int answerTag) {
    // Only a yes to an open question acts. A no, or the OK under a result, falls through to the
    // end, which clears the state and returns true.
    if (m_queryPhase == kPhaseAsked && answerTag == CxLayerQuery::kTagButton2) {
        CxGameEntity& model = CxGameEntity::m_thisGlobal;
        const BackupEntry* entry = getMenuItem(m_pressedTag);
        if (m_pressedTag == kTagSave) {
            // The result picks the message below and also drives the save button through the
            // onPreShow call that follows.
            m_savedOnce = model.save(kSaveSlot);
            ccx::CCxAudioManager::m_thisGlobal.playEffect("se_o28.mp3", false);
            // Reuses the open dialog under its current id. OK is the third button, so it can't be
            // taken for the yes on the second.
            query->setup(query->m_queryId, false,
                         text(m_savedOnce ? "query_backup_save_success_msg" : "query_backup_save_failed_msg"), "", "",
                         text("query_btn_ok"), nullptr);
            onPreShow();
            m_queryPhase = kPhaseResult;
            return false;
        }
        if (m_pressedTag == kTagReset) {
            model.resetAllDataAndUnProtect();
            ccx::CCxAudioManager::m_thisGlobal.playEffect("se_o28.mp3", false);
            CxHelper::replaceScene(CxSceneTitle::create());
        } else if (entry && entry->slot != 0) {
            ccx::CCxAudioManager::m_thisGlobal.playEffect("se_o28.mp3", false);
            // On failure the title scene is not rebuilt; the dialog turns into a result and the
            // page stays.
            if (!restoreSlot(entry->slot)) {
                // Told like a save result: one button, back to the page; the progress is as it was.
                query->setup(query->m_queryId, false, text("error_restore_failed"), "", "", text("query_btn_ok"),
                             nullptr);
                onPreShow();
                m_queryPhase = kPhaseResult;
                return false;
            }
            CxHelper::replaceScene(CxSceneTitle::create());
        }
    }
    m_queryPhase = kPhaseNone;
    m_pressedTag = 0;
    return true;
}

// Replaces the progress with a backup and returns true only if it loaded. On a false return the
// caller stays on the page, so the model must be usable again by then.
bool CxLayerTitleBackup::restoreSlot(int slot) {
    CxGameEntity& model = CxGameEntity::m_thisGlobal;
    // A missing slot would load as fresh data and then be saved over the progress.
    if (!model.isExistStore(slot)) return false;
    // What is only in memory goes to disk first, so that a failed restore can come back to it.
    CxSavePoint::m_thisGlobal.save();
    if (model.loadBackup(slot)) return true;
    // The failed load left the save blocked; the save file decides that again.
    model.resetAllDataAndUnProtect();
    // Slot 0 is the progress itself, not a backup. It is read last so that what was saved above
    // takes the place of whatever the failed load and the reset left in memory.
    model.load(0);
    return false;
}

const BackupEntry* CxLayerTitleBackup::getMenuItem(int tag) {
    // Tag 0 means no button: init gives it to no menu item and onQuery uses it for nothing
    // pressed. Without this test it could match a plain picture row.
    if (tag == 0) return nullptr;
    for (const BackupEntry& entry : kBackupEntries) {
        if (entry.tag == tag) return &entry;
    }
    return nullptr;
}
