// The soak's checks of the progress model, the save files and the scene changes: each rule they
// stand for is broken on purpose and must be reported; what the game does by its rules must pass.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "physics/CxLayerB2World.h"
#include "play/CxSceneVantoGame.h"
#include "progress/CxGameEntity.h"
#include "support/SceneTestHost.h"
#include "support/TempDir.h"
#include "kit/SoakProgressCheck.h"
#include "kit/SoakSaveCheck.h"
#include "title/CxSceneTitle.h"
#include "kit/SoakSceneCheck.h"

using engine::Node;

namespace {

// A tour clear of `stage` with `touches` grabs, as the game scene makes it.
void clearOnTour(CxGameEntity& model, unsigned stage, unsigned touches) {
    // The kind and the stage have to be accepted before the clear is entered. A fatal assertion
    // leaves only this helper, so after a refusal nothing is entered, but the calling test goes on
    // with the failure recorded.
    ASSERT_TRUE(model.setStartVantoGame(CxGameEntity::kGameKindTour));
    ASSERT_TRUE(model.setStartStage(stage)) << stage;
    model.setCompletedStage(touches);
    model.setEndStage();
}

std::vector<std::string> check(SoakProgressCheck& progress, const CxGameEntity& model) {
    std::vector<std::string> found;
    progress.check(model, found);
    return found;
}

// Each line gets its own newline, so no findings give an empty string and one finding gives its
// text plus a newline, which the full comparisons below rely on.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(SoakProgressCheck, PlayByTheRulesPasses) {
    CxGameEntity model;
    SoakProgressCheck progress;
    progress.rebase(model);
    // The tutorials one by one, then stage 3 opens 4 to 6; a worse clear later keeps the best.
    for (unsigned stage : {0u, 1u, 2u, 3u, 6u, 5u}) {
        // Stage 6 is three ahead of 3, the furthest jump that passes, and 5 then goes back to one
        // left out. A look follows each clear, so every step is judged separately.
        clearOnTour(model, stage, 2);
        EXPECT_EQ(joined(check(progress, model)), "") << stage;
    }
    clearOnTour(model, 6, 200);
    EXPECT_EQ(joined(check(progress, model)), "");
}

TEST(SoakProgressCheck, ARecordThatFallsIsReportedByName) {
    const struct {
        const char* name;
        std::function<void(CxGameEntity&)> lower;
    } cases[] = {
        {"total score fell", [](CxGameEntity& m) { m.m_total.score -= 1; }},
        {"world 0 clearedCount fell", [](CxGameEntity& m) { m.m_worldPlays[0].clearedCount -= 1; }},
        {"stage 3 highRank fell", [](CxGameEntity& m) { m.m_stagePlays[3].highRank -= 1; }},
        {"stage 1 playCount fell", [](CxGameEntity& m) { m.m_stagePlays[1].playCount -= 1; }},
        {"Dura highTotalScore fell", [](CxGameEntity& m) { m.m_duraPlay.highTotalScore -= 1; }},
        {"boot count fell", [](CxGameEntity& m) { m.m_bootCount -= 1; }},
    };
    for (const auto& c : cases) {
        CxGameEntity model;
        for (unsigned stage : {0u, 1u, 2u, 3u}) clearOnTour(model, stage, 1);
        model.m_duraPlay.highTotalScore = 40;
        model.m_bootCount = 3;
        SoakProgressCheck progress;
        // Taken after the play and before the fall: a baseline set any later would already hold
        // the lowered figure, leaving nothing to report.
        progress.rebase(model);
        c.lower(model);
        const std::vector<std::string> found = check(progress, model);
        // Exactly one finding: the lowered record must not set off a second rule as well.
        ASSERT_EQ(found.size(), 1u) << c.name << "\n" << joined(found);
        EXPECT_NE(found[0].find(c.name), std::string::npos) << found[0];
        EXPECT_EQ(joined(check(progress, model)), "") << c.name;  // reported once, where it fell
    }
}

