/*
 * Plays whole endings frame by frame and checks when the credits and the final menu appear. play()
 * starts a scene, steps the host and notes a credit in the frame its label first turns up among
 * the layer's children, stopping once the back button exists. The tests compare those frame
 * numbers with times in seconds turned into frames, allowing one frame of rounding. Labels already
 * seen are kept alive until they are released, since they are recognised by address.
 */
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ending/CxLayerEnding.h"
#include "ending/CxSceneEnding.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "tests/ending/EndingTestHost.h"

namespace {

// What one whole ending showed, frame by frame from the layer's first update.
struct Playback {
    // Stays -1 if the limit is reached without a menu, which then fails the comparison with the
    // expected frame.
    int menuFrame = -1;
    std::vector<std::pair<int, std::string>> credits;  // frame and text of every credit as it appears
    // Credits still on the layer when the menu appears, in the order of the layer's children.
    std::vector<std::string> creditsAtEnd;
};

class EndingScriptTest : public endingtest::EndingTest {
protected:
    // Plays the ending of `kind` as the game starts it, until its menu appears (at most `limit` frames).
    Playback play(int kind, int limit) {
        Playback result;
        CxSceneEnding* scene = CxSceneEnding::create();
        EXPECT_NE(scene, nullptr);
        if (!scene) return result;
        scene->start(kind);
        engine::Director::getInstance()->replaceScene(scene);
        ui.step();
        CxLayerEnding* layer = dynamic_cast<CxLayerEnding*>(scene->getChildByTag(CxSceneEnding::kTagLayer));
        EXPECT_NE(layer, nullptr);
        if (!layer) return result;
        // The step above must only have brought the scene in. If the layer had already been
        // updated, frame 1 below would be its second update and the counted frames would be off by
        // one.
        for (const CxLayerEnding::Seek& seek : layer->m_seek) EXPECT_EQ(seek.time, 0.0f) << "no update yet";

        std::set<engine::Node*> seen;
        for (int frame = 1; frame <= limit && result.menuFrame < 0; ++frame) {
            ui.step();
            for (engine::Node* child : layer->getChildren()) {
                auto* label = dynamic_cast<engine::Label*>(child);
                // Credits are told from other labels by their z-order of 7. The insert comes last
                // in the condition, so only credits enter the set, and it fails for one that was
                // noted in an earlier frame.
                if (!label || child->getLocalZOrder() != 7 || !seen.insert(child).second) continue;
                child->retain();  // keeps the pointer unique while the test looks
                m_kept.push_back(child);
                result.credits.emplace_back(frame, label->getString());
            }
            // Checked after the children, so credits that appear in the same frame as the menu are
            // still recorded before the loop ends.
            if (layer->m_menu->getChildByTag(CxLayerEnding::kTagBack)) result.menuFrame = frame;
        }
        for (engine::Node* child : layer->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child); label && child->getLocalZOrder() == 7) {
                result.creditsAtEnd.push_back(label->getString());
            }
        }
        return result;
    }
    void TearDown() override {
        // Balances the retain() calls made in play(), while the host in the base fixture still
        // exists.
        for (engine::Node* node : m_kept) node->release();
        endingtest::EndingTest::TearDown();
    }

    std::vector<engine::Node*> m_kept;
};

TEST_F(EndingScriptTest, TheTourEndingReachesItsMenuAfter90_7Seconds) {
    // The limit lies a little above the expected time: 95 s are 5700 frames, and the menu is due
    // at frame 5442. A stuck script thus ends the loop instead of hanging the test.
    const Playback tour = play(1, endingtest::frames(95));
    EXPECT_NEAR(tour.menuFrame, endingtest::frames(90.7), 1);
    EXPECT_EQ(tour.creditsAtEnd, std::vector<std::string>({text("end_congrat"), text("end_thank")}))
        << "the last two credits stay";
}

TEST_F(EndingScriptTest, TheDuraEndingReachesItsMenuAfter99SecondsWithTheSameCredits) {
    const Playback dura = play(2, endingtest::frames(104));
    EXPECT_NEAR(dura.menuFrame, endingtest::frames(99), 1);

    // Credit times: 8, 10, 17, then headings 7 or 8 s apart with their authors 1.5 s later.
    const std::vector<std::pair<const char*, double>> expected = {
        {"end_title", 8},           {"end_credits", 10},
        {"end_with", 17},           {"end_sound", 24},
        {"end_sound_author", 25.5}, {"end_jingle", 33.5},
        {"end_jingle_author", 35},  {"end_bgm", 43},
        {"end_bgm_author", 44.5},   {"end_font", 52.5},
        {"end_font_author", 54},    {"end_platform", 62},
        {"end_platform_author", 63.5}, {"end_main", 71.5},
        {"end_main_author", 73},    {"end_congrat", 87},
        {"end_thank", 88.5},
    };
    // Must stop the test on a mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(dura.credits.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(dura.credits[i].second, text(expected[i].first));
        // Guards against a missing string: if both sides came back empty, the comparison above
        // would pass without proving anything.
        EXPECT_FALSE(dura.credits[i].second.empty());
        // For example, end_sound_author at 25.5 s is expected in frame 1530, and 1529 or 1531 also
        // pass.
        EXPECT_NEAR(dura.credits[i].first, endingtest::frames(expected[i].second), 1);
    }

    for (engine::Node* node : m_kept) node->release();
    // Without the clear, TearDown() would release the same nodes a second time. Dropping them here
    // is fine because the next play() starts with an empty set of seen labels.
    m_kept.clear();
    const Playback tour = play(1, endingtest::frames(95));
    ASSERT_EQ(tour.credits.size(), dura.credits.size());
    for (size_t i = 0; i < tour.credits.size(); ++i) {
        EXPECT_EQ(tour.credits[i].second, dura.credits[i].second);
        // Both endings share the credit times even though their menus come at 90.7 s and 99 s; the
        // last credit, at 88.5 s, is ahead of both.
        EXPECT_NEAR(tour.credits[i].first, dura.credits[i].first, 1);
    }
}

}  // namespace
