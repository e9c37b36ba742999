/*
 * Fills a tilted card with play totals and slides it in and out of the screen. setWorld has to
 * come first: it picks the totals and stage range, creates the card when there is none and lays
 * out the rows of kRecordRows, while show and showToggle do nothing as long as no card exists. The
 * card's visibility and m_slideState together decide whether a request to show or hide is
 * accepted, and the callback at the end of each slide sets the state back to idle.
 */
#include "title/CxNodeRecordPanel.h"

#include <cstdio>
#include <new>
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
#include "engine/Menu.h"
#include "engine/RestartAction.h"
#include "engine/Sprite.h"
#include "progress/CxGameEntity.h"
#include "stages/CxStageFactorySet.h"
#include "stages/CxStageWorld.h"
#include "title/data/RecordRows.h"

namespace {

constexpr const char* kFont = "font_01.fnt";
constexpr float kFontSize = 64;
// The slide follows the card's own tilt of 20 degrees: 640 * sin 20 is 218.89 and 640 * cos 20 is
// 601.40. When the card's rotation changes, this vector has to change with it, or the card will
// drift sideways as it moves.
const engine::Vec2 kSlideDistance(218.8929f, 601.4033f);

// Rates are percentages. The star rate takes five stars per stage as the full amount: 150 stars
// over 100 stages give 15000 / 500 = 30. Neither stageCount nor maxScore may be zero here, which
// setWorld checks before it fills any row.
float recordValue(RecordRow::Value value, const CxGameEntity::WorldPlay& play, unsigned stageCount,
                  unsigned maxScore) {
    switch (value) {
        case RecordRow::kScore: return static_cast<float>(play.score);
        case RecordRow::kScoreRate: return static_cast<float>(play.score * 100u) / static_cast<float>(maxScore);
        case RecordRow::kStars: return static_cast<float>(play.stars);
        case RecordRow::kStarsRate:
            return static_cast<float>(play.stars * 100u) / static_cast<float>(stageCount * 5u);
        case RecordRow::kCleared: return static_cast<float>(play.clearedCount);
        case RecordRow::kStar5: return static_cast<float>(play.star5);
        case RecordRow::kTries: return static_cast<float>(play.tryCount);
        case RecordRow::kNone: break;
    }
    return 0;
}

// x is the edge the text is aligned to: its right end when right is set, otherwise its left end.
// The scale is relative to the font size of 64, so a row size of 32 gives 0.5.
engine::Label* createRowLabel(const std::string& text, float x, float y, float size, bool right) {
    engine::Label* label = CxHelper::createBitmapLabel(
        kFont, text, right ? engine::TextHAlignment::Right : engine::TextHAlignment::Left);
    if (!label) return nullptr;
    label->setAnchorPoint(engine::Vec2(right ? 1.0f : 0.0f, 0));
    label->setPosition(x, y);
    label->setColor(engine::Color3B::BLACK);
    label->setScale(size / kFontSize);
    return label;
}

}  // namespace

CxNodeRecordPanel* CxNodeRecordPanel::create() {
    CxNodeRecordPanel* panel = new (std::nothrow) CxNodeRecordPanel();
    if (!panel) return nullptr;
    panel->autorelease();
    return panel;
}

