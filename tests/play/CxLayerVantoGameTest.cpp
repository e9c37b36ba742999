/*
 * Runs the play layer over a real Box2D world and checks its course from creation through
 * settling, play and judging to a clear or a game over. Tests put cartons on a slab through
 * GameField, call start() and then drive touches and frames. The field records state changes,
 * alien counts, joint notices and sounds, so whole sequences can be compared. World lengths are
 * metres and layer positions are 100 times as large. Losing a normal carton ends the stage, while
 * losing the last alien only begins the judging, which ends when the normals rest or the gauge
 * runs out.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ParticleSystemQuad.h"
#include "engine/Director.h"
#include "engine/ProgressTimer.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "tests/play/GameField.h"

using engine::Vec2;
using playtest::GameField;

namespace {

using State = CxLayerVantoGame::State;

// Both the type and the z-order are compared, because the judging gauge's node also sits at 504.
int countGrabEffects(const CxLayerVantoGame* layer) {
    int n = 0;
    for (const engine::Node* child : layer->getChildren()) {
        if (dynamic_cast<const engine::ParticleSystemQuad*>(child) && child->getLocalZOrder() == 504) ++n;
    }
    return n;
}

// Fixture with one normal carton on the left and one alien on the right of the same slab. start()
// is left to the tests, so the state before it can be checked too.
class CxLayerVantoGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        top = field.addGround();
        normal = field.addNormal(-1.0f, top + 0.5f);
        alien = field.addAlien(1.0f, top + 0.5f);
    }
    // Settles the field and runs a few frames of play.
    void startPlay() {
        field.layer->start();
        field.ui.step(3);
    }
    // Drags the alien off the right edge of the slab and lets it go.
    void throwAlien() {
        // The finger starts on the body's centre and moves 20 times by (12, 6), 240 to the right
        // and 120 up in total, so the alien is lifted while it is pulled and keeps its speed on
        // release.
        Vec2 finger = GameField::screenOf(alien->m_body->GetPosition());
        field.ui.down(finger);
        // A fatal assertion in a helper leaves only the helper. The calling test goes on, and
        // there the missing throw shows up as an alien that never goes out.
        ASSERT_NE(field.layer->m_touchJoint, nullptr);
        for (int i = 0; i < 20; ++i) {
            finger += Vec2(12, 6);
            field.ui.move(finger);
        }
        field.ui.up(finger);
    }

    // gtest builds a new fixture object for each test, so the world, the layer and the recorded
    // lists start afresh.
    GameField field;
    float top = 0;
    CxCartonNormal* normal = nullptr;
    CxCartonAlien* alien = nullptr;
};

TEST_F(CxLayerVantoGameTest, BuildsItsLayersAndKeepsCartonsInOneBatch) {
    CxLayerVantoGame* layer = field.layer;
    EXPECT_EQ(layer->m_cartonBatch->getParent(), layer);
    EXPECT_EQ(layer->m_cartonBatch->getLocalZOrder(), 200);
    EXPECT_EQ(layer->m_commentLayer->getLocalZOrder(), 500);
    EXPECT_EQ(layer->m_jointLineSprite->getLocalZOrder(), 501);
    EXPECT_EQ(layer->m_touchPinSprite->getLocalZOrder(), 502);
    EXPECT_EQ(layer->m_cartonPinSprite->getLocalZOrder(), 503);
    for (const engine::Sprite* s : {layer->m_touchPinSprite, layer->m_cartonPinSprite, layer->m_jointLineSprite}) {
        EXPECT_FALSE(s->isVisible());
    }
    EXPECT_EQ(normal->getParent(), layer->m_cartonBatch);
    EXPECT_EQ(alien->getParent(), layer->m_cartonBatch);
    EXPECT_EQ(field.ground->getParent(), layer);  // barriers stay on the layer
    // The alien was added last in SetUp, so it must be at the back of the list.
    EXPECT_EQ(layer->m_spriteBodies.back(), alien);
    const size_t listed = layer->m_spriteBodies.size();
    // A null sprite body must be ignored and not stored, as the unchanged list size shows.
    layer->addSpriteBody(nullptr, 0);
    EXPECT_EQ(layer->m_spriteBodies.size(), listed);
    EXPECT_EQ(layer->m_state, State::kStateCreated);
}

TEST_F(CxLayerVantoGameTest, WhileRenderedToATextureTheNormalPassDrawsNothing) {
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    field.ui.step();
    // The vertex count of a normal frame is the reference for the texture pass.
    const size_t cartonBatch = renderer->getDrawnVertices();
    EXPECT_GT(cartonBatch, 0u);

    field.layer->m_isRenderToTexture = true;
    field.ui.step();
    EXPECT_EQ(renderer->getDrawnVertices(), 0u);
    // With the flag set only this call may draw, and it must draw as many vertices as the normal
    // pass did. With the flag cleared the roles swap and the same call adds nothing. The count is
    // read after render(), which carries out the queued drawing.
    field.layer->visitToTexture(renderer, engine::Mat4(), 0);
    renderer->render();
    EXPECT_EQ(renderer->getDrawnVertices(), cartonBatch);

    field.layer->m_isRenderToTexture = false;
    field.layer->visitToTexture(renderer, engine::Mat4(), 0);
    renderer->render();
    EXPECT_EQ(renderer->getDrawnVertices(), 0u);
}

TEST_F(CxLayerVantoGameTest, StartSettlesSilentlyAndOnlyOnce) {
    const float startY = normal->m_body->GetPosition().y;
    // All the settling happens inside this one call, so the playing state is reported and the
    // cartons are down before a frame has run.
    field.layer->start();
    EXPECT_EQ(field.states, (std::vector<int>{State::kStatePlaying}));
    // 120 settle steps: the cartons have dropped onto the slab and their sprites follow the bodies.
    EXPECT_LT(normal->m_body->GetPosition().y, startY - 0.1f);
    EXPECT_NEAR(normal->getPositionY(), normal->m_body->GetPosition().y * 100, 1e-3);
    // The carton was placed at top + 0.5 and rests with its centre near top + 0.355, a drop of
    // about 0.145 m. That is why the check above can ask for more than 0.1 m.
    EXPECT_NEAR(normal->m_body->GetPosition().y, top + 0.355f, 0.02f);
    // A second start() must neither settle again nor report another state.
    field.layer->start();
    EXPECT_EQ(field.states.size(), 1u);
    field.ui.step(10);
    EXPECT_TRUE(field.hitSounds().empty()) << "the settling landings make no sound";
}

TEST_F(CxLayerVantoGameTest, AFingerOnAnAlienGrabsItAndCountsTheGrab) {
    startPlay();
    struct Case {
        const char* what;
        Vec2 point;
    };
    // The barrier's point lies 5 cm under the slab's surface, so it hits a body that is there but
    // cannot be grabbed. These taps reach the layer below and leave no joint, count, notice or
    // sound.
    const Case passThrough[] = {
        {"normal carton", GameField::screenOf(normal->m_body->GetPosition())},
        {"static barrier", GameField::screenOf(0.0f, top - 0.05f)},
        {"empty space", GameField::screenOf(0.0f, 3.0f)},
    };
    int expectedBelow = 0;
    for (const Case& c : passThrough) {
        field.ui.tap(c.point);
        EXPECT_EQ(*field.below, ++expectedBelow) << c.what;
        EXPECT_EQ(field.layer->m_touchJoint, nullptr) << c.what;
    }
    EXPECT_EQ(field.layer->m_grabCount, 0);
    EXPECT_EQ(field.jointNotices, 0);
    EXPECT_TRUE(field.played().empty());

    const Vec2 onAlien = GameField::screenOf(alien->m_body->GetPosition());
    field.ui.down(onAlien);
    ASSERT_NE(field.layer->m_touchJoint, nullptr);
    // In a Box2D mouse joint body B is the one being dragged.
    EXPECT_EQ(field.layer->m_touchJoint->GetBodyB(), alien->m_body);
    // The count below stays the same, so the grab swallowed the touch.
    EXPECT_EQ(*field.below, expectedBelow);
    EXPECT_EQ(field.layer->m_grabCount, 1);
    EXPECT_EQ(field.played(), (std::vector<std::string>{"se_f01.mp3"}));
    EXPECT_EQ(countGrabEffects(field.layer), 1);
    EXPECT_TRUE(field.layer->m_touchPinSprite->isVisible());
    EXPECT_TRUE(field.layer->m_cartonPinSprite->isVisible());
    EXPECT_TRUE(field.layer->m_jointLineSprite->isVisible());
    EXPECT_GE(field.jointNotices, 1);

    // The number of notices while holding is left open, but letting go must add exactly one.
    const int notices = field.jointNotices;
    field.ui.up(onAlien);
    EXPECT_EQ(field.layer->m_touchJoint, nullptr);
    EXPECT_FALSE(field.layer->m_touchPinSprite->isVisible());
    EXPECT_FALSE(field.layer->m_cartonPinSprite->isVisible());
    EXPECT_FALSE(field.layer->m_jointLineSprite->isVisible());
    EXPECT_EQ(field.jointNotices, notices + 1);

    field.ui.tap(onAlien);
    EXPECT_EQ(field.layer->m_grabCount, 2);
}

TEST_F(CxLayerVantoGameTest, TouchesPassThroughUnlessPlaying) {
    const Vec2 onAlien = GameField::screenOf(alien->m_body->GetPosition());
    // Not started yet, so the touch goes through to the catch-all even though it lies on an alien.
    field.ui.tap(onAlien);
    EXPECT_EQ(*field.below, 1) << "before start";

    startPlay();
    field.ui.down(GameField::screenOf(alien->m_body->GetPosition()));
    ASSERT_NE(field.layer->m_touchJoint, nullptr);
    // Pausing with a finger still down must drop the joint and hide the pins, since the release
    // that comes later finds nothing to let go.
    field.layer->pause();
    EXPECT_EQ(field.layer->m_state, State::kStatePaused);
    EXPECT_EQ(field.layer->m_touchJoint, nullptr) << "pausing releases the carton";
    EXPECT_FALSE(field.layer->m_touchPinSprite->isVisible());
    // Ends the finger that was still down, so the next tap is a new touch.
    field.ui.up(Vec2(0, 0));

    field.ui.tap(GameField::screenOf(alien->m_body->GetPosition()));
    EXPECT_EQ(*field.below, 2) << "paused";
    EXPECT_EQ(field.layer->m_grabCount, 1);

    // Paused, the world stands still although the update keeps being called.
    const b2Vec2 before = alien->m_body->GetPosition();
    // The upward speed makes a wrongly running world visible: ten frames at 3 m/s would move the
    // body by nearly half a metre. It stays stored during the pause and lifts the alien on the
    // first frame after resume().
    alien->m_body->SetLinearVelocity(b2Vec2(0, 3));
    field.ui.step(10);
    EXPECT_EQ(alien->m_body->GetPosition(), before);
    EXPECT_FLOAT_EQ(field.layer->m_playTime, 4 / 60.0f) << "three frames and the grab's";

    field.layer->resume();
    // The second resume() finds the game already playing and must not report the state again.
    field.layer->resume();
    EXPECT_EQ(field.states, (std::vector<int>{State::kStatePlaying, State::kStatePaused, State::kStatePlaying}));
    field.ui.step();
    EXPECT_GT(alien->m_body->GetPosition().y, before.y) << "playing again";
}

TEST_F(CxLayerVantoGameTest, JointSpritesRunFromTheCartonPinToTheFinger) {
    startPlay();
    const b2Vec2 centre = alien->m_body->GetPosition();
    field.ui.down(GameField::screenOf(centre));
    CxLayerVantoGame* layer = field.layer;
    ASSERT_NE(layer->m_touchJoint, nullptr);
    // On the frame of the grab the finger is on the pin: no direction, a cord of length 0.
    for (const engine::Sprite* s : {layer->m_touchPinSprite, layer->m_cartonPinSprite, layer->m_jointLineSprite}) {
        EXPECT_TRUE(std::isfinite(s->getRotation()));
    }

    const Vec2 offsets[] = {Vec2(0, 80), Vec2(90, 0), Vec2(-70, 10), Vec2(-40, -60), Vec2(50, 120)};
    for (const Vec2& offset : offsets) {
        // The finger is placed relative to the present anchor. The anchor is read again after the
        // move, because the carton has been pulled along by then and the sprites are drawn from
        // its new place.
        const b2Vec2 anchorBefore = layer->m_touchJoint->GetAnchorB();
        field.ui.move(GameField::screenOf(anchorBefore) + offset);
        const b2Vec2 anchor = layer->m_touchJoint->GetAnchorB();
        const Vec2 pin(anchor.x * 100, anchor.y * 100);
        const float dx = layer->m_touchPos.x - pin.x;
        const float dy = layer->m_touchPos.y - pin.y;
        // With dx before dy the angle is 0 straight up and grows clockwise: a finger at (90, 0)
        // from the pin gives 90 degrees, one at (-70, 10) about -82.
        const float expected = std::atan2(dx, dy) * 180 / static_cast<float>(M_PI);
        EXPECT_NEAR(layer->m_cartonPinSprite->getPositionX(), pin.x, 1e-3);
        EXPECT_NEAR(layer->m_cartonPinSprite->getPositionY(), pin.y, 1e-3);
        EXPECT_EQ(layer->m_jointLineSprite->getPosition(), layer->m_cartonPinSprite->getPosition());
        EXPECT_EQ(layer->m_jointLineSprite->getAnchorPoint(), Vec2(0.5f, 0));
        EXPECT_EQ(layer->m_touchPinSprite->getPosition(), layer->m_touchPos);
        EXPECT_NEAR(layer->m_cartonPinSprite->getRotation(), expected, 0.05f) << offset.x << "," << offset.y;
        EXPECT_NEAR(layer->m_jointLineSprite->getRotation(), expected, 0.05f);
        // The pin at the finger is turned by half a circle, so the two pins face each other along
        // the cord.
        EXPECT_NEAR(layer->m_touchPinSprite->getRotation(), expected + 180, 0.05f);
        // The cord is stretched along its length only. Scale 1 spans 64 units, so a finger 96
        // units away gives 1.5; the anchor at the bottom centre keeps its lower end on the carton
        // pin.
        EXPECT_NEAR(layer->m_jointLineSprite->getScaleY(), std::hypot(dx, dy) / 64, 1e-3);
    }
}

TEST_F(CxLayerVantoGameTest, ThrowingTheLastAlienOffJudgesAndClearsOnceTheNormalsRest) {
    startPlay();
    EXPECT_EQ(field.alienCounts, (std::vector<int>{1}));
    throwAlien();
    // The limit of 400 frames keeps a failed throw from looping forever; the assertion below then
    // reports how many frames ran.
    const int frames = field.stepUntil([&] { return alien->m_state == CxCarton::kStateOut; }, 400);
    ASSERT_EQ(alien->m_state, CxCarton::kStateOut) << "after " << frames << " frames";
    // A carton that is out has lost its body, so code that walks over the listed cartons must
    // check m_body before using it.
    EXPECT_EQ(alien->m_body, nullptr);
    EXPECT_FALSE(alien->isVisible());
    EXPECT_EQ(field.alienCounts, (std::vector<int>{1, 0}));
    EXPECT_EQ(field.layer->m_grabCount, 1);
    // The body left the world; the carton stays listed and in the batch.
    for (b2Body* b = field.layer->m_world->GetBodyList(); b; b = b->GetNext()) {
        EXPECT_NE(CxSpriteBody::fromBody(b), alien);
    }
    EXPECT_EQ(alien->getParent(), field.layer->m_cartonBatch);

    // The normal carton rests, so the judging ends at its first look.
    const int judging = field.stepUntil([&] { return field.layer->m_state == State::kStateGameClear; }, 400);
    // Resting normals end the judging early. Waiting for the gauge would take about 342 frames, so
    // fewer than 60 shows that the rest decided.
    EXPECT_LT(judging, 60);
    EXPECT_EQ(field.states, (std::vector<int>{State::kStatePlaying, State::kStateJudging, State::kStateGameClear}));
    EXPECT_EQ(field.layer->m_judgeNode, nullptr);

    // After the clear the world stands still.
    normal->m_body->SetTransform(b2Vec2(0, 2), 0);
    normal->m_body->SetLinearVelocity(b2Vec2(1, 1));
    field.ui.step(30);
    EXPECT_EQ(normal->m_body->GetPosition(), b2Vec2(0, 2));
    EXPECT_EQ(field.states.back(), State::kStateGameClear);
}

TEST_F(CxLayerVantoGameTest, AHeldAlienBelowTheKillLineStaysInPlayUntilReleased) {
    startPlay();
    Vec2 finger = GameField::screenOf(alien->m_body->GetPosition());
    field.ui.down(finger);
    // The way goes out to the side first and then straight down, which keeps the slab from
    // stopping the alien. The 20 moves to each point give the carton time to follow the finger.
    const Vec2 path[] = {GameField::screenOf(3.5f, 0.0f), GameField::screenOf(3.5f, -4.0f),
                         GameField::screenOf(3.5f, -8.5f)};
    for (const Vec2& p : path) {
        for (int i = 0; i < 20; ++i) field.ui.move(p);
    }
    // Makes sure the alien really is under the line and still has its body; without this the
    // checks below would prove nothing.
    ASSERT_NE(alien->m_body, nullptr);
    ASSERT_LT(alien->m_body->GetPosition().y, GameField::kKillY);
    field.ui.step(10);
    EXPECT_EQ(alien->m_state, CxCarton::kStateInPlay);
    EXPECT_EQ(field.layer->m_state, State::kStatePlaying);

    // Letting go removes the protection: the alien counts as out by the time up() returns.
    field.ui.up(GameField::screenOf(3.5f, -8.5f));
    EXPECT_EQ(alien->m_state, CxCarton::kStateOut);
}

TEST(CxLayerVantoGameKillLine, ACartonLeavesTheFieldJustBelowTheLineAndNotJustAboveIt) {
    struct Case {
        const char* side;
        float belowLine;  // metres below the kill line, 2 m under the bottom of the window
        bool out;
    };
    // A negative distance lies above the line: -0.02 puts the carton at the kill line plus 2 cm,
    // where it stays in play.
    const Case cases[] = {{"just above", -0.02f, false}, {"just below", 0.02f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        GameField field;
        const float top = field.addGround();
        // This alien stays on the slab, so the stage cannot go over to judging and only the normal
        // carton decides the result.
        field.addAlien(-1.0f, top + 0.4f);
        CxCartonNormal* normal = field.addNormal(1.0f, top + 0.4f);
        field.layer->start();
        field.ui.step();
        ASSERT_EQ(field.layer->m_state, State::kStatePlaying);
        ASSERT_EQ(normal->m_state, CxCarton::kStateInPlay);
        EXPECT_FLOAT_EQ(field.layer->getKillLineY(), GameField::kKillY);  // what the stage checker reads

        // Off the slab's edge, at rest, for one frame: it falls far less than a millimetre.
        normal->m_body->SetTransform(b2Vec2(4.5f, GameField::kKillY - c.belowLine), 0);
        normal->m_body->SetLinearVelocity(b2Vec2(0, 0));
        field.ui.step();
        EXPECT_EQ(normal->m_state == CxCarton::kStateOut, c.out);
        EXPECT_EQ(normal->m_body == nullptr, c.out);
        // The carton's loss and the end of the stage belong to the same frame, with no judging in
        // between.
        EXPECT_EQ(field.layer->m_state, c.out ? State::kStateGameOver : State::kStatePlaying);
    }
}

// A field whose only alien has no ground below it and falls off while the stage settles, and whose
// normal carton never comes to rest.
class CxLayerVantoGameJudgingTest : public ::testing::Test {
protected:
    void SetUp() override {
        top = field.addGround();
        normal = field.addNormal(1.8f, top + 0.4f);
        // A body that may not sleep stays awake, so the judging cannot end early through rest and
        // has to run its full time.
        normal->m_body->SetSleepingAllowed(false);
        // Placed past the slab's edge, where nothing holds it.
        alien = field.addAlien(4.5f, 0.0f);
        field.layer->start();
        // The settling already lost the alien, but the change to judging takes this first frame of
        // play.
        field.ui.step();
    }

    GameField field;
    float top = 0;
    CxCartonNormal* normal = nullptr;
    CxCartonAlien* alien = nullptr;
};

TEST_F(CxLayerVantoGameJudgingTest, TheGaugeClearsTheStage5_7SecondsAfterJudgingBegan) {
    // The alien fell during the settling: judged on the first playing frame.
    EXPECT_EQ(alien->m_state, CxCarton::kStateOut);
    ASSERT_EQ(field.layer->m_state, State::kStateJudging);
    engine::Node* judge = field.layer->m_judgeNode;
    ASSERT_NE(judge, nullptr);
    EXPECT_EQ(judge->getParent(), field.layer);
    EXPECT_EQ(judge->getLocalZOrder(), 504);
    EXPECT_EQ(judge->getPosition(), Vec2(0, 100));
    EXPECT_FALSE(judge->isVisible());
    engine::ProgressTimer* timer = nullptr;
    for (engine::Node* child : judge->getChildren()) {
        if (auto* t = dynamic_cast<engine::ProgressTimer*>(child)) timer = t;
    }
    ASSERT_NE(timer, nullptr);
    // The timer draws with this sprite, which also hangs on the judge node but stays hidden there
    // itself. Its colour can still be read to follow the gauge from red through yellow to green.
    engine::Sprite* tint = timer->getSprite();
    EXPECT_EQ(tint->getParent(), judge);
    EXPECT_FALSE(tint->isVisible());
    EXPECT_EQ(tint->getColor(), engine::Color3B(200, 0, 0));

    // The gauge appears only now and still stands at 0, so its filling begins at about 0.5 s and
    // not when the judging starts.
    field.ui.step(30);  // 0.5 s
    EXPECT_TRUE(judge->isVisible());
    EXPECT_NEAR(timer->getPercentage(), 0, 1e-3);
    field.layer->pause();  // does nothing while judging
    EXPECT_EQ(field.layer->m_state, State::kStateJudging);
    // 180 frames in total. Half of the gauge is filled 2.5 s after it began, and the timer has
    // turned 90 degrees from its first 45.
    field.ui.step(150);  // 3.0 s
    EXPECT_NEAR(timer->getPercentage(), 50, 0.5f);
    EXPECT_NEAR(timer->getRotation(), 45 + 90, 1.0f);
    EXPECT_EQ(tint->getColor(), engine::Color3B(200, 200, 0));
    field.ui.step(160);  // 5.67 s
    EXPECT_EQ(field.layer->m_state, State::kStateJudging);
    // The carton is still awake with the gauge full, so the clear that follows comes from the
    // elapsed time and not from the carton resting.
    EXPECT_TRUE(normal->m_body->IsAwake());
    EXPECT_EQ(tint->getColor(), engine::Color3B(0, 255, 40));
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
    // 343 frames in total, or 5.72 s, just past the 5.7 s at which the stage clears and the judge
    // node is dropped.
    field.ui.step(3);  // 5.72 s
    EXPECT_EQ(field.layer->m_state, State::kStateGameClear);
    EXPECT_EQ(field.layer->m_judgeNode, nullptr);
    EXPECT_EQ(field.states, (std::vector<int>{State::kStatePlaying, State::kStateJudging, State::kStateGameClear}));
}

TEST(CxLayerVantoGameOutcome, ANormalCartonOffTheFieldLosesTheStageAlsoDuringJudging) {
    struct Case {
        const char* what;
        bool judging;
        int framesBeforePush;
    };
    const Case cases[] = {
        {"playing", false, 3},
        {"judging, gauge nearly full", true, 240},
    };
    for (const Case& c : cases) {
        GameField field;
        const float top = field.addGround();
        CxCartonNormal* normal = field.addNormal(1.8f, top + 0.4f);
        // Without this the carton would come to rest and the judging case would be cleared long
        // before the push.
        normal->m_body->SetSleepingAllowed(false);
        // In the judging case the alien stands beside the slab and is lost while settling; in the
        // playing case it stays on the slab and keeps the stage in play.
        field.addAlien(c.judging ? 4.5f : -1.5f, c.judging ? 0.0f : top + 0.4f);
        field.layer->start();
        // 240 frames are 4 s, so the gauge is past its half and about 100 frames remain before it
        // would clear the stage. The carton has to be lost within that time.
        field.ui.step(c.framesBeforePush);
        ASSERT_EQ(field.layer->m_state, c.judging ? State::kStateJudging : State::kStatePlaying) << c.what;

        normal->m_body->SetLinearVelocity(b2Vec2(12, 0));  // a shove off the right edge
        // Waits for either ending, so a wrong clear stops the loop too and is caught by the state
        // check below.
        field.stepUntil([&] { return field.layer->m_state != State::kStatePlaying &&
                                     field.layer->m_state != State::kStateJudging; }, 200);
        EXPECT_EQ(field.layer->m_state, State::kStateGameOver) << c.what;
        EXPECT_EQ(normal->m_state, CxCarton::kStateOut) << c.what;
        EXPECT_EQ(normal->m_body, nullptr) << c.what;
        EXPECT_EQ(field.layer->m_judgeNode, nullptr) << c.what;
        EXPECT_EQ(field.states.back(), State::kStateGameOver) << c.what;

        // Game over: the world goes on at one fifth of real time; a second of frames is 0.2 s.
        CxCartonAlien* probe = field.addAlien(-1.5f, 4.0f);
        field.ui.step(60);
        // 60 frames at one fifth give 0.2 s, and 9.8 * 0.2 is a speed of 1.96 m/s downwards; at
        // full speed it would be 9.8.
        EXPECT_NEAR(probe->m_body->GetLinearVelocity().y, -9.8f * 0.2f, 1e-3) << c.what;
        // The sprites must keep following their bodies during the slow motion.
        EXPECT_NEAR(probe->getPositionY(), probe->m_body->GetPosition().y * 100, 1e-3) << c.what;
        field.ui.tap(GameField::screenOf(probe->m_body->GetPosition()));
        EXPECT_EQ(field.layer->m_grabCount, 0) << c.what << ": no grabbing after the end";
    }
}

}  // namespace
