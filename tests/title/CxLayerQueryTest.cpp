/*
 * Drives a question dialog on a headless scene and checks both the answers it reports and what it
 * displays. Each test opens one dialog through the fixture, fills it with setup, or with setupRes
 * when the texts are string table keys, then taps it or reads its labels, buttons and picture.
 * Answers arrive as button tags in the fixture's `pressed` list, in tap order. Several tests fill
 * the same dialog more than once, so that state left over from an earlier question makes them
 * fail.
 */
#include "title/CxLayerQuery.h"

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "tests/title/SelectTestHost.h"

namespace {

class CxLayerQueryTest : public selecttest::SelectTest {
protected:
    // The dialog comes back enabled but without a question, so a test has to call setup or
    // setupRes before it taps or reads anything.
    CxLayerQuery* open() {
        CxLayerQuery* query = CxLayerQuery::create();
        EXPECT_NE(query, nullptr);
        ui.scene->addChild(query, 7, 10007);
        query->setMenuCallback(recorder());
        query->setEnable(true);
        return query;
    }
};

TEST_F(CxLayerQueryTest, EachButtonAnswersWithItsTag) {
    CxLayerQuery* query = open();
    ASSERT_TRUE(query->setup(1, true, "Quit?", "Other", "Yes", "No", "tu_img_finish.png"));
    EXPECT_EQ(query->m_queryId, 1);
    for (engine::MenuItem* item : query->m_buttonItems) tapOn(item);
    EXPECT_EQ(pressed, std::vector<int>({60004, 60005, 60006}));
    // Top to bottom, centred on the active area.
    EXPECT_EQ(query->m_buttonItems[0]->getPosition(), engine::Vec2(screen().m_activeCX + 5, screen().m_activeCY - 130));
    EXPECT_EQ(query->m_buttonItems[2]->getPosition(), engine::Vec2(screen().m_activeCX + 5, screen().m_activeCY - 300));
    EXPECT_EQ(query->m_buttonLabels[1]->getString(), "Yes");
}

TEST_F(CxLayerQueryTest, TheBackKeyGivesNoAnswer) {
    // The third answer is destructive in some questions (a new endurance run, never asking for a
    // review again), so only a tap may give it.
    CxLayerQuery* query = open();
    query->setup(5, true, "Continue?", "", "Yes", "No", nullptr);
    pressBack();
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(query->m_backKeyItem, nullptr);
}

TEST_F(CxLayerQueryTest, MessageGoesToTheChosenFontAndPictureIsOptional) {
    CxLayerQuery* query = open();
    query->setup(2, true, "Bitmap", "a", "b", "c", "tu_img_review.png");
    EXPECT_TRUE(query->m_bitmapMessageLabel->isVisible());
    EXPECT_FALSE(query->m_systemMessageLabel->isVisible());
    EXPECT_EQ(query->m_bitmapMessageLabel->getString(), "Bitmap");
    EXPECT_TRUE(query->m_picture->isVisible());
    EXPECT_EQ(query->m_picture->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("tu_img_review.png"));

    // The same dialog now takes the other font: the old bitmap text must be emptied as well as
    // hidden, and the null picture name must hide the earlier picture.
    query->setup(4, false, "System", "", "b", "c", nullptr);
    EXPECT_FALSE(query->m_bitmapMessageLabel->isVisible());
    EXPECT_EQ(query->m_bitmapMessageLabel->getString(), "");
    EXPECT_TRUE(query->m_systemMessageLabel->isVisible());
    EXPECT_EQ(query->m_systemMessageLabel->getString(), "System");
    EXPECT_FALSE(query->m_picture->isVisible());

    // An empty message hides even the label of the chosen font.
    query->setup(4, false, "", "", "", "c", nullptr);
    EXPECT_FALSE(query->m_bitmapMessageLabel->isVisible());
    EXPECT_FALSE(query->m_systemMessageLabel->isVisible());
}

TEST_F(CxLayerQueryTest, IdZeroChangesNothing) {
    CxLayerQuery* query = open();
    query->setup(3, true, "Again?", "", "Yes", "No", nullptr);
    // Every argument differs from the accepted question, so one that got through would show: "x",
    // for instance, would reveal the first button, which the empty caption above keeps hidden.
    EXPECT_FALSE(query->setup(0, false, "Other", "x", "y", "z", "tu_img_finish.png"));
    EXPECT_EQ(query->m_queryId, 3);
    EXPECT_EQ(query->m_bitmapMessageLabel->getString(), "Again?");
    EXPECT_FALSE(query->m_buttonItems[0]->isVisible());
    EXPECT_FALSE(query->m_picture->isVisible());
}

TEST_F(CxLayerQueryTest, AnEmptyFirstButtonKeyShowsOnlyTheOtherTwo) {
    CxLayerQuery* query = open();
    ASSERT_TRUE(query->setupRes(5, true, "query_dura_continue_msg", nullptr, "query_dura_btn_yes", "query_dura_btn_no",
                                "tu_img_finish.png"));
    EXPECT_EQ(query->m_bitmapMessageLabel->getString(), text("query_dura_continue_msg"));
    EXPECT_FALSE(query->m_buttonItems[0]->isVisible());
    EXPECT_TRUE(query->m_buttonItems[1]->isVisible());
    EXPECT_TRUE(query->m_buttonItems[2]->isVisible());
    EXPECT_EQ(query->m_buttonLabels[2]->getString(), text("query_dura_btn_no"));
    // A hidden button takes no tap.
    tapOn(query->m_buttonItems[0]);
    EXPECT_TRUE(pressed.empty());
    // A key that is not null but yields no text has to hide the button just as the null key did.
    query->setupRes(5, true, "query_dura_continue_msg", "no_such_key", "query_dura_btn_yes", "query_dura_btn_no", nullptr);
    EXPECT_FALSE(query->m_buttonItems[0]->isVisible());
}

// Each caption's text stays inside its button; one that fits keeps the font's own size.
TEST_F(CxLayerQueryTest, AnswerCaptionsStayInsideTheirButtons) {
    struct Case {
        const char* caption;
        // False only skips the check for scale 1; the caption must still lie within the button's
        // height.
        bool keepsItsSize;
    };
    const Case cases[] = {{"Yes", true}, {"\u3064\u3065\u304d\u304b\u3089", false}, {"Yes\nNo", false}};
    CxLayerQuery* query = open();
    for (const Case& c : cases) {
        query->setup(5, true, "Continue?", "", c.caption, "No", nullptr);
        engine::Label* label = query->m_buttonLabels[1];
        const float height = query->m_buttonItems[1]->getContentSize().height;
        const engine::Rect ink = label->getTextBounds();
        const float centre = label->getContentSize().height * label->getAnchorPoint().y;
        // The label scales about its anchor, which sits at its position, so distances from the
        // anchor are scaled before the position is added. With a content height of 40, anchor 0.5,
        // ink top at 36, scale 0.5 and position 50, the anchor height is 20 and the top is 50 + 16
        // * 0.5 = 58.
        const float top = label->getPositionY() + (ink.getMaxY() - centre) * label->getScaleY();
        const float bottom = label->getPositionY() + (ink.getMinY() - centre) * label->getScaleY();
        EXPECT_LE(top, height + 0.01f) << c.caption;
        EXPECT_GE(bottom, -0.01f) << c.caption;
        if (c.keepsItsSize) {
            EXPECT_FLOAT_EQ(label->getScale(), 1.0f) << c.caption;
        }
    }
    EXPECT_FLOAT_EQ(query->m_buttonLabels[2]->getScale(), 1.0f);
}

}  // namespace
