/*
 * Builds a column of four stage icons once and then refills it in place, so one cell can stand for
 * different stages in turn. init() creates the sprites and labels and keeps pointers to them, and
 * later calls change only their frames, texts, colours, scale and visibility. setFirstStageIndex()
 * reads the player's progress from CxGameEntity::m_thisGlobal and records the first stage.
 * selectIcon() derives the stage of an icon from that record, so a cell must be filled before an
 * icon can be highlighted.
 */
#include "title/CxSelectCell.h"

#include <algorithm>
#include <new>
#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "progress/CxGameEntity.h"
#include "stages/CxStageFactorySet.h"

namespace {

constexpr const char* kBoxLocked = "su_cell_box_lock.png";
constexpr const char* kBoxUnlocked = "su_cell_box_unlock.png";
constexpr const char* kLock = "su_lock.png";
constexpr const char* kStarFrames[] = {"su_star_1.png", "su_star_2.png", "su_star_3.png", "su_star_4.png",
                                       "su_star_5.png"};
constexpr const char* kValueFont = "font_01.fnt";
constexpr const char* kNumberFont = "font_su_1.fnt";
constexpr const char* kNumberUnderFont = "font_su_2.fnt";

// A mode outside these three leaves an unlocked icon with its stage number alone.
constexpr unsigned kValueModeStars = 0;
constexpr unsigned kValueModeGrabs = 1;
constexpr unsigned kValueModeScore = 2;

const engine::Color3B kGrabsColour(0, 100, 0);
const engine::Color3B kSelectedColour(255, 100, 100);
constexpr float kSelectedScale = 1.2f;

// The text stays empty until setFirstStageIndex() sets it. The anchor at the bottom centre keeps
// numbers of one, two or three digits centred on x 72, the middle of the column. A null result is
// caught by init().
engine::Label* createNumberLabel(const char* font) {
    engine::Label* label = engine::Label::createWithBitmapFont(font, "", engine::TextHAlignment::Center);
    if (!label) return nullptr;
    label->setAnchorPoint(engine::Vec2(0.5f, 0));
    label->setPosition(72, -10);
    return label;
}

}  // namespace

