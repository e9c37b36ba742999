#pragma once
#include "engine/Color.h"
#include "engine/TableViewCell.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// One column of the stage select: four stage icons stacked from the top shelf down, icon i showing
// stage index first + i. An icon shows a lock, or the stage number and, by the value mode, the best
// star rating (0), the fewest grabs of the best clear (1) or the best score (2).
class CxSelectCell : public engine::TableViewCell {
public:
    static constexpr int kIconCount = 4;
    static constexpr int kTagBox = 12510;          // + icon, in the cell
    static constexpr int kTagLock = 12520;         // + icon, in the box
    static constexpr int kTagValue = 12530;
    static constexpr int kTagNumber = 12540;
    static constexpr int kTagNumberUnder = 12550;
    static constexpr int kTagStar = 12560;
    static constexpr float kWidth = 144;
    static constexpr float kHeight = 640;
    static constexpr float kIconHeight = 160;

    static CxSelectCell* create();

    bool init();
    // Fills the icons with stages first to first + min(count, 4) - 1; the others are hidden. Nothing
    // changes when the cell shows `first` in `valueMode` already.
    void setFirstStageIndex(unsigned first, unsigned count, unsigned valueMode);
    // Highlights icon 0 to 3 (only an unlocked, shown one) and drops the previous highlight; -1
    // drops it only.
    void selectIcon(int icon);
    // The tint of a stage number: once round the colour wheel every 102 stages.
    static engine::Color3B getStageHue(unsigned index);

    int m_selectedIcon = -1;
    int m_firstStageIndex = -1;
    int m_valueMode = -1;
    engine::Sprite* m_boxes[kIconCount] = {};
    engine::Sprite* m_locks[kIconCount] = {};
    engine::Sprite* m_stars[kIconCount] = {};
    engine::Label* m_valueLabels[kIconCount] = {};
    engine::Label* m_numberLabels[kIconCount] = {};
    engine::Label* m_numberUnderLabels[kIconCount] = {};

protected:
    CxSelectCell() = default;
};
