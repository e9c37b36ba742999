/*
 * Lets the player pick a stage from a horizontal table whose columns hold up to four stages, drawn
 * as goods on a rack. init() builds the parts that don't depend on a world, and setWorld() then
 * fills m_world, m_firstIndex and m_stageCount, reloads the table and builds the rack and a hidden
 * header. The table calls back into the layer for its cells, so those fields must be set before a
 * reload. showMenu() slides the controls in or out and belongs after setWorld(), since a new
 * header waits hidden. A tap on a stage locks the page, slides the controls away and, after a
 * delay, onGameStart() replaces the scene.
 */
#include "title/CxLayerTitleSelect.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>

#include "app/CxHelper.h"
#include "app/CxSceneRouter.h"
#include "ccx/CCxAudioManager.h"
#include "ccx/CCxTableView.h"
#include "ccx/CCxUtilScreen.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/RestartAction.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "progress/CxGameEntity.h"
#include "stages/CxStageWorld.h"
#include "title/CxNodeRecordPanel.h"
#include "title/CxSelectCell.h"
#include "title/data/WorldRackThemes.h"

template CxLayerTitleSelect* ccx::Node_getChild<CxLayerTitleSelect>(engine::Node*, int);

namespace {

constexpr const char* kStartKey = "select_game_start";
constexpr float kTableWidth = 560;
constexpr float kTableHeight = 640;
constexpr float kMenuSlide = 0.6f;
constexpr float kHeaderSlide = 0.8f;

// Adds a position to the helper of the same name. It gives null for a missing picture, and callers
// use that to leave out a decoration without failing.
engine::Sprite* createSprite(const char* frame, const engine::Vec2& position) {
    engine::Sprite* sprite = CxHelper::createSprite(frame);
    if (sprite) sprite->setPosition(position);
    return sprite;
}

// Slides a menu in from `away` or out to it (after `delay`), unless it is there already.
void slideMenu(engine::Menu* menu, bool show, const engine::Vec2& away, float delay) {
    // Null is accepted because the mode menu isn't built for every player. Visibility serves as
    // the state: showing a visible menu or hiding a hidden one does nothing. Zero is the resting
    // place, so `away` is an offset from it, such as (0, 200) for a menu that leaves upwards.
    if (!menu) return;
    if (show) {
        if (menu->isVisible()) return;
        menu->setPosition(away);
        menu->setVisible(true);
        engine::restartAction(menu, engine::MoveTo::create(kMenuSlide, engine::Vec2::ZERO));
    } else {
        if (!menu->isVisible()) return;
        // Hide comes last so that the slide can be seen, and so that the next call to show finds
        // the menu hidden and brings it in again.
        engine::restartAction(menu, engine::Sequence::create(engine::DelayTime::create(delay),
                                                             engine::MoveTo::create(kMenuSlide, away),
                                                             engine::Hide::create()));
    }
}

}  // namespace

