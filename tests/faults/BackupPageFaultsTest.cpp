// The backup page when writing the backup fails at one of its calls: the player is told it failed,
// the save button stays usable, and the next try goes through.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FaultTestSupport.h"
#include "ccx/CCxMenuItemSprite.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "support/SaveFixtures.h"
#include "tests/title/BackupPageTestHost.h"
#include "title/CxLayerQuery.h"
#include "title/CxLayerTitleBackup.h"

namespace {

class BackupPageFaults : public selecttest::BackupPageTest {
protected:
    void SetUp() override {
        selecttest::BackupPageTest::SetUp();
        testsupport::fillRichProgress(model());
    }

    engine::MenuItem* saveButton() {
        return ccx::Node_getChild<engine::MenuItem>(page->m_menu, CxLayerTitleBackup::kTagSave);
    }
    // Taps the save button, answers yes and closes the result with OK; gives the result's text.
    std::string saveFromThePage() {
        tapOn(saveButton());
        page->onQuery(query, CxLayerQuery::kTagButton2);
        const std::string shown = query->m_systemMessageLabel->getString();
        page->onQuery(query, CxLayerQuery::kTagButton3);
        page->onPreShow();
        return shown;
    }
};

TEST_F(BackupPageFaults, AFailedBackupIsToldAndCanBeTriedAgain) {
    std::vector<ccx::FileWriteStep> steps;
    {
        // Counted on the model: a backup written from the page is one save of slot 2.
        faulttest::WriteSteps recorder;
        ASSERT_TRUE(model().save(2));
        steps = recorder.steps();
    }
    ASSERT_GT(steps.size(), 0u);
    ASSERT_NE(text("query_backup_save_failed_msg"), text("query_backup_save_success_msg"));
    // The calls up to the rename, after which the new file is in place.
    const size_t calls = static_cast<size_t>(
        std::find(steps.begin(), steps.end(), ccx::FileWriteStep::Rename) - steps.begin() + 1);
    ASSERT_LT(calls, steps.size());
    for (size_t k = 1; k <= calls; ++k) {
        SCOPED_TRACE("call " + std::to_string(k) + " fails");
        faulttest::Diagnostics diagnostics;
        {
            faulttest::WriteSteps faults({{k, ccx::FileWriteFault::Fail}});
            EXPECT_EQ(saveFromThePage(), text("query_backup_save_failed_msg"));
        }
        EXPECT_FALSE(page->m_savedOnce);
        EXPECT_TRUE(saveButton()->isEnabled());
        EXPECT_EQ(diagnostics.messages().size(), 1u) << diagnostics.text();
    }
    // The folder cannot be synced after the rename: the backup is in place, and the page says so.
    faulttest::Diagnostics diagnostics;
    {
        faulttest::WriteSteps faults({{steps.size(), ccx::FileWriteFault::Fail}});
        EXPECT_EQ(saveFromThePage(), text("query_backup_save_success_msg"));
    }
    ASSERT_EQ(diagnostics.messages().size(), 1u) << diagnostics.text();
    EXPECT_NE(diagnostics.messages()[0].find("saved, but the folder could not be synced"), std::string::npos)
        << diagnostics.text();
    EXPECT_TRUE(page->m_savedOnce);
    EXPECT_FALSE(saveButton()->isEnabled());
    CxGameEntity saved;
    ASSERT_TRUE(saved.load(2));
    EXPECT_EQ(testsupport::savedDataDifference(model(), saved), "");
}

}  // namespace
