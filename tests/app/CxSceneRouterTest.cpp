/*
 * Checks that a scene router passes each request to the maker set for it and hands back that
 * maker's scene, or null where no maker is set. The fixture's makers note their argument and
 * return a ready scene, so a test can compare pointers to see who answered and read the vectors to
 * see what was asked.
 */
#include "app/CxSceneRouter.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/CxScene.h"
#include "engine/HeadlessHost.h"

namespace {

// A router of its own (not the program's), whose makers hand out scenes the test keeps and write
// down what they were asked for.
class SceneRouterTest : public ::testing::Test {
protected:
    // The lambdas capture the fixture and write to its vectors, so they may only be called while
    // the fixture lives.
    CxSceneRouter::Makers recordingMakers() {
        CxSceneRouter::Makers makers;
        makers.title = [this](CxSceneRouter::TitlePage page) {
            titlePages.push_back(page);
            return titleScene;
        };
        makers.play = [this](unsigned stage) {
            playStages.push_back(stage);
            return playScene;
        };
        makers.ending = [this](int kind) {
            endingKinds.push_back(kind);
            return endingScene;
        };
        return makers;
    }

    // Declared first, so the host is set up before the scenes below are created and is destroyed
    // after the other members.
    engine::HeadlessHost host;
    CxScene* titleScene = CxScene::create();
    CxScene* playScene = CxScene::create();
    CxScene* endingScene = CxScene::create();
    std::vector<CxSceneRouter::TitlePage> titlePages;
    std::vector<unsigned> playStages;
    std::vector<int> endingKinds;
    CxSceneRouter router;
};

TEST_F(SceneRouterTest, AnEmptyRouterMakesNothing) {
    EXPECT_EQ(router.makeTitle(CxSceneRouter::TitlePage::kMenu), nullptr);
    EXPECT_EQ(router.makePlay(0), nullptr);
    EXPECT_EQ(router.makeEnding(1), nullptr);
}

TEST_F(SceneRouterTest, EachRequestReachesItsOwnMakerWithItsArgument) {
    router.setMakers(recordingMakers());
    EXPECT_EQ(router.makeTitle(CxSceneRouter::TitlePage::kWorld), titleScene);
    EXPECT_EQ(router.makeTitle(CxSceneRouter::TitlePage::kSelect), titleScene);
    EXPECT_EQ(router.makePlay(37), playScene);
    EXPECT_EQ(router.makeEnding(2), endingScene);
    EXPECT_EQ(titlePages, (std::vector<CxSceneRouter::TitlePage>{CxSceneRouter::TitlePage::kWorld,
                                                                 CxSceneRouter::TitlePage::kSelect}));
    // One entry each: the title requests did not reach the play or ending maker.
    EXPECT_EQ(playStages, std::vector<unsigned>{37});
    EXPECT_EQ(endingKinds, std::vector<int>{2});
}

TEST_F(SceneRouterTest, NewMakersReplaceAllTheOldOnes) {
    router.setMakers(recordingMakers());
    CxSceneRouter::Makers onlyTitle;
    // Returns endingScene on purpose: the old title maker would return titleScene, so the result
    // shows which one ran.
    onlyTitle.title = [this](CxSceneRouter::TitlePage) { return endingScene; };
    // The whole set is replaced, not merged. Play and ending, left unset in onlyTitle, must give
    // null and not fall back to the earlier makers.
    router.setMakers(onlyTitle);
    EXPECT_EQ(router.makeTitle(CxSceneRouter::TitlePage::kMenu), endingScene);
    EXPECT_EQ(router.makePlay(3), nullptr);
    EXPECT_EQ(router.makeEnding(1), nullptr);
    EXPECT_TRUE(titlePages.empty());
}

}  // namespace