// The cell is autoreleased, so a caller that keeps it must retain it or add it to a parent. A
// failed allocation and a failed init() both end in null.
CxSelectCell* CxSelectCell::create() {
    CxSelectCell* cell = new (std::nothrow) CxSelectCell();
    if (cell && cell->init()) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

bool CxSelectCell::init() {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // Without these frames the cell still counts as created but has no icons. Its m_boxes entries
    // stay null, which is why the other methods test a box before using it.
    if (!frames->getSpriteFrameByName(kBoxLocked) || !frames->getSpriteFrameByName(kLock) ||
        !frames->getSpriteFrameByName(kStarFrames[0])) {
        return true;
    }
    for (int i = 0; i < kIconCount; ++i) {
        // Icon 0 gets y 480 and icon 3 gets y 0, so the stage index grows downwards.
        const float y = kHeight - kIconHeight * static_cast<float>(i + 1);
        engine::Sprite* box = engine::Sprite::createWithSpriteFrameName(kBoxLocked);
        engine::Sprite* lock = engine::Sprite::createWithSpriteFrameName(kLock);
        engine::Sprite* star = engine::Sprite::createWithSpriteFrameName(kStarFrames[0]);
        engine::Label* value = engine::Label::createWithBitmapFont(kValueFont, "99", engine::TextHAlignment::Center);
        engine::Label* number = createNumberLabel(kNumberFont);
        engine::Label* under = createNumberLabel(kNumberUnderFont);
        if (!box || !lock || !star || !value || !number || !under) return false;

        box->setPosition(72, y + 94);
        addChild(box, 1, kTagBox + i);
        lock->setPosition(72, 40);
        lock->setOpacity(160);
        lock->setColor(engine::Color3B(32, 0, 0));
        // The lock, star and labels are children of the box, so their positions are relative to it
        // and they follow its scale and visibility.
        box->addChild(lock, 2, kTagLock + i);
        star->setPosition(72, 80);
        star->setVisible(false);
        box->addChild(star, 3, kTagStar + i);
        value->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        value->setPosition(68, 82);
        value->setColor(engine::Color3B::BLACK);
        value->setScale(0.8f);
        box->addChild(value, 4, kTagValue + i);
        // Both number labels share one position. The higher z order draws the tinted digits over
        // those of the under label.
        box->addChild(number, 6, kTagNumber + i);
        box->addChild(under, 5, kTagNumberUnder + i);

        // The pointers are stored only after all six parts exist, so a box that is not null
        // guarantees that the other five are usable too.
        m_boxes[i] = box;
        m_locks[i] = lock;
        m_stars[i] = star;
        m_valueLabels[i] = value;
        m_numberLabels[i] = number;
        m_numberUnderLabels[i] = under;
    }
    return true;
}

void CxSelectCell::setFirstStageIndex(unsigned first, unsigned count, unsigned valueMode) {
    // Both fields start at -1, so the first call fills the cell. The count and the progress are
    // not compared, so a change in those alone does not refill it.
    if (static_cast<int>(first) == m_firstStageIndex && static_cast<int>(valueMode) == m_valueMode) return;
    count = std::min(count, static_cast<unsigned>(kIconCount));
    m_firstStageIndex = static_cast<int>(first);
    m_valueMode = static_cast<int>(valueMode);
    const CxGameEntity& model = CxGameEntity::m_thisGlobal;
    for (unsigned i = 0; i < static_cast<unsigned>(kIconCount); ++i) {
        engine::Sprite* box = m_boxes[i];
        if (!box) continue;
        const unsigned index = first + i;
        // With first 8 and count 2, icons 0 and 1 stand for stages 8 and 9, while icons 2 and 3
        // get null and are hidden.
        const CxGameEntity::StagePlay* play = i < count ? model.getStagePlay(index) : nullptr;
        box->setVisible(play != nullptr);
        if (!play) continue;
        if (!model.isUnlockStage(index)) {
            box->setSpriteFrame(kBoxLocked);
            m_locks[i]->setVisible(true);
            m_stars[i]->setVisible(false);
            m_valueLabels[i]->setVisible(false);
            m_numberLabels[i]->setVisible(false);
            m_numberUnderLabels[i]->setVisible(false);
            continue;
        }
        box->setSpriteFrame(kBoxUnlocked);
        // The cell may have shown other stages before, so everything optional is hidden first and
        // the mode below turns on at most one of star and value.
        m_locks[i]->setVisible(false);
        m_stars[i]->setVisible(false);
        m_valueLabels[i]->setVisible(false);
        m_numberLabels[i]->setVisible(true);
        m_numberUnderLabels[i]->setVisible(true);
        if (valueMode == kValueModeStars) {
            // Ranks 1 to 5 map to frames 0 to 4. The test keeps the array index in range, and any
            // other rank shows no star.
            if (play->highRank >= 1 && play->highRank <= 5) {
                m_stars[i]->setSpriteFrame(kStarFrames[play->highRank - 1]);
                m_stars[i]->setVisible(true);
            }
        } else if (valueMode == kValueModeGrabs && play->clearCount != 0) {
            const CxStageMeta* meta = CxStageFactorySet::getStageMeta(index);
            // The placeholder stays when the best score is 0 or the stage has no meta data. With
            // touchPar 5, scoreOnStar5 100 and a best score of 97, the text becomes "-8-", three
            // grabs over the allowance.
            std::string text = "-?-";
            if (play->highScore != 0 && meta) {
                // The score scale falls by one per grab beyond the allowance, so the best score
                // gives back the fewest grabs.
                text = "-" + std::to_string(static_cast<int>(meta->touchPar + meta->scoreOnStar5 - play->highScore)) + "-";
            }
            m_valueLabels[i]->setString(text);
            m_valueLabels[i]->setColor(kGrabsColour);
            m_valueLabels[i]->setVisible(true);
        } else if (valueMode == kValueModeScore && play->clearCount != 0) {
            m_valueLabels[i]->setString(std::to_string(play->highScore));
            m_valueLabels[i]->setColor(engine::Color3B::BLACK);
            m_valueLabels[i]->setVisible(true);
        }
        // Players see numbers from 1, so index 0 reads "1", while the hue is taken from the index
        // itself.
        const std::string number = std::to_string(index + 1);
        m_numberLabels[i]->setString(number);
        m_numberLabels[i]->setColor(getStageHue(index));
        m_numberUnderLabels[i]->setString(number);
    }
}

void CxSelectCell::selectIcon(int icon) {
    if (icon == m_selectedIcon) return;
    if (m_selectedIcon >= 0 && m_boxes[m_selectedIcon]) {
        m_boxes[m_selectedIcon]->setScale(1.0f);
        m_boxes[m_selectedIcon]->setColor(engine::Color3B::WHITE);
    }
    // The old highlight is gone, so it no longer counts as selected, whatever follows.
    m_selectedIcon = -1;
    // A request for -1 ends here, with the old highlight already removed.
    if (icon < 0 || icon >= kIconCount) return;
    engine::Sprite* box = m_boxes[icon];
    // With first stage 8, icon 2 is checked as stage 10. A hidden or locked icon, or a cell not
    // yet filled, leaves nothing selected.
    if (!box || !box->isVisible() || m_firstStageIndex < 0 ||
        !CxGameEntity::m_thisGlobal.isUnlockStage(static_cast<unsigned>(m_firstStageIndex + icon))) {
        return;
    }
    box->setScale(kSelectedScale);
    box->setColor(kSelectedColour);
    m_selectedIcon = icon;
}

// Six sectors of 17 stages each move one channel between 60 and 220 in steps of 10. Index 20 lies
// in sector 1 with n 3, which gives (220, 190, 60). The last colour of a sector equals the first
// of the next, so indexes 16 and 17 look the same.
engine::Color3B CxSelectCell::getStageHue(unsigned index) {
    const int n = static_cast<int>(index % 17);
    const int step = 10 * n;
    switch ((index / 17) % 6) {
        case 0: return engine::Color3B(60 + step, 220, 60);
        case 1: return engine::Color3B(220, 220 - step, 60);
        case 2: return engine::Color3B(220, 60, 60 + step);
        case 3: return engine::Color3B(220 - step, 60, 220);
        case 4: return engine::Color3B(60, 60 + step, 220);
        default: return engine::Color3B(60, 220, 220 - step);
    }
}
