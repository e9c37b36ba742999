/*
 * Drives the title's backup page through its buttons and its question dialog, with real save slots
 * behind them. A tap makes the page remember the button and set up the question; the answer then
 * goes to page->onQuery, which does the work. A result of true lets the dialog lead back to the
 * page, while false keeps it open with a message and a single OK. The model is shared with the
 * page, so a changed slot or flag shows on the buttons after the next onPreShow.
 */
#include "title/CxLayerTitleBackup.h"

#include "engine/Label.h"
#include "engine/Menu.h"
#include "support/SaveFixtures.h"
#include "tests/title/BackupPageTestHost.h"
#include "title/CxLayerQuery.h"
#include "title/data/BackupEntries.h"

namespace {

// The tags do not follow the slot numbers: the lower tag belongs to slot 2.
constexpr int kTagOnSave = 15005;  // slot 2
constexpr int kTagOnBoot = 15006;  // slot 1

class CxLayerTitleBackupTest : public selecttest::BackupPageTest {
protected:
    engine::MenuItem* item(int tag) { return ccx::Node_getChild<engine::MenuItem>(page->m_menu, tag); }
    // Taps a page button and answers its question with `answer`.
    bool askAndAnswer(int tag, int answer) {
        // The tap has to come first, because onQuery acts on the pressed tag and the question
        // phase that the tap leaves behind.
        tapOn(item(tag));
        return page->onQuery(query, answer);
    }
    bool titleSceneIsComing() { return host->m_exitNotices > 0; }
    // A failed restore is told on the question dialog with a single OK, which leads back to the page.
    void expectRestoreFailedShown() {
        // Guards the comparison below: an empty text on both sides would match as well and prove
        // nothing.
        EXPECT_NE(text("error_restore_failed"), "");
        EXPECT_EQ(query->m_systemMessageLabel->getString(), text("error_restore_failed"));
        EXPECT_FALSE(query->m_buttonItems[0]->isVisible());
        EXPECT_FALSE(query->m_buttonItems[1]->isVisible());
        EXPECT_EQ(query->m_buttonLabels[2]->getString(), text("query_btn_ok"));
        EXPECT_EQ(page->m_queryPhase, CxLayerTitleBackup::kPhaseResult);
        // OK is the third button, index 2 in the arrays. It ends the result phase and clears the
        // pressed tag, so the next tap starts from a clean state.
        EXPECT_TRUE(page->onQuery(query, CxLayerQuery::kTagButton3));
        EXPECT_EQ(page->m_queryPhase, CxLayerTitleBackup::kPhaseNone);
        EXPECT_EQ(page->m_pressedTag, 0);
    }
};

TEST_F(CxLayerTitleBackupTest, SlotButtonsAreGreyUntilTheirSlotExists) {
    EXPECT_FALSE(item(kTagOnSave)->isEnabled());
    EXPECT_EQ(item(kTagOnSave)->getColor(), engine::Color3B(128, 128, 128));
    EXPECT_TRUE(item(CxLayerTitleBackup::kTagSave)->isVisible());
    EXPECT_FALSE(item(CxLayerTitleBackup::kTagReset)->isVisible());
    ASSERT_TRUE(model().save(1));
    // The page looks at the slots when it is about to be shown, so the save above needs this call
    // before the button can change.
    page->onPreShow();
    EXPECT_TRUE(item(kTagOnBoot)->isEnabled());
    EXPECT_EQ(item(kTagOnBoot)->getColor(), engine::Color3B::WHITE);
    EXPECT_FALSE(item(kTagOnSave)->isEnabled());
    EXPECT_EQ(CxLayerTitleBackup::getMenuItem(15009)->slot, 6);
    EXPECT_EQ(CxLayerTitleBackup::getMenuItem(0), nullptr);
}

TEST_F(CxLayerTitleBackupTest, SavingGoesToSlotTwoAndShowsTheResultWithOneButton) {
    testsupport::fillRichProgress(model());
    tapOn(item(CxLayerTitleBackup::kTagSave));
    // The callback gets the proxy's tag instead of the Save tag, which tells the owner to open the
    // question. Which button was really tapped is kept in m_pressedTag.
    EXPECT_EQ(pressed, std::vector<int>({CxLayerTitleBackup::kTagQueryProxy}));
    EXPECT_EQ(page->m_pressedTag, CxLayerTitleBackup::kTagSave);
    EXPECT_EQ(page->m_queryPhase, CxLayerTitleBackup::kPhaseAsked);
    EXPECT_EQ(query->m_systemMessageLabel->getString(), text("query_backup_save_msg"));
    EXPECT_FALSE(query->m_buttonItems[0]->isVisible());

    // The second button is "yes". False keeps the dialog open, since it now has to show the
    // result.
    EXPECT_FALSE(page->onQuery(query, CxLayerQuery::kTagButton2));
    EXPECT_TRUE(page->m_savedOnce);
    EXPECT_TRUE(model().isExistStore(2));
    EXPECT_EQ(plays("se_o28.mp3"), 1);
    EXPECT_EQ(query->m_systemMessageLabel->getString(), text("query_backup_save_success_msg"));
    EXPECT_FALSE(query->m_buttonItems[0]->isVisible());
    EXPECT_FALSE(query->m_buttonItems[1]->isVisible());
    EXPECT_EQ(query->m_buttonLabels[2]->getString(), text("query_btn_ok"));
    EXPECT_EQ(page->m_queryPhase, CxLayerTitleBackup::kPhaseResult);

    EXPECT_TRUE(page->onQuery(query, CxLayerQuery::kTagButton3));
    EXPECT_EQ(page->m_queryPhase, CxLayerTitleBackup::kPhaseNone);
    page->onPreShow();
    EXPECT_FALSE(item(CxLayerTitleBackup::kTagSave)->isEnabled());
    EXPECT_TRUE(item(kTagOnSave)->isEnabled());

    // Loading slot 2 into a second entity compares the model with what reached the file.
    CxGameEntity saved;
    ASSERT_TRUE(saved.load(2));
    EXPECT_EQ(testsupport::savedDataDifference(model(), saved), "");
    EXPECT_FALSE(titleSceneIsComing());
}

TEST_F(CxLayerTitleBackupTest, NoKeepsEverything) {
    EXPECT_TRUE(askAndAnswer(CxLayerTitleBackup::kTagSave, CxLayerQuery::kTagButton3));
    EXPECT_FALSE(model().isExistStore(2));
    EXPECT_FALSE(page->m_savedOnce);
    EXPECT_EQ(page->m_pressedTag, 0);
}

TEST_F(CxLayerTitleBackupTest, RestoringSlotOneBringsItsDataBackAndRebuildsTheTitle) {
    // Data set 1 goes to slot 1, then set 2 replaces it in the model and in slot 0. Only a real
    // load of slot 1 can make the final comparison pass.
    testsupport::fillRichProgress(model(), 1);
    ASSERT_TRUE(model().save(1));
    CxGameEntity expected;
    ASSERT_TRUE(expected.load(1));
    testsupport::fillRichProgress(model(), 2);
    ASSERT_TRUE(model().save(0));
    page->onPreShow();

    tapOn(item(kTagOnBoot));
    EXPECT_EQ(query->m_systemMessageLabel->getString(), text("backup_onboot") + text("query_backup_load_msg"));
    EXPECT_TRUE(query->m_buttonItems[1]->isVisible());
    EXPECT_TRUE(page->onQuery(query, CxLayerQuery::kTagButton2));
    EXPECT_EQ(testsupport::savedDataDifference(expected, model()), "");
    EXPECT_TRUE(model().m_dirty);
    EXPECT_TRUE(titleSceneIsComing());
}

TEST_F(CxLayerTitleBackupTest, ARestoreThatCannotLoadKeepsTheProgressAndSaysSo) {
    testsupport::fillRichProgress(model(), 3);
    CxGameEntity expected;
    testsupport::fillRichProgress(expected, 3);
    // A slot that vanished after the page was shown: it would load as fresh data.
    EXPECT_TRUE(page->onQuery(query, 0));
    // Slot 2 was not saved here, so its button cannot be tapped. Setting the pressed tag and the
    // question by hand reaches the restore anyway.
    page->m_pressedTag = kTagOnSave;
    page->onSetupLayerQuery(query, 4);
    EXPECT_FALSE(page->onQuery(query, CxLayerQuery::kTagButton2));
    EXPECT_EQ(testsupport::savedDataDifference(expected, model()), "");
    expectRestoreFailedShown();
    // A damaged slot: the progress comes back from the save file.
    m_dir.write(CxGameEntity::getSaveFileName(1), "<not a save>");
    page->onPreShow();
    EXPECT_FALSE(askAndAnswer(kTagOnBoot, CxLayerQuery::kTagButton2));
    EXPECT_EQ(testsupport::savedDataDifference(expected, model()), "");
    // A flag left over from the failed load would make the page offer Reset in place of Save.
    EXPECT_FALSE(model().m_protected);
    expectRestoreFailedShown();
    EXPECT_FALSE(titleSceneIsComing());
}

TEST_F(CxLayerTitleBackupTest, WhenLoadingFailedResetTakesThePlaceOfSave) {
    model().m_protected = true;
    testsupport::fillRichProgress(model(), 4);
    page->onPreShow();
    EXPECT_FALSE(item(CxLayerTitleBackup::kTagSave)->isVisible());
    EXPECT_TRUE(item(CxLayerTitleBackup::kTagReset)->isVisible());
    EXPECT_TRUE(item(CxLayerTitleBackup::kTagReset)->isEnabled());
    EXPECT_EQ(item(CxLayerTitleBackup::kTagReset)->getPosition(), item(CxLayerTitleBackup::kTagSave)->getPosition());

    tapOn(item(CxLayerTitleBackup::kTagReset));
    EXPECT_EQ(query->m_systemMessageLabel->getString(), text("query_backup_reset_msg"));
    // Unlike saving, a reset has no result message: the question closes at once and the title is
    // rebuilt.
    EXPECT_TRUE(page->onQuery(query, CxLayerQuery::kTagButton2));
    EXPECT_FALSE(model().m_protected);
    EXPECT_TRUE(testsupport::holdsResetData(model()));
    EXPECT_TRUE(titleSceneIsComing());
}

TEST_F(CxLayerTitleBackupTest, TheBackKeyTakesTheBackButton) {
    pressBack();
    EXPECT_EQ(pressed, std::vector<int>({CxLayerTitleBackup::kTagBack}));
}

}  // namespace