TEST(SoakProgressCheck, AStageUnlockedAgainstTheRulesIsReportedOnce) {
    // `unlocked` is a stage that the play before it does not open. A clear of 3 allows up to 3 + 3
    // = 6, so 7 is too far; among the tutorials only the next one opens, so after 0 stage 2 is too
    // far.
    const struct {
        const char* what;
        std::function<void(CxGameEntity&)> play;
        unsigned unlocked;
    } cases[] = {
        {"nothing cleared before it", [](CxGameEntity&) {}, 4},
        {"past the tutorial stage that ends the run", [](CxGameEntity& m) { clearOnTour(m, 0, 1); }, 2},
        {"four ahead of the last clear",
         [](CxGameEntity& m) {
             for (unsigned stage : {0u, 1u, 2u, 3u}) clearOnTour(m, stage, 1);
         },
         7},
        {"two ahead in world 1 before world 0 is cleared",
         [](CxGameEntity& m) {
             m.m_worldPlays[0].clearedCount = 50;
             m.unlockWorld();
             clearOnTour(m, 114, 1);
         },
         116},
    };
    for (const auto& c : cases) {
        CxGameEntity model;
        c.play(model);
        SoakProgressCheck progress;
        progress.rebase(model);
        // The play alone has to pass first, so that the finding below can only come from the flag
        // set next.
        ASSERT_EQ(joined(check(progress, model)), "") << c.what;
        model.m_stagePlays[c.unlocked].unlock = 1;
        const std::vector<std::string> found = check(progress, model);
        ASSERT_EQ(found.size(), 1u) << c.what << "\n" << joined(found);
        EXPECT_NE(found[0].find("stage " + std::to_string(c.unlocked) + " is unlocked"), std::string::npos) << found[0];
        EXPECT_EQ(joined(check(progress, model)), "") << c.what;
    }
}

TEST(SoakProgressCheck, World1OpenTooEarlyIsReported) {
    CxGameEntity model;
    SoakProgressCheck progress;
    progress.rebase(model);
    // World 1 and stage 114 are opened together with nothing cleared. The text is searched, not
    // counted, so further findings about the same change do not fail the test.
    model.m_worldPlays[1].unlocked = 1;
    model.m_stagePlays[114].unlock = 1;
    EXPECT_NE(joined(check(progress, model)).find("world 1 is open"), std::string::npos);
}

TEST(SoakProgressCheck, ReplacedProgressBecomesTheBaseline) {
    CxGameEntity model;
    for (unsigned stage : {0u, 1u, 2u}) clearOnTour(model, stage, 1);
    SoakProgressCheck progress;
    progress.rebase(model);
    // The reset takes back what the three clears recorded. Without the second rebase the look
    // would measure the emptied progress against those clears and report falls.
    model.resetAllDataAndUnProtect();  // the backup page's reset
    progress.rebase(model);
    EXPECT_EQ(joined(check(progress, model)), "");
}

// Gives each test a directory of its own and a model with two clears to save. The writable path is
// set before load because the save files are found under it. A fatal failure in SetUp keeps the
// test body from running.
class SoakSaveCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        ASSERT_TRUE(model.load(0));  // no file: a first start
        for (unsigned stage : {0u, 1u}) clearOnTour(model, stage, 1);
    }

    std::vector<std::string> look(SoakSaveCheck& saves, bool compare = true) {
        std::vector<std::string> found;
        saves.check(model, compare, found);
        return found;
    }

    testsupport::TempDir dir;
    CxGameEntity model;
};

TEST_F(SoakSaveCheckTest, EachSaveIsCountedAndReadBack) {
    SoakSaveCheck saves;
    ASSERT_TRUE(model.save(0));
    EXPECT_EQ(joined(look(saves)), "");
    EXPECT_EQ(joined(look(saves)), "");  // nothing new written
    EXPECT_EQ(saves.saves(), 1);
    clearOnTour(model, 2, 1);
    ASSERT_TRUE(model.save(0));
    ASSERT_TRUE(model.save(2));  // the backup page's copy
    EXPECT_EQ(joined(look(saves)), "");
    // Three saves were made in all, yet the count is 2: the copy in slot 2 is not counted.
    EXPECT_EQ(saves.saves(), 2);
}

TEST_F(SoakSaveCheckTest, AFileThatDoesNotLoadIsReported) {
    SoakSaveCheck saves;
    ASSERT_TRUE(model.save(0));
    look(saves);
    const std::string text = testsupport::readFile(CxGameEntity::getSavePath(0));
    ASSERT_FALSE(text.empty());
    // `dir` is the writable path, so this overwrites the very file that was just saved, leaving
    // XML that breaks off halfway.
    dir.write(CxGameEntity::getSaveFileName(0), text.substr(0, text.size() / 2));  // cut short
    const std::string found = joined(look(saves));
    EXPECT_NE(found.find("UserDefault.xml was written but does not load"), std::string::npos) << found;
}