CxLayerTitleSelect* CxLayerTitleSelect::create() {
    CxLayerTitleSelect* layer = new (std::nothrow) CxLayerTitleSelect();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool CxLayerTitleSelect::init() {
    if (!CxLayerCommon::init()) return false;
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    const float cx = screen.m_activeCX;
    const float cy = screen.m_activeCY;

    // The layer serves as the table's data source here and as its delegate below, so cell counts,
    // cells and taps all pass through the methods further down.
    m_table = ccx::CCxTableView::create(this, engine::Size(kTableWidth, kTableHeight), nullptr);
    if (!m_table) return false;
    m_table->setDirection(engine::ScrollView::Direction::Horizontal);
    m_table->setPosition(cx - kTableWidth / 2, cy - kTableHeight / 2);
    m_table->setDelegate(this);
    addChild(m_table, 2, kTagTable);
    m_table->reloadData();

    if (CxGameEntity::m_thisGlobal.isFirstStart()) {
        if (engine::Sprite* hint = createSprite("tu_txt_tapstage1.png", engine::Vec2(100, 540))) {
            hint->setAnchorPoint(engine::Vec2(0, 1));
            // Placed in the container, not on the layer, so the hint scrolls away together with
            // the first shelf.
            m_table->getContainer()->addChild(hint, 2);
        }
    }

    // This menu and the two below start hidden because slideMenu() ignores a menu that is already
    // visible; otherwise the first showMenu(true) would not slide them in.
    m_menu->setVisible(false);
    engine::Sprite* backSprite = CxHelper::createSprite("cu_btn_back.png");
    engine::Sprite* recordSprite = CxHelper::createSprite("tu_btn_share.png");
    if (!backSprite || !recordSprite) return false;
    ccx::CCxMenuItemSprite* back = ccx::CCxMenuItemSprite::create(backSprite);
    back->setAnchorPoint(engine::Vec2(0, 1));
    back->setPosition(screen.m_screenLeft + 10, screen.m_screenTop - 10);
    m_menu->addChild(back, 0, kTagBack);
    // The back key uses the same item as a tap, so both end in the callback given to
    // setMenuCallback().
    m_backKeyItem = back;
    ccx::CCxMenuItemSprite* record =
        ccx::CCxMenuItemSprite::create(recordSprite, [this](engine::Ref* sender) { onMenuRecord(sender); });
    record->setAnchorPoint(engine::Vec2(1, 1));
    record->setPosition(screen.m_screenRight - 10, screen.m_screenTop - 10);
    record->setRepeatPeriod(0.5f);
    m_menu->addChild(record, 0, kTagRecord);

    // Kept apart from m_menu because showMenu() moves the menus as wholes to different sides:
    // m_menu up, this one down, the mode menu to the right.
    m_scrollMenu = engine::Menu::create();
    m_scrollMenu->setPosition(0, 0);
    m_scrollMenu->setVisible(false);
    addChild(m_scrollMenu, 20, kTagScrollMenu);
    const struct {
        const char* frame;
        float x;
        int tag;
    } scrollButtons[] = {{"su_btn_left.png", -160, kTagScrollLeft}, {"su_btn_right.png", 160, kTagScrollRight}};
    for (const auto& button : scrollButtons) {
        engine::Sprite* sprite = CxHelper::createSprite(button.frame);
        if (!sprite) return false;
        ccx::CCxMenuItemSprite* item =
            ccx::CCxMenuItemSprite::create(sprite, [this](engine::Ref* sender) { onMenuScroll(sender); });
        item->setPosition(screen.getScaledActiveCX(button.x), screen.getScaledActiveCY(-368));
        item->setRotation(4);
        m_scrollMenu->addChild(item, 0, button.tag);
    }

    if (CxGameEntity::m_thisGlobal.isVisibleValueMode()) {
        engine::Sprite* off = CxHelper::createSprite("su_btn_mode_off.png");
        engine::Sprite* on = CxHelper::createSprite("su_btn_mode_on.png");
        if (!off || !on) return false;
        // The second picture is the pressed look, not a lasting state. The current mode is told by
        // the banner and the cells.
        engine::MenuItemSprite* mode =
            engine::MenuItemSprite::create(off, on, nullptr, [this](engine::Ref* sender) { onMenuValueMode(sender); });
        mode->setPosition(cx + 280, cy - 80);
        m_modeMenu = engine::Menu::create();
        m_modeMenu->setPosition(0, 0);
        m_modeMenu->setVisible(false);
        m_modeMenu->addChild(mode, 0, kTagValueMode);
        addChild(m_modeMenu, 20, kTagModeMenu);
    }
    return true;
}

void CxLayerTitleSelect::setMenuCallback(const engine::MenuItem::Callback& callback) {
    // The other buttons of this page are handled by the layer itself, so the back button is the
    // one that reports outside.
    ccx::MenuItem_setCallback(m_menu, kTagBack, callback);
}

void CxLayerTitleSelect::setWorld(unsigned world) {
    const CxGameEntity& model = CxGameEntity::m_thisGlobal;
    // Calling again with the world already shown changes nothing, so a new score or a newly
    // selected stage is not picked up that way. A locked world leaves the present one on display.
    if (static_cast<int>(world) == m_world || !model.isUnlockWorld(world)) return;
    // The layer's child list is what keeps these nodes alive, so the pointers are cleared right
    // after removal. showHeader() relies on a null header meaning that there is none.
    if (m_headerPanel) m_headerPanel->removeFromParent();
    if (m_frontLayer) m_frontLayer->removeFromParent();
    if (m_backLayer) m_backLayer->removeFromParent();
    m_headerPanel = nullptr;
    m_frontLayer = nullptr;
    m_backLayer = nullptr;
    m_world = -1;
    m_stageCount = 0;
    m_firstIndex = 0;
    const CxStageWorldMeta* meta = CxStageWorld::getMeta(world);
    const CxGameEntity::WorldPlay* play = model.getWorldPlay(world);
    // The fields were reset above, so this reload leaves an empty table and m_world at -1. The
    // last test also guards buildRack(), which uses the world as an array index without checking
    // it.
    if (!meta || !play || world >= static_cast<unsigned>(kWorldRackThemeCount)) {
        m_table->reloadData();
        return;
    }
    m_world = static_cast<int>(world);
    // Both indexes are inclusive: stages 20 to 39 make 20, which numberOfCellsInTableView() turns
    // into 5 columns.
    m_stageCount = meta->lastIndex - meta->firstIndex + 1;
    m_firstIndex = meta->firstIndex;
    // Must follow the three assignments, because the table reads them through the data source
    // methods while it rebuilds.
    m_table->reloadData();
    // An offset kept from a longer world would leave the shelves empty.
    setContentOffsetOfTable(m_table->getContentOffset().x, false, false);
    // Comes before the header is added. Header and front poles share order 3, so the later one,
    // the header, is drawn on top.
    buildRack(world);

    m_headerPanel = CxHelper::createSprite("cu_panel_short.png");
    if (m_headerPanel) {
        m_headerPanel->setRotation(-4);
        m_headerPanel->setVisible(false);
        addChild(m_headerPanel, 3, kTagHeader);
        if (engine::Sprite* header = createSprite("su_txt_header.png", engine::Vec2(10, 0))) {
            header->setAnchorPoint(engine::Vec2::ZERO);
            m_headerPanel->addChild(header, 0, kTagHeaderText);
        }
        // With a score of 0 the total is not built, and showHeader() then keeps the caption up.
        // Picture and number are added together or not at all, as the change from caption to total
        // needs both.
        if (play->score != 0) {
            engine::Sprite* total = createSprite("su_txt_total.png", engine::Vec2::ZERO);
            engine::Label* number = CxHelper::createBitmapLabel("font_01.fnt", std::to_string(play->score),
                                                                        engine::TextHAlignment::Center);
            if (total && number) {
                total->setAnchorPoint(engine::Vec2::ZERO);
                m_headerPanel->addChild(total, 0, kTagTotalText);
                number->setPosition(325, 40);
                number->setAnchorPoint(engine::Vec2(0.5f, 0));
                number->setColor(engine::Color3B::BLACK);
                number->setScale(1.5f);
                m_headerPanel->addChild(number, 0, kTagTotalNumber);
            }
        }
    }

    // The selected stage is counted across all worlds, so it may lie outside this one. For a world
    // starting at 20, stage 29 gives rel 9, which is column 2, row 1.
    const int selected = model.m_selectedStage;
    if (selected >= static_cast<int>(meta->firstIndex) && selected <= static_cast<int>(meta->lastIndex)) {
        const unsigned rel = static_cast<unsigned>(selected) - meta->firstIndex;
        // The whole-number division has to happen before the cast: 9 / 4 must give column 2, not
        // 2.25.
        const float column = static_cast<float>(rel / 4);
        // Puts the middle of the column in the middle of the table. Content moves left for higher
        // columns, hence the minus sign. The first and last columns can't reach the middle, and
        // the clamp in setContentOffsetOfTable() stops them at the edge.
        setContentOffsetOfTable(-(CxSelectCell::kWidth * column - kTableWidth / 2 + CxSelectCell::kWidth / 2), false,
                                false);
        // Created once and kept for later worlds, since the table's container outlives the rack
        // and the header. Order -1 puts it behind the cells, and being in the container makes it
        // scroll with them.
        if (!m_selectionBox) {
            m_selectionBox = CxHelper::createSprite("su_cell_box_select.png");
            if (m_selectionBox) {
                m_selectionBox->setColor(engine::Color3B(255, 128, 0));
                m_table->getContainer()->addChild(m_selectionBox, -1);
                // Two separate endless actions, so the quick pulse of 0.21 seconds and the slow
                // fade of 1.01 seconds run side by side.
                m_selectionBox->runAction(engine::RepeatForever::create(engine::Sequence::create(
                    engine::ScaleTo::create(0.1f, 1.0f), engine::ScaleTo::create(0.11f, 1.05f))));
                m_selectionBox->runAction(engine::RepeatForever::create(
                    engine::Sequence::create(engine::FadeTo::create(0.47f, 64), engine::FadeTo::create(0.54f, 255))));
            }
        }
        if (m_selectionBox) {
            // Row 0 is the top one, at height 574, and further rows go down by one icon height.
            // Stage rel 9 therefore sits in column 2, one icon height below 574.
            m_selectionBox->setPosition(CxSelectCell::kWidth * column + CxSelectCell::kWidth / 2,
                                        574 - CxSelectCell::kIconHeight * static_cast<float>(rel % 4));
            m_selectionBox->setVisible(true);
        }
    } else if (m_selectionBox) {
        m_selectionBox->setVisible(false);
    }
}

// The caller must have checked the world against kWorldRackThemeCount. Both atlases are loaded
// first because the sprites below are looked up by frame names.
void CxLayerTitleSelect::buildRack(unsigned world) {
    const WorldRackTheme& theme = kWorldRackThemes[world];
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addAtlas(theme.backPlist, theme.backPicture);
    frames->addAtlas(theme.rackPlist, theme.rackPicture);
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    const engine::Vec2 centre(screen.m_activeCX, screen.m_activeCY);

    m_backLayer = engine::Layer::create();
    // The rack is split around the table, which has order 2: the back layer lies behind the cells
    // and the front layer at 3 covers them, so stages scroll between the poles.
    addChild(m_backLayer, 1);
    if (engine::Sprite* background = CxHelper::createSprite(theme.background)) {
        screen.fitSpriteInWindowShowAll(background);
        m_backLayer->addChild(background, 1);
    }
    for (int i = 0; i < 2; ++i) {
        if (engine::Sprite* pole = createSprite(theme.backPoles[i].frame, centre + theme.backPoles[i].offset)) {
            m_backLayer->addChild(pole, 2 + i);
        }
    }
    for (int k = 0; k < 5; ++k) {
        // Boards are 160 apart, so the fifth stands 640 above the first, which equals the table's
        // height and leaves four shelves between them.
        const engine::Vec2 offset = theme.firstBoardOffset + engine::Vec2(0, 160.0f * static_cast<float>(k));
        if (engine::Sprite* board = createSprite(theme.board, centre + offset)) m_backLayer->addChild(board, 3 + k);
    }

    m_frontLayer = engine::Layer::create();
    addChild(m_frontLayer, 3);
    for (const RackPart& part : theme.frontPoles) {
        if (engine::Sprite* pole = createSprite(part.frame, centre + part.offset)) m_frontLayer->addChild(pole, 1);
    }
}

// `noDelay` matters just for hiding, where the menus otherwise wait 0.3 seconds. The header leaves
// at once in both cases. An open record panel is closed along with the menus but is not opened
// again by showing them.
void CxLayerTitleSelect::showMenu(bool show, bool noDelay) {
    const float delay = noDelay ? 0.0f : 0.3f;
    showHeader(show);
    slideMenu(m_menu, show, engine::Vec2(0, 200), delay);
    slideMenu(m_scrollMenu, show, engine::Vec2(0, -300), delay);
    slideMenu(m_modeMenu, show, engine::Vec2(300, 0), delay);
    if (!show && m_recordPanel) m_recordPanel->show(false);
}

void CxLayerTitleSelect::showHeader(bool show) {
    if (!m_headerPanel) return;
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    const engine::Vec2 away(screen.m_activeCX + 10, screen.m_screenTop + 300);
    // Looked up by tag because the total and its number exist only in a world with a score. A
    // missing one comes back as null.
    engine::Node* header = m_headerPanel->getChildByTag(kTagHeaderText);
    engine::Node* total = m_headerPanel->getChildByTag(kTagTotalText);
    engine::Node* number = m_headerPanel->getChildByTag(kTagTotalNumber);
    if (show) {
        if (m_headerPanel->isVisible()) return;
        m_headerPanel->setPosition(away);
        m_headerPanel->setVisible(true);
        engine::restartAction(m_headerPanel, engine::MoveTo::create(
                                                 kHeaderSlide, engine::Vec2(screen.m_activeCX + 10, screen.m_screenTop - 50)));
        // Without a total there is nothing to change to, so the caption stays for as long as the
        // header does.
        if (!header || !total || !number) return;
        // The caption gives way to the world's total after three seconds.
        header->setVisible(true);
        // An earlier showing may have ended with the caption hidden and faded out, so both are
        // restored before the new wait begins.
        header->setOpacity(255);
        header->runAction(engine::Sequence::create(engine::DelayTime::create(3), engine::FadeTo::create(1, 0),
                                                   engine::Hide::create()));
        // Runs on the same clock as the caption: during the fourth second the caption fades out
        // while these fade in. They start at opacity 0 so that Show doesn't make them pop up.
        for (engine::Node* node : {total, number}) {
            node->setVisible(false);
            node->setOpacity(0);
            node->runAction(engine::Sequence::create(engine::DelayTime::create(3), engine::Show::create(),
                                                     engine::FadeTo::create(1, 255)));
        }
    } else {
        if (!m_headerPanel->isVisible()) return;
        engine::restartAction(m_headerPanel,
                              engine::Sequence::create(engine::MoveTo::create(kHeaderSlide, away), engine::Hide::create()));
        // A change still waiting on its three seconds would otherwise run on and mix with the one
        // started by the next showing.
        for (engine::Node* node : {header, total, number}) {
            if (node) node->stopAllActions();
        }
    }
}

// Extends the base switch to the controls this layer adds. The table and the scroll menu are used
// without a test, so init() must have succeeded; the mode menu is optional.
void CxLayerTitleSelect::setEnable(bool enable) {
    CxLayerCommon::setEnable(enable);
    m_table->setTouchEnabled(enable);
    m_scrollMenu->setEnabled(enable);
    if (m_modeMenu) m_modeMenu->setEnabled(enable);
}

engine::Size CxLayerTitleSelect::cellSizeForTable(engine::TableView*) {
    // A fixed size for every column; setWorld() relies on it when it works out the scroll offset
    // and the place of the selection box.
    return engine::Size(CxSelectCell::kWidth, CxSelectCell::kHeight);
}

engine::TableViewCell* CxLayerTitleSelect::tableCellAtIndex(engine::TableView* table, long idx) {
    // A reused cell still shows the stages of its former column, so it is set up again below just
    // like a new one.
    CxSelectCell* cell = dynamic_cast<CxSelectCell*>(table->dequeueCell());
    if (!cell) cell = CxSelectCell::create();
    if (!cell) return nullptr;
    const unsigned first = 4 * static_cast<unsigned>(idx);
    // The second value is how many stages remain from this column on. With 10 stages, column 2
    // starts at 8 and gets 2. The unsigned subtraction can't wrap, because the cell count keeps 4
    // * idx below m_stageCount.
    cell->setFirstStageIndex(m_firstIndex + first, m_stageCount - first, m_valueMode);
    return cell;
}

long CxLayerTitleSelect::numberOfCellsInTableView(engine::TableView*) {
    // Rounds up so that a partly filled column gets its cell: 10 stages give 13 / 4 = 3, and 0
    // stages give 0.
    return static_cast<long>((m_stageCount + 3) / 4);
}

// Expects a point in the cell's own coordinates. Because y grows upwards, it is measured from the
// top edge: a point one and a half icon heights below the top gives row 1. Outside the cell the
// answer is -1.
int CxLayerTitleSelect::iconAt(const engine::Vec2& point) {
    if (point.x < 0 || point.x >= CxSelectCell::kWidth || point.y < 0 || point.y >= CxSelectCell::kHeight) return -1;
    return static_cast<int>((CxSelectCell::kHeight - point.y) / CxSelectCell::kIconHeight);
}

// Just moves the highlight. The stage is started from tableCellTouchEnded().
void CxLayerTitleSelect::tableCellSelected(ccx::CCxTableView*, engine::TableViewCell* cell, const engine::Vec2& point) {
    CxSelectCell* selectCell = dynamic_cast<CxSelectCell*>(cell);
    const int icon = iconAt(point);
    if (selectCell && icon >= 0) selectCell->selectIcon(icon);
}

void CxLayerTitleSelect::tableCellUnselected(ccx::CCxTableView*, engine::TableViewCell* cell, const engine::Vec2&) {
    CxSelectCell* selectCell = dynamic_cast<CxSelectCell*>(cell);
    // Once a stage is chosen the highlight stays, so the player sees the pick while the start is
    // pending.
    if (selectCell && m_chosenStage == -1) selectCell->selectIcon(-1);
}

void CxLayerTitleSelect::tableCellTouchBegan(ccx::CCxTableView*, engine::TableViewCell*, const engine::Vec2&) {}

void CxLayerTitleSelect::tableCellTouchEnded(ccx::CCxTableView*, engine::TableViewCell* cell, const engine::Vec2& point) {
    CxSelectCell* selectCell = dynamic_cast<CxSelectCell*>(cell);
    const int icon = iconAt(point);
    if (!selectCell || icon < 0) return;
    selectCell->selectIcon(icon);
    // The cell has the last word on whether the icon can be chosen, so its own m_selectedIcon is
    // read back instead of trusting the touched row.
    if (selectCell->m_selectedIcon < 0) return;
    engine::Sprite* box = selectCell->m_boxes[selectCell->m_selectedIcon];
    box->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::RotateTo::create(0.1f, 3), engine::RotateTo::create(0.1f, -3))));
    // Turns the row into a stage number counted across all worlds, as makePlay() receives it. The
    // test below refuses a number outside the current world, or any number while no world is set.
    const int stage = selectCell->m_firstStageIndex + selectCell->m_selectedIcon;
    if (m_world < 0 || stage < static_cast<int>(m_firstIndex) || stage >= static_cast<int>(m_firstIndex + m_stageCount)) {
        return;
    }
    // From here on tableCellUnselected() keeps the highlight, so this is set before the controls
    // are switched off.
    m_chosenStage = stage;
    ccx::CCxAudioManager::m_thisGlobal.playEffect("se_o28.mp3", false);
    // Keeps a second tap from choosing another stage during the delay.
    setEnable(false);
    showMenu(false, true);
    // The delay leaves time for the controls to slide out. The timer belongs to this layer and
    // goes away with it, so the captured pointer can't outlive its object.
    scheduleOnce([this](float dt) { onGameStart(dt); }, kStartDelay, kStartKey);
}

