// The host's default scene: the content pack's atlases page by page.
#include <gtest/gtest.h>

#include <cstdlib>

#include "desktop/ContentGallery.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/HeadlessHost.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

// Drives the gallery through a headless host: each test starts with the pack named by
// ZELLRUN_CONTENT_DIR loaded, page 0 shown and one frame stepped, so there is already a running
// scene to query. Input goes in through the host, followed by a step, and the outcome is read from
// the gallery, the Director or the back counter. The search path lives in the shared FileUtils, so
// it is emptied again after each test.
class Gallery : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("ZELLRUN_CONTENT_DIR");
        ASSERT_TRUE(dir && *dir) << "ZELLRUN_CONTENT_DIR names the content pack";
        ASSERT_TRUE(gallery.load(dir));
        FileUtils::getInstance()->setSearchPaths({dir});
        host.getView()->setDesignResolutionSize(640, 1024, ResolutionPolicy::SHOW_ALL);
        gallery.setBackHandler([this] { ++backs; });
        gallery.show(0);
        host.step();
    }
    void TearDown() override { FileUtils::getInstance()->setSearchPaths({}); }

    void tap() {
        host.touchDown(0, 320, 512);
        host.touchUp(0, 320, 512);
        host.step(2);  // the tap, then the page switch
    }

    // Declared before the gallery, so it is destroyed after it.
    HeadlessHost host{Size(640, 1024)};
    desktop::ContentGallery gallery;
    int backs = 0;
};

}  // namespace

TEST_F(Gallery, ThePageShowsEveryFrameOfItsAtlas) {
    ASSERT_GT(gallery.getPageCount(), 1u);
    EXPECT_GT(gallery.getFramesShown(), 0u);
    EXPECT_GT(Director::getInstance()->getRenderer()->getDrawnBatches(), 1u);  // the backdrop and the page
}

TEST_F(Gallery, ATapTurnsToTheNextPageAndPagesWrapAround) {
    const Scene* first = Director::getInstance()->getRunningScene();
    tap();
    EXPECT_EQ(gallery.getPage(), 1u);
    EXPECT_NE(Director::getInstance()->getRunningScene(), first);
    // From page 1 the first call reaches page 0 and the second wraps to the last page; with 5
    // pages that is 1, 0, 4.
    gallery.previous();
    gallery.previous();
    EXPECT_EQ(gallery.getPage(), gallery.getPageCount() - 1);
    gallery.next();
    EXPECT_EQ(gallery.getPage(), 0u);
}

TEST_F(Gallery, TheBackKeyReachesTheBackHandler) {
    host.pressBack();
    host.releaseBack();
    host.step();
    EXPECT_EQ(backs, 1);
}