// Everything that can be refused is checked before the card is touched, so a rejected call keeps
// the old contents. A second call with a valid world replaces them.
void CxNodeRecordPanel::setWorld(int world) {
    const CxGameEntity& model = CxGameEntity::m_thisGlobal;
    CxStageWorldMeta meta{};
    const CxGameEntity::WorldPlay* play = nullptr;
    const char* titleKey = "";
    const char* picture = nullptr;
    if (world == -1) {
        meta = CxStageWorld::getMetaTotal();
        play = &model.m_total;
        titleKey = "world_total";
        picture = "tu_img_finish.png";
    } else if (const CxStageWorldMeta* worldMeta = world >= 0 ? CxStageWorld::getMeta(world) : nullptr) {
        meta = *worldMeta;
        play = model.getWorldPlay(static_cast<unsigned>(world));
        titleKey = world == 0 ? "world_00" : "world_01";
        picture = world == 0 ? "tu_world00.png" : "tu_world01.png";
    }
    if (!play) return;
    const unsigned stageCount = meta.lastIndex - meta.firstIndex + 1;
    const unsigned maxScore = CxStageFactorySet::getTotalScoreOnStar5(meta.firstIndex, meta.lastIndex);
    // Both numbers are divisors in recordValue, so an empty stage range or a zero top score ends
    // the call here.
    if (stageCount == 0 || maxScore == 0) return;

    // Only the children are replaced on a refill. The card itself stays, and with it its position,
    // its visibility and a slide in progress.
    if (!m_card) {
        m_card = engine::Node::create();
        m_card->setVisible(false);
        m_card->setRotation(20);
        addChild(m_card);
    } else {
        m_card->removeAllChildren();
    }

    // The pictures are optional: one that cannot be loaded is left out, and the rows are still
    // written.
    if (engine::Sprite* back = CxHelper::createSprite("cu_panel_large.png")) {
        back->setAnchorPoint(engine::Vec2(0, 0.5f));
        back->setScale(1.129032f);
        // Turned by a quarter around the middle of its left edge, the wide picture stands upright
        // on the card's origin, which is why the contents have positive heights.
        back->setRotation(-90);
        m_card->addChild(back, 0);
    }
    if (engine::Sprite* image = CxHelper::createSprite(picture)) {
        image->setPosition(-100, 320);
        image->setScale(0.66f);
        image->setOpacity(100);
        m_card->addChild(image, 1);
    }
    if (engine::Sprite* shareSprite = CxHelper::createSprite("cu_btn_tw.png")) {
        ccx::CCxMenuItemSprite* share = ccx::CCxMenuItemSprite::create(shareSprite, [](engine::Ref*) {
            ccx::CCxAudioManager::m_thisGlobal.playEffect("se_o28.mp3", false);
            CxHelper::sendSnsMsg(1, ccx::CCxStringResource::m_thisGlobal.getString("sns_share").c_str(), nullptr);
        });
        share->setRepeatPeriod(1.5f);
        engine::Menu* menu = engine::Menu::create();
        menu->setPosition(80, 600);
        menu->addChild(share, 0, kTagShare);
        m_card->addChild(menu, 2);
    }

    const ccx::CCxStringResource& strings = ccx::CCxStringResource::m_thisGlobal;
    for (const RecordRow& row : kRecordRows) {
        // A row without a key is the heading and takes the title of the chosen world or of the
        // whole game.
        const std::string title = strings.getString(row.key ? row.key : titleKey);
        if (engine::Label* label = createRowLabel(title, row.x, row.y, row.size, true)) {
            label->setAdditionalKerning(-6);
            m_card->addChild(label, 3);
        }
        if (row.value == RecordRow::kNone) continue;
        char text[32];
        // The value is passed as a double, so each row's format needs exactly one floating-point
        // conversion, even for whole counts. snprintf cuts a longer text to 31 characters.
        std::snprintf(text, sizeof text, row.format, static_cast<double>(recordValue(row.value, *play, stageCount, maxScore)));
        if (engine::Label* value = createRowLabel(text, row.x + 20, row.y, row.size, false)) m_card->addChild(value, 4);
    }
}

// The target is the parking place at the top; the shown position lies kSlideDistance below and to
// the left of it. Hiding is accepted while the card is still dropping in. Showing is refused while
// it slides out, because the card stays visible until Hide runs at the end.
void CxNodeRecordPanel::show(bool shown) {
    if (!m_card) return;
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    const engine::Vec2 target(screen.m_activeCX + 40, screen.m_activeTop);
    if (shown) {
        if (m_card->isVisible() || m_slideState == kSlidingIn) return;
        m_card->setPosition(target);
        m_card->setVisible(true);
        m_slideState = kSlidingIn;
        engine::restartAction(m_card, engine::Sequence::create(
                                          engine::EaseBounceOut::create(engine::MoveTo::create(0.9f, target - kSlideDistance)),
                                          engine::CallFunc::create([this] { m_slideState = kSlideIdle; })));
    } else {
        if (!m_card->isVisible() || m_slideState == kSlidingOut) return;
        m_slideState = kSlidingOut;
        engine::restartAction(m_card, engine::Sequence::create(engine::MoveTo::create(0.5f, target), engine::Hide::create(),
                                                               engine::CallFunc::create([this] { m_slideState = kSlideIdle; })));
    }
}

void CxNodeRecordPanel::showToggle() {
    // The card counts as shown until its slide out has ended, so a toggle during that slide asks
    // to hide again and changes nothing.
    show(!isShown());
}

bool CxNodeRecordPanel::isShown() const {
    return m_card && m_card->isVisible();
}
