#pragma once
#include <gtest/gtest.h>

#include "progress/CxGameEntity.h"
#include "support/SceneTest.h"

namespace screenstest {

// The stage screens' atlases, a fresh progress model on the fifth stage.
class ScreensTest : public testsupport::SceneTest {
protected:
    ScreensTest()
        : SceneTest({"common.plist", "game_ui_01.plist", "game_ui_02.plist", "game_ui_txt.plist",
                     "title_back.plist"}) {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SceneTest::SetUp());
        model().resetAllData();
        model().m_stageIndex = 4;
    }
    void TearDown() override { model().resetAllData(); }
};

}  // namespace screenstest