void CxLayerTitleSelect::scrollViewDidScroll(engine::ScrollView*) {
    // Moving the shelves dismisses the record panel, if it has been created.
    if (m_recordPanel) m_recordPanel->show(false);
}

void CxLayerTitleSelect::onGameStart(float) {
    // The model has to accept the start of the game first; if it refuses, the scene is not
    // replaced.
    if (m_chosenStage < 0 || !CxGameEntity::m_thisGlobal.setStartVantoGame(CxGameEntity::kGameKindTour)) return;
    CxHelper::replaceScene(CxSceneRouter::m_thisGlobal.makePlay(static_cast<unsigned>(m_chosenStage)));
}

// Returns true when the table really moves, which onMenuScroll() uses to stay silent at either
// end. With `relative`, x is a step from the present offset, and a step of 0 is refused at once.
bool CxLayerTitleSelect::setContentOffsetOfTable(float x, bool relative, bool animated) {
    const float current = m_table->getContentOffset().x;
    if (relative) {
        if (x == 0) return false;
        x += current;
    }
    // Limits the target to the scroll range. If the range were -560 to 0, a step of -300 from -400
    // would aim at -700 and stop at -560; the same step again would change nothing and return
    // false.
    x = std::max(m_table->minContainerOffset().x, std::min(x, m_table->maxContainerOffset().x));
    if (x == current) return false;
    // A scroll still under way would otherwise keep pulling the container towards its old target.
    m_table->stopAllActionsOfContainer();
    m_table->setContentOffset(engine::Vec2(x, 0), animated);
    return true;
}