TEST_F(SoakSaveCheckTest, ASaveThatDiffersFromTheModelIsReportedUnlessTheProgressWasReplaced) {
    SoakSaveCheck saves;
    ASSERT_TRUE(model.save(0));
    model.m_stagePlays[1].highScore += 1;  // changed after the save, in the same frame
    const std::string found = joined(look(saves));
    EXPECT_NE(found.find("does not hold the progress in memory: stage 1"), std::string::npos) << found;

    // The fresh save matches the model until the reset empties the memory behind it. The two
    // differ as they did above, but with `compare` false that must not be reported.
    ASSERT_TRUE(model.save(0));
    model.resetAllData();
    EXPECT_EQ(joined(look(saves, false)), "");
}

// Replaces the running scene with `next` through a fade and runs frames until the fade is over,
// telling `scenes` after each one; what the check found on the way.
std::vector<std::string> changeScene(testsupport::SceneTestHost& ui, SoakSceneCheck& scenes, engine::Scene* next) {
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(0.5f, next));
    std::vector<std::string> found;
    int changes = 0;
    for (int frame = 0; frame < 60; ++frame) {
        ui.step();
        changes += scenes.afterFrame(engine::Director::getInstance()->getRunningScene(), found);
    }
    // One change in 60 frames: the fade must not count as a scene of its own, nor the new scene be
    // counted again in the frames after it.
    EXPECT_EQ(changes, 1);
    return found;
}

TEST(SoakSceneCheck, WhatASceneChangeLeavesBehindIsReported) {
    testsupport::SceneTestHost ui;
    SoakSceneCheck scenes;
    std::vector<std::string> found;
    ASSERT_TRUE(scenes.afterFrame(ui.scene, found));  // the first scene of its kind sets the baseline
    EXPECT_EQ(joined(changeScene(ui, scenes, engine::Scene::create())), "");

    Node* stray = Node::create();
    stray->retain();  // kept alive by nobody's scene
    EXPECT_NE(joined(changeScene(ui, scenes, engine::Scene::create())).find("1 live nodes outside the scene, 0"),
              std::string::npos);
    stray->release();

    engine::Scene* withBody = engine::Scene::create();
    CxLayerB2World* world = CxLayerB2World::create();
    withBody->addChild(world);
    b2BodyDef def;
    // A default body definition will do, as only the number of bodies matters. The scene is a
    // plain Scene like those before it, so its one body is measured against their zero.
    world->m_world->CreateBody(&def);
    EXPECT_NE(joined(changeScene(ui, scenes, withBody)).find("1 physics bodies, 0 the first time"),
              std::string::npos);
}

TEST(SoakSceneCheck, AGameThatNeverGetsPastTheSplashOrTheTitleIsReported) {
    const char* content = std::getenv("ZELLRUN_CONTENT_DIR");
    ASSERT_NE(content, nullptr);
    // The content pack has to be on the search path before the title and game scenes are created.
    // The path belongs to the shared FileUtils, so it is emptied again at the end.
    engine::FileUtils::getInstance()->setSearchPaths({content});
    testsupport::SceneTestHost ui;
    std::vector<std::string> found;
    SoakSceneCheck splashOnly;
    ASSERT_TRUE(splashOnly.afterFrame(ui.scene, found));
    splashOnly.atEnd(found);
    EXPECT_EQ(joined(found), "the game never got past the splash: the title never came\n");

    SoakSceneCheck scenes;
    found.clear();
    ASSERT_TRUE(scenes.afterFrame(ui.scene, found));
    changeScene(ui, scenes, CxSceneTitle::create());
    ASSERT_EQ(scenes.current(), "title");
    scenes.atEnd(found);
    EXPECT_EQ(joined(found), "the game never got past the title: no stage was entered\n");

    found.clear();
    changeScene(ui, scenes, CxSceneVantoGame::create());
    ASSERT_TRUE(scenes.isStage());
    // Going back to the title does not undo the stage: atEnd asks whether one was entered during
    // the run, not where the run stopped.
    changeScene(ui, scenes, CxSceneTitle::create());
    scenes.atEnd(found);
    EXPECT_EQ(joined(found), "");
    engine::FileUtils::getInstance()->setSearchPaths({});
}

}  // namespace
