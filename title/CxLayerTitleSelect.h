#pragma once
#include "app/CxLayerCommon.h"
#include "ccx/CCxMenuItemSprite.h"
#include "ccx/CCxTableViewDelegate.h"
#include "engine/MenuItem.h"
#include "engine/TableView.h"

namespace engine {
class Layer;
class Menu;
class Sprite;
}  // namespace engine
namespace ccx {
class CCxTableView;
}
class CxNodeRecordPanel;

// The stage select: the stages of one world as icons on the shelves of a rack, four per column in
// a horizontally scrolling table. Tapping an unlocked icon starts that stage in tour play. Buttons
// scroll the table, change what the icons show (stars, grabs, score; once enough stages are
// cleared), go back to the world select and open the records panel of the world.
class CxLayerTitleSelect : public CxLayerCommon,
                           public engine::TableViewDataSource,
                           public ccx::CCxTableViewDelegate {
public:
    static constexpr int kTagRecordPanel = 12001;
    static constexpr int kTagTable = 12002;
    static constexpr int kTagModeMenu = 12003;
    static constexpr int kTagScrollMenu = 12004;
    static constexpr int kTagBack = 12006;
    static constexpr int kTagScrollRight = 12007;
    static constexpr int kTagScrollLeft = 12008;
    static constexpr int kTagValueMode = 12009;
    static constexpr int kTagHeader = 12010;
    static constexpr int kTagRecord = 12011;
    static constexpr int kTagModeBanner = 12012;
    static constexpr int kTagHeaderText = 12013;
    static constexpr int kTagTotalText = 12014;
    static constexpr int kTagTotalNumber = 12015;
    static constexpr float kScrollStep = 460;
    static constexpr float kStartDelay = 0.5f;

    static CxLayerTitleSelect* create();

    bool init() override;
    // The callback of the back button.
    void setMenuCallback(const engine::MenuItem::Callback& callback);
    // Shows the stages of an unlocked world; the world shown already and locked worlds change nothing.
    void setWorld(unsigned world);
    // Slides the header and the buttons in or out; hiding also hides the records panel.
    void showMenu(bool show, bool noDelay);
    void setEnable(bool enable) override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, long idx) override;
    long numberOfCellsInTableView(engine::TableView* table) override;

    void tableCellSelected(ccx::CCxTableView* table, engine::TableViewCell* cell, const engine::Vec2& point) override;
    void tableCellUnselected(ccx::CCxTableView* table, engine::TableViewCell* cell, const engine::Vec2& point) override;
    void tableCellTouchBegan(ccx::CCxTableView* table, engine::TableViewCell* cell, const engine::Vec2& point) override;
    void tableCellTouchEnded(ccx::CCxTableView* table, engine::TableViewCell* cell, const engine::Vec2& point) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    void onMenuScroll(engine::Ref* sender);
    void onMenuValueMode(engine::Ref* sender);
    void onMenuRecord(engine::Ref* sender);
    void onGameStart(float dt);
    // Moves the table to x (or by x when relative), kept within its limits; false when it stays.
    bool setContentOffsetOfTable(float x, bool relative, bool animated);

    ccx::CCxTableView* m_table = nullptr;
    engine::Layer* m_frontLayer = nullptr;
    engine::Layer* m_backLayer = nullptr;
    engine::Sprite* m_headerPanel = nullptr;
    CxNodeRecordPanel* m_recordPanel = nullptr;
    engine::Menu* m_modeMenu = nullptr;
    engine::Menu* m_scrollMenu = nullptr;
    engine::Sprite* m_selectionBox = nullptr;
    engine::Sprite* m_modeBanner = nullptr;
    engine::Sprite* m_modeBannerText = nullptr;
    int m_world = -1;
    unsigned m_stageCount = 0;
    unsigned m_firstIndex = 0;
    unsigned m_valueMode = 0;
    int m_chosenStage = -1;

protected:
    CxLayerTitleSelect() = default;

private:
    // The icon under a point of a cell, or -1 outside it.
    static int iconAt(const engine::Vec2& point);
    void buildRack(unsigned world);
    void showHeader(bool show);
};

extern template CxLayerTitleSelect* ccx::Node_getChild<CxLayerTitleSelect>(engine::Node*, int);