void CxLayerTitleSelect::onMenuScroll(engine::Ref* sender) {
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    // Moving to later stages shifts the content left, so the right button uses the negative step.
    // Another tag gives 0, which setContentOffsetOfTable() refuses.
    const float step = tag == kTagScrollRight ? -kScrollStep : tag == kTagScrollLeft ? kScrollStep : 0.0f;
    if (setContentOffsetOfTable(step, true, true)) ccx::CCxAudioManager::m_thisGlobal.playEffect("se_s23.mp3", false);
}

void CxLayerTitleSelect::onMenuValueMode(engine::Ref*) {
    static const char* const kModeTexts[] = {"su_txt_mode_stars.png", "su_txt_mode_grab.png", "su_txt_mode_score.png"};
    // Cycles 0, 1, 2 and back to 0. The number is also the index into kModeTexts, so the order of
    // those names has to match the modes.
    m_valueMode = (m_valueMode + 1) % 3;
    // The banner is built at the first change of mode and reused, hidden, from then on.
    if (!m_modeBanner) {
        m_modeBanner = CxHelper::createSprite("cu_panel_short.png");
        m_modeBannerText = CxHelper::createSprite(kModeTexts[m_valueMode]);
        if (m_modeBanner) addChild(m_modeBanner, 30, kTagModeBanner);
        if (m_modeBanner && m_modeBannerText) {
            m_modeBannerText->setPosition(230, 95);
            m_modeBannerText->setColor(engine::Color3B::BLACK);
            m_modeBanner->addChild(m_modeBannerText);
        }
    }
    if (m_modeBanner) {
        // A reused banner still carries the text of the previous mode.
        if (m_modeBannerText) m_modeBannerText->setSpriteFrame(kModeTexts[m_valueMode]);
        const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
        const float y = screen.m_activeCY - 100;
        // lrand48() yields 0 up to 2147483647, so the quotient runs from 0 to about 1 and the tilt
        // from -15 to about 15 degrees. A quotient of 0.75 gives 7.5.
        const float tilt = (2.0f * static_cast<float>(lrand48()) / 2147483648.0f - 1.0f) * 15.0f;
        m_modeBanner->setVisible(true);
        m_modeBanner->setRotation(50);
        m_modeBanner->setPosition(screen.m_screenRight + 200, y);
        // The banner flies in from the right, rests for 0.8 seconds and leaves to the left, 1.4
        // seconds in total. Position and rotation are set back above, so a quick second tap begins
        // the flight anew.
        engine::restartAction(
            m_modeBanner,
            engine::Sequence::create(
                engine::Spawn::create(engine::MoveTo::create(0.3f, engine::Vec2(screen.m_activeCX, y)),
                                      engine::RotateTo::create(0.3f, tilt)),
                engine::DelayTime::create(0.8f),
                engine::Spawn::create(engine::MoveTo::create(0.3f, engine::Vec2(screen.m_screenLeft - 200, y)),
                                      engine::RotateTo::create(0.3f, -50)),
                engine::Hide::create()));
    }
    // The reload passes the new mode to the cells through tableCellAtIndex(). The offset is saved
    // and put back so that the player stays at the same shelves, and any running scroll is stopped
    // so that it can't move them afterwards.
    const engine::Vec2 offset = m_table->getContentOffset();
    m_table->reloadData();
    m_table->stopAllActionsOfContainer();
    m_table->setContentOffset(offset, false);
    ccx::CCxAudioManager::m_thisGlobal.playEffect("se_s28.mp3", false);
}

void CxLayerTitleSelect::onMenuRecord(engine::Ref*) {
    ccx::CCxAudioManager::m_thisGlobal.playEffect("se_s28.mp3", false);
    // Created at the first tap and kept. If that fails, the tap has no effect beyond its sound.
    if (!m_recordPanel) {
        m_recordPanel = CxNodeRecordPanel::create();
        if (!m_recordPanel) return;
        addChild(m_recordPanel, 101, kTagRecordPanel);
    }
    // The world is handed over just before opening, so a tap that closes the panel doesn't rebuild
    // what is still in view.
    if (!m_recordPanel->isShown()) m_recordPanel->setWorld(m_world);
    m_recordPanel->showToggle();
}
