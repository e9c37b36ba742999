/*
 * Checks the records panel, whose card lists the totals of one world, or of the whole game for
 * world -1. setWorld builds the card from the model's totals, and only then can show or showToggle
 * slide it in and out. The tests read the card's labels back by z order: titles lie at 3 and
 * values at 4.
 */
#include "title/CxNodeRecordPanel.h"

#include <cstdio>
#include <vector>

#include "ccx/CCxUtilScreen.h"
#include "engine/Label.h"
#include "stages/CxStageFactorySet.h"
#include "tests/title/SelectTestHost.h"

namespace {

class CxNodeRecordPanelTest : public selecttest::SelectTest {
protected:
    // The card's labels at z order `z`, in the order they were added.
    static std::vector<std::string> labels(CxNodeRecordPanel* panel, int z) {
        std::vector<std::string> found;
        for (engine::Node* child : panel->m_card->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && child->getLocalZOrder() == z) found.push_back(label->getString());
        }
        return found;
    }
    static std::string rate(float value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(value));
        return text;
    }
};

TEST_F(CxNodeRecordPanelTest, ShowsTheTotalsOfTheWorld) {
    model().m_worldPlays[0] = CxGameEntity::WorldPlay{0, 5000, 3, 40, 10, 25, 1};
    CxNodeRecordPanel* panel = CxNodeRecordPanel::create();
    ui.scene->addChild(panel);
    panel->setWorld(0);
    ASSERT_NE(panel->m_card, nullptr);
    const float maxScore = static_cast<float>(CxStageFactorySet::getTotalScoreOnStar5(0, 113));
    // The second rate is 40 out of the 570 that 114 stages with 5 each can give: 4000 / 570 =
    // 7.0%. For the whole game it is 50 out of 147 * 5 = 735, or 6.8%.
    EXPECT_EQ(labels(panel, 4), std::vector<std::string>({"5000", rate(500000.0f / maxScore), "40",
                                                          rate(4000.0f / 570.0f), "10", "3", "25"}));
    const std::vector<std::string> titles = labels(panel, 3);
    ASSERT_EQ(titles.size(), 8u);
    EXPECT_EQ(titles[0], text("world_00"));
    EXPECT_EQ(titles[7], text("rec_item_try_count"));

    model().m_total = CxGameEntity::WorldPlay{0, 7000, 4, 50, 12, 30, 1};
    panel->setWorld(-1);
    EXPECT_EQ(labels(panel, 3)[0], text("world_total"));
    EXPECT_EQ(labels(panel, 4)[3], rate(5000.0f / 735.0f));
    EXPECT_EQ(labels(panel, 4).size(), 7u);  // refilled, not added to
}

TEST_F(CxNodeRecordPanelTest, SlidesInAndOutOnlyOnce) {
    CxNodeRecordPanel* panel = CxNodeRecordPanel::create();
    ui.scene->addChild(panel);
    panel->show(true);  // nothing to show yet
    EXPECT_FALSE(panel->isShown());
    // World 2 leaves the panel without a card, so there is still nothing to slide.
    panel->setWorld(2);
    EXPECT_EQ(panel->m_card, nullptr);

    panel->setWorld(0);
    panel->showToggle();
    EXPECT_TRUE(panel->isShown());
    EXPECT_EQ(panel->m_slideState, CxNodeRecordPanel::kSlidingIn);
    ui.step(60);
    const ccx::CCxUtilScreen& s = screen();
    const engine::Vec2 target(s.m_activeCX + 40, s.m_activeTop);
    EXPECT_EQ(panel->m_slideState, CxNodeRecordPanel::kSlideIdle);
    EXPECT_NEAR(panel->m_card->getPosition().x, target.x - 218.8929f, 1e-3);
    EXPECT_NEAR(panel->m_card->getPosition().y, target.y - 601.4033f, 1e-3);
    panel->showToggle();
    // The state changes at once, but the panel counts as hidden only when the slide is over; the
    // 40 frames allow for that.
    EXPECT_EQ(panel->m_slideState, CxNodeRecordPanel::kSlidingOut);
    ui.step(40);
    EXPECT_FALSE(panel->isShown());
    EXPECT_EQ(panel->m_slideState, CxNodeRecordPanel::kSlideIdle);
}

}  // namespace
