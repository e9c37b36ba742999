#pragma once
#include <gtest/gtest.h>

#include "ccx/CCxAudioManager.h"
#include "progress/CxGameEntity.h"
#include "support/SceneTest.h"

namespace endingtest {

// Frames of 1/60 s in `seconds`, rounded.
inline int frames(double seconds) {
    return static_cast<int>(seconds * 60 + 0.5);
}

// No atlas beyond the content pack on the search path, music on and stopped, a fresh progress model.
class EndingTest : public testsupport::SceneTest {
protected:
    EndingTest() : SceneTest({}) {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SceneTest::SetUp());
        ccx::CCxAudioManager& audio = ccx::CCxAudioManager::m_thisGlobal;
        audio.setEnabledMusic(true);
        audio.stopMusic();
        model().resetAllData();
    }
    void TearDown() override {
        ccx::CCxAudioManager::m_thisGlobal.stopMusic();
        model().resetAllData();
    }
};

}  // namespace endingtest
