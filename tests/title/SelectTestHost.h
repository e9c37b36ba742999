#pragma once
#include <gtest/gtest.h>

#include "app/CxScene.h"
#include "progress/CxGameEntity.h"
#include "support/SceneTest.h"

namespace selecttest {

// A host scene that counts the notices a scene switch sends it.
class HostScene : public CxScene {
public:
    static HostScene* create() {
        HostScene* scene = new HostScene();
        scene->init();
        scene->autorelease();
        return scene;
    }
    void onExitTransitionPreStart() override { ++m_exitNotices; }
    int m_exitNotices = 0;
};

// The title atlases, a fresh progress model that counts as loaded.
class SelectTest : public testsupport::SceneTest {
protected:
    SelectTest() : SceneTest({"common.plist", "title_scene.plist", "title_back.plist", "title_scene_txt.plist"}) {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SceneTest::SetUp());
        model().resetAllDataAndUnProtect();
        model().m_loaded = true;
    }
    void TearDown() override { model().resetAllDataAndUnProtect(); }
};

}  // namespace selecttest
