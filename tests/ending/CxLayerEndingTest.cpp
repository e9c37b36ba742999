/*
 * Drives CxLayerEnding through its script tracks and through single commands, and checks which
 * nodes appear, where they stand and how they change as frames pass. The fixture puts a new layer
 * into the host's scene; a test then runs commands, steps the host so that the started actions
 * advance, and looks at the nodes. Command positions are offsets from the centre of the active
 * screen, except once the sitting cat rides on the vehicle. The layer keeps one sprite each for
 * the two cats and the vehicle, so the matching SHOW command has to come before those that move or
 * hide them.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "ending/CxLayerEnding.h"
#include "engine/Label.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "tests/ending/EndingTestHost.h"

namespace {

// Builds a command to be run directly: no delay, no text, and zero for the times before and after
// the hold.
CxEndFrameCommand command(int type, float x = 0, float y = 0, float hold = 0) {
    return {0, type, 0, hold, 0, x, y, nullptr, 0};
}

// Builds a command for a script track, where the first value is the wait before the command runs.
CxEndFrameCommand after(float delay, int type) {
    return {delay, type, 0, 0, 0, 0, 0, nullptr, 0};
}

class CxLayerEndingTest : public endingtest::EndingTest {
protected:
    void SetUp() override {
        // gtest calls just this override, so the host's own set-up has to be started from here,
        // before the layer is created.
        endingtest::EndingTest::SetUp();
        layer = CxLayerEnding::create();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use layer
        // without a check.
        ASSERT_NE(layer, nullptr);
        ui.scene->addChild(layer);
    }
    // Runs one command at once, without the tracks and their waits. A command passed as a
    // temporary is gone after the statement.
    void run(const CxEndFrameCommand& c) { layer->runCommand(&c); }
    // Compares the frame objects by address, so it holds only if the sprite carries the very
    // object that the cache returns for the name.
    static bool shows(engine::Sprite* sprite, const char* frame) {
        return sprite->getSpriteFrame() == engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    }
    engine::Vec2 fromCentre(float x, float y) const {
        return engine::Vec2(screen().m_activeCX + x, screen().m_activeCY + y);
    }
    // Counts direct children of type T at one z order. The tests tell nodes apart this way: on the
    // layer, credits are at 7, cat comments at 6, star bursts at 5 and the backdrop's particles at
    // 1. Grandchildren are not counted, so the layer and m_stage have to be asked separately.
    template <typename T>
    int countOn(engine::Node* parent, int z) const {
        int count = 0;
        for (engine::Node* child : parent->getChildren()) {
            if (child->getLocalZOrder() == z && dynamic_cast<T*>(child)) ++count;
        }
        return count;
    }

    CxLayerEnding* layer = nullptr;
};

TEST_F(CxLayerEndingTest, TracksRunOneCommandPerFrameAndCarryTheSurplus) {
    const CxEndFrameCommand waits[] = {after(0.5f, END_NOP), after(0.5f, END_NOP), after(0.5f, END_NOP),
                                       after(0, END_STOP)};
    const CxEndFrameCommand stop[] = {after(0, END_STOP)};
    // The other tracks stop at their first command, which leaves track 0 as the one that advances.
    const CxEndFrameCommand* const script[kEndTrackCount] = {waits, stop, stop, stop};
    layer->m_script = script;

    // The time has to be greater than the wait, so 0.5 s against a wait of 0.5 s runs nothing. The
    // next 2.0 s make 2.5 s: one command runs, its 0.5 s are taken off and 2.0 s remain. Another
    // 2.0 s make 4.0 s, and 3.5 s remain at index 2.
    layer->update(0.5f);
    EXPECT_EQ(layer->m_seek[0].index, 0u) << "the wait must be exceeded";
    layer->update(2.0f);
    EXPECT_EQ(layer->m_seek[0].index, 1u) << "one command per frame";
    EXPECT_FLOAT_EQ(layer->m_seek[0].time, 2.0f);
    layer->update(2.0f);
    EXPECT_EQ(layer->m_seek[0].index, 2u);
    EXPECT_FLOAT_EQ(layer->m_seek[0].time, 3.5f) << "the next wait counts from the surplus";
    // An update of 0 still runs a command, because the surplus of 3.5 s exceeds the wait; 3.0 s
    // remain at index 3. The second update finds the stop there and changes neither value.
    layer->update(0);
    layer->update(0);
    EXPECT_EQ(layer->m_seek[0].index, 3u);
    EXPECT_FLOAT_EQ(layer->m_seek[0].time, 3.0f);
    layer->update(1.0f);
    EXPECT_EQ(layer->m_seek[0].index, 3u) << "a track stays at its stop";
    EXPECT_EQ(layer->m_seek[1].index, 0u);
}

TEST_F(CxLayerEndingTest, TheAllClearPanelDropsIntoPlaceOverTheBackdrop) {
    engine::Sprite* panel = nullptr;
    // The layer hands out no pointer to the panel, so it is found by its z order; the cast gives
    // null for a node of another type.
    for (engine::Node* child : layer->getChildren()) {
        if (child->getLocalZOrder() == 3) panel = dynamic_cast<engine::Sprite*>(child);
    }
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(shows(panel, "cu_panel_short.png"));
    ASSERT_EQ(panel->getChildrenCount(), 1u);
    EXPECT_TRUE(shows(static_cast<engine::Sprite*>(panel->getChildren().front()), "eu_txt_all_clear.png"));
    // Accepts a tilt of up to 4 degrees to either side instead of one fixed angle.
    EXPECT_LE(std::abs(panel->getRotation()), 4.0f);
    EXPECT_FLOAT_EQ(panel->getScale(), 1.2f);
    EXPECT_EQ(panel->getPosition(), engine::Vec2(screen().m_activeCX, screen().m_screenTop + 300));
    ui.step(endingtest::frames(0.4));
    EXPECT_EQ(panel->getPosition(), engine::Vec2(screen().m_activeCX, screen().m_screenTop + 300)) << "waits";
    // 2.6 s have passed in all by the end of this step, enough for the wait and the drop.
    ui.step(endingtest::frames(2.2));
    EXPECT_EQ(panel->getPosition(), fromCentre(0, 260));
    EXPECT_EQ(layer->m_stage->getLocalZOrder(), 4);
    EXPECT_EQ(countOn<engine::ParticleSystemQuad>(layer, 1), 1) << "the backdrop's particles";
}

TEST_F(CxLayerEndingTest, OtherKindsStartNoScript) {
    // Kind 3 has no script, so the following frames must run with m_script null, leaving the track
    // positions and the stage untouched.
    layer->start(3);
    EXPECT_EQ(layer->m_script, nullptr);
    ui.step(60);
    EXPECT_EQ(layer->m_seek[3].index, 0u);
    EXPECT_EQ(layer->m_stage->getChildrenCount(), 0u);
    // A later start sets the script anew, so the layer is not bound to the first kind it was
    // given.
    layer->start(2);
    EXPECT_EQ(layer->m_script, g_composeDura);
    layer->start(1);
    EXPECT_EQ(layer->m_script, g_composeWorld1);
}

TEST_F(CxLayerEndingTest, ACreditFadesInHoldsFadesOutAndGoes) {
    // The times are 1 s to fade in, 2 s to hold and 1 s to fade out, so the label lives for 4 s.
    const CxEndFrameCommand credit = {0, END_CREDIT_TEXT, 1, 2, 1, -280, -290, "end_title", 38};
    run(credit);
    ASSERT_EQ(countOn<engine::Label>(layer, 7), 1);
    engine::Label* label = nullptr;
    for (engine::Node* child : layer->getChildren()) {
        if (child->getLocalZOrder() == 7) label = dynamic_cast<engine::Label*>(child);
    }
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), text("end_title"));
    EXPECT_EQ(label->getPosition(), fromCentre(-280, -290)) << "on the layer";
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(label->getContentSize(), engine::Size(640, 57));
    EXPECT_EQ(label->getColor(), engine::Color3B(210, 210, 210));
    EXPECT_EQ(label->getOpacity(), 0);
    ui.step(endingtest::frames(1));
    EXPECT_EQ(label->getOpacity(), 255);
    ui.step(endingtest::frames(2));
    EXPECT_EQ(label->getOpacity(), 255);
    // Ends one frame before the 4 s are over: the label is almost transparent but still on the
    // layer.
    ui.step(endingtest::frames(1) - 1);
    EXPECT_EQ(countOn<engine::Label>(layer, 7), 1);
    EXPECT_LT(label->getOpacity(), 20);
    // This frame removes the label, and the pointer may be dangling afterwards, so the last check
    // counts children instead of using it.
    ui.step();
    EXPECT_EQ(countOn<engine::Label>(layer, 7), 0);
}

TEST_F(CxLayerEndingTest, ACatCommentUsesTheBitmapFontAtItsScale) {
    const CxEndFrameCommand comment = {0, END_CAT_TEXT, 0.2f, 5, 0.5f, -40, 80, "end_cat_a1", 0.8f};
    run(comment);
    // Without this count the loop below would find no label, check nothing and pass.
    ASSERT_EQ(countOn<engine::Label>(layer, 6), 1);
    for (engine::Node* child : layer->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        if (!label || child->getLocalZOrder() != 6) continue;
        EXPECT_EQ(label->getString(), text("end_cat_a1"));
        EXPECT_EQ(label->getPosition(), fromCentre(-40, 80));
        EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0, 1));
        // The last value of the command serves as the label's scale for this type.
        EXPECT_FLOAT_EQ(label->getScale(), 0.8f);
        EXPECT_FLOAT_EQ(label->getAdditionalKerning(), -10);
    }
}

TEST_F(CxLayerEndingTest, StageCommandsPlaceOnTheScrollingStage) {
    run({0, END_MOVE_STAGE, 0, 2, 0, -600, 0, nullptr, 0});
    run({0, END_CARTON_FRONT, 1, 8, 1, -190, -170, nullptr, 0});
    run({0, END_CARTON_BACK, 1, 8, 1, -130, 20, nullptr, 0});
    // Both cartons show the same picture, so the z order tells them apart: the front one is at 4
    // and the back one at 1, with the walking cat's 2 in between.
    EXPECT_EQ(countOn<engine::Sprite>(layer->m_stage, 4), 1);
    EXPECT_EQ(countOn<engine::Sprite>(layer->m_stage, 1), 1);
    for (engine::Node* carton : layer->m_stage->getChildren()) {
        EXPECT_TRUE(shows(static_cast<engine::Sprite*>(carton), "eu_cartons.png"));
        EXPECT_NE(carton->getColor(), engine::Color3B::WHITE) << "tinted";
    }
    ui.step(endingtest::frames(2));
    EXPECT_NEAR(layer->m_stage->getPositionX(), -600, 0.01f);
    EXPECT_EQ(layer->m_stage->getPositionY(), 0);
    // The carton's own position is relative to the stage and does not change while the stage
    // scrolls. front() is the back carton although it was added second, because the children are
    // in z order by now.
    EXPECT_EQ(layer->m_stage->getChildren().front()->getPosition(), fromCentre(-130, 20)) << "moves with the stage";
}

TEST_F(CxLayerEndingTest, SpriteCommandsWaitForTheirSprite) {
    // None of these commands may create a sprite or fail when its sprite has not been shown yet.
    // The position and hold are not zero, so a command that did act would have something to do.
    for (int type : {END_SIT_CAT_HIDE, END_SIT_CAT_IDLE, END_SIT_CAT_FIDGET, END_SIT_CAT_TO_TRACK, END_WALK_CAT_HIDE,
                     END_WALK_CAT_MOVE, END_WALK_CAT_STAND, END_WALK_CAT_WALK, END_WALK_CAT_RUN, END_TRACK_HIDE,
                     END_TRACK_MOVE}) {
        run(command(type, 10, 10, 1));
    }
    ui.step(10);
    EXPECT_EQ(layer->m_stage->getChildrenCount(), 0u);
    EXPECT_EQ(layer->m_sittingCat, nullptr);
    EXPECT_EQ(layer->m_walkingCat, nullptr);
    EXPECT_EQ(layer->m_track, nullptr);
}

TEST_F(CxLayerEndingTest, TheWalkingCatIsMadeOnceFlippedAndWalksForWholePasses) {
    run(command(END_WALK_CAT_SHOW, -620, -20));
    engine::Sprite* cat = layer->m_walkingCat;
    ASSERT_NE(cat, nullptr);
    EXPECT_TRUE(cat->isFlippedX());
    EXPECT_EQ(cat->getPosition(), fromCentre(-620, -20));
    EXPECT_EQ(cat->getLocalZOrder(), 2);
    run(command(END_WALK_CAT_HIDE));
    EXPECT_FALSE(cat->isVisible());
    // A second SHOW makes the hidden sprite visible again instead of adding another, so the stage
    // still has one child.
    run(command(END_WALK_CAT_SHOW, 0, 0));
    EXPECT_EQ(layer->m_walkingCat, cat);
    EXPECT_TRUE(cat->isVisible());
    EXPECT_EQ(layer->m_stage->getChildrenCount(), 1u);

    // 2 s of 0.8 s passes: two passes, 1.6 s, then the frame from before.
    run(command(END_WALK_CAT_WALK, 0, 0, 2.0f));
    // The move and the walk run side by side: the move is over after 1 s, while the walk goes on
    // to 1.6 s.
    run(command(END_WALK_CAT_MOVE, 100, 0, 1.0f));
    ui.step(endingtest::frames(0.2));
    EXPECT_TRUE(shows(cat, "eu_cat02.png"));
    ui.step(endingtest::frames(0.2));
    EXPECT_TRUE(shows(cat, "eu_cat03.png"));
    ui.step(endingtest::frames(0.6));
    EXPECT_NEAR(cat->getPositionX(), fromCentre(100, 0).x, 0.01f);
    // The steps so far add up to 1.0 s, so this one ends a frame before 1.6 s. The move is done,
    // which leaves the walk as the one running action.
    ui.step(endingtest::frames(0.6) - 1);
    EXPECT_EQ(cat->getNumberOfRunningActions(), 1u) << "still walking at 1.6 s less a frame";
    ui.step();
    EXPECT_TRUE(shows(cat, "eu_cat02.png"));
    EXPECT_EQ(cat->getNumberOfRunningActions(), 0u);
}

TEST_F(CxLayerEndingTest, AFidgetOfAWholeNumberOfPassesRunsToItsEnd) {
    run(command(END_SIT_CAT_SHOW, 770, -40));
    engine::Sprite* cat = layer->m_sittingCat;
    ASSERT_NE(cat, nullptr);
    // 1.8 s of 0.18 s passes: ten of them, although 1.8f / (3 × 0.06f) falls just short of 10.
    run(command(END_SIT_CAT_FIDGET, 0, 0, 1.8f));
    // Nine passes would last 1.62 s, so an action still running shortly before 1.8 s shows that
    // the tenth pass is under way.
    ui.step(endingtest::frames(1.8) - 4);
    EXPECT_EQ(cat->getNumberOfRunningActions(), 1u);
    ui.step(4);
    EXPECT_EQ(cat->getNumberOfRunningActions(), 0u);
    // The cat ends on the picture it sits with, not on the last one of the fidget.
    EXPECT_TRUE(shows(cat, "eu_cat_sit01.png"));
}

TEST_F(CxLayerEndingTest, TheVehicleShakesWhileItMoves) {
    run(command(END_TRACK_SHOW, 1300, -140));
    engine::Sprite* track = layer->m_track;
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->getLocalZOrder(), 3);
    const engine::Vec2 start = fromCentre(1300, -140);
    EXPECT_EQ(track->getPosition(), start);
    run(command(END_TRACK_MOVE, -680, 0, 4));
    // Both limits start at the resting height and widen with each frame, so they end up as the
    // full range of the shake.
    float low = start.y;
    float high = start.y;
    for (int frame = 1; frame <= endingtest::frames(4); ++frame) {
        ui.step();
        low = std::min(low, track->getPositionY());
        high = std::max(high, track->getPositionY());
        // The move is linear: after half of the frames x has changed by 340. Checking each frame
        // also shows that the shake leaves x alone.
        EXPECT_NEAR(track->getPositionX(), start.x - 680.0f * frame / endingtest::frames(4), 0.05f);
    }
    EXPECT_NEAR(track->getPositionX(), start.x - 680, 0.01f);
    // The shake goes from the resting height to 20 above it and does not dip below.
    EXPECT_NEAR(low, start.y, 0.01f);
    EXPECT_NEAR(high, start.y + 20, 0.01f) << "the shake goes on during the move";
    ui.step(endingtest::frames(0.1) * 5);
    EXPECT_NEAR(track->getPositionX(), start.x - 680, 0.01f);
    EXPECT_NEAR(track->getPositionY(), start.y, 0.01f) << "a whole number of shakes later";

    run(command(END_TRACK_SHOW, 0, 0));
    EXPECT_EQ(layer->m_track, track) << "made once";
    // The move has ended, so the one action left is the shake; a second SHOW must not stack
    // another on top of it.
    EXPECT_EQ(track->getNumberOfRunningActions(), 1u) << "with one shake";
}

TEST_F(CxLayerEndingTest, TheSittingCatRidesAwayWithItsFaceStillMoving) {
    run(command(END_SIT_CAT_SHOW, 770, -40));
    engine::Sprite* cat = layer->m_sittingCat;
    ASSERT_NE(cat, nullptr);
    // The face is a separate child sprite, so it has an animation of its own and follows the cat
    // to a new parent.
    ASSERT_EQ(cat->getChildrenCount(), 1u);
    auto* face = static_cast<engine::Sprite*>(cat->getChildren().front());
    EXPECT_EQ(face->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_TRUE(shows(face, "eu_alien_face3.png"));
    // The vehicle has to exist before END_SIT_CAT_TO_TRACK, which makes it the cat's parent.
    run(command(END_TRACK_SHOW, 1300, -140));
    // The long hold keeps the idle running past the end of the test, so a stopped idle could come
    // only from the change of parent.
    run(command(END_SIT_CAT_IDLE, 0, 0, 999999));
    ui.step();

    // The cat must change parents without losing its running actions, which the picture changes
    // below show. The position now counts in the vehicle's own coordinates, not from the centre of
    // the screen.
    run(command(END_SIT_CAT_TO_TRACK, 290, 300));
    EXPECT_EQ(cat->getParent(), layer->m_track);
    EXPECT_EQ(cat->getPosition(), engine::Vec2(290, 300));
    EXPECT_EQ(cat->getChildren().front(), face);
    ui.step(endingtest::frames(0.4));
    EXPECT_TRUE(shows(face, "eu_alien_face4.png")) << "the face goes on";
    EXPECT_TRUE(shows(cat, "eu_cat_sit01.png"));
    // 0.95 s and one frame have passed since the idle began. The cat has reached its second
    // picture, while the face, which changes sooner, is back at its first.
    ui.step(endingtest::frames(0.55));
    EXPECT_TRUE(shows(cat, "eu_cat_sit02.png")) << "the idle goes on";
    EXPECT_TRUE(shows(face, "eu_alien_face3.png"));

    run(command(END_TRACK_HIDE));
    // The cat is now a child of the vehicle but still has to be hidden by its own command, so both
    // flags are checked.
    run(command(END_SIT_CAT_HIDE));
    EXPECT_FALSE(layer->m_track->isVisible());
    EXPECT_FALSE(cat->isVisible());
}

TEST_F(CxLayerEndingTest, TheAlienAndTheTwinkleLoopForEver) {
    run({0, END_ALIEN, 0, 18, 0, 5700, -100, nullptr, 0});
    run({0, END_TWINKLE, 0.6f, 0.1f, 0.5f, 5790, 50, nullptr, 0});
    engine::Sprite* alien = nullptr;
    engine::Sprite* star = nullptr;
    // Both sprites are on the stage and the layer is not asked for them, so they are recognised by
    // the picture they show.
    for (engine::Node* child : layer->m_stage->getChildren()) {
        auto* sprite = static_cast<engine::Sprite*>(child);
        if (shows(sprite, "eu_alien.png")) alien = sprite;
        if (shows(sprite, "eu_star4.png")) star = sprite;
    }
    ASSERT_NE(alien, nullptr);
    ASSERT_NE(star, nullptr);
    auto* face = static_cast<engine::Sprite*>(alien->getChildren().front());
    EXPECT_FLOAT_EQ(star->getScale(), 0);
    EXPECT_EQ(star->getColor(), engine::Color3B(255, 255, 128));
    ui.step(endingtest::frames(0.4));
    EXPECT_TRUE(shows(face, "eu_alien_face2.png"));
    // 0.4 s into a growth of 0.6 s the scale is 0.4 / 0.6, about 0.67.
    EXPECT_NEAR(star->getScale(), 0.4f / 0.6f, 1e-4f);
    ui.step(endingtest::frames(0.4));
    EXPECT_TRUE(shows(face, "eu_alien_face1.png"));
    // Completes the first cycle: 0.6 s to grow, 0.1 s to hold and 0.5 s to shrink make 1.2 s, of
    // which 0.8 s had passed.
    ui.step(endingtest::frames(1.2 - 0.8));
    EXPECT_NEAR(star->getScale(), 0, 1e-4f) << "scaled out";
    ui.step(endingtest::frames(0.6));
    EXPECT_NEAR(star->getScale(), 1, 1e-4f) << "and in again";
    // Keeps the alien alive after the stage lets go of it, so that its parent can still be read;
    // the release below balances this.
    alien->retain();
    // The four steps above took 1.8 s, so this one ends a frame past the alien's 18 s.
    ui.step(endingtest::frames(18 - 1.8) + 1);
    EXPECT_EQ(alien->getParent(), nullptr) << "gone after its hold";
    alien->release();
}

TEST_F(CxLayerEndingTest, AStarBurstIsOverInAboutASecond) {
    run(command(END_STAR_BURST, 80, -80));
    ASSERT_EQ(countOn<engine::ParticleSystemQuad>(layer, 5), 1);
    for (engine::Node* child : layer->getChildren()) {
        if (child->getLocalZOrder() == 5) {
            EXPECT_EQ(child->getPosition(), fromCentre(80, -80));
        }
    }
    ui.step(endingtest::frames(1.5));
    // Nothing in the test removes the burst, so its node has to take itself off the layer when it
    // is done.
    EXPECT_EQ(countOn<engine::ParticleSystemQuad>(layer, 5), 0);
    EXPECT_EQ(countOn<engine::ParticleSystemQuad>(layer, 1), 1) << "the backdrop stays";
}

}  // namespace
