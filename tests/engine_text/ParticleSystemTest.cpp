/*
 * Steps particle systems in fixed 1/60 s updates and checks how many particles are alive, where
 * they are and which quads they draw. The burst() helper turns a total and a duration into an
 * emission rate, and tests then call update() by hand, so checks can be tied to exact frames
 * without a running scene. Tests about entering a scene or automatic removal attach the node with
 * runScene() and let the host step the frames instead. Drawing tests read back the quads kept by
 * the recording backend. The parameterized suites carry their expected results in small case
 * structs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "TextTestHost.h"
#include "engine/Director.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Random.h"
#include "engine/Scene.h"

namespace {

using engine::ParticleSystemQuad;
using engine::Vec2;

// Worked numbers in these tests rest on this frame length: 30 updates make 0.5 s.
constexpr float kDt = 1.0f / 60;

class Particles : public texttest::TextTest {
protected:
    // A running scene holding `node`.
    engine::Scene* runScene(engine::Node* node) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(node);
        engine::Director::getInstance()->runWithScene(scene);
        // This frame counts towards a system's age: a test that calls runScene() and then step(5)
        // has run six frames, not five.
        m_host.step(1);
        return scene;
    }
};

// A burst as the helpers build it: total / duration per second.
ParticleSystemQuad* burst(int total, float duration, float life = 0.5f) {
    ParticleSystemQuad* p = ParticleSystemQuad::createWithTotalParticles(total);
    p->setDuration(duration);
    // For example, 6 particles in 0.01 s give a rate of 600 per second. The division means
    // duration must not be zero, and DURATION_INFINITY has no meaning here either; endless systems
    // set their rate directly.
    p->setEmissionRate(static_cast<float>(total) / duration);
    p->setLife(life);
    return p;
}

TEST_F(Particles, UnsetPropertiesHaveTheirDefaults) {
    ParticleSystemQuad* p = ParticleSystemQuad::createWithTotalParticles(10);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getTotalParticles(), 10);
    EXPECT_EQ(p->getEmitterMode(), ParticleSystemQuad::Mode::Gravity);
    EXPECT_FALSE(p->isBlendAdditive());
    EXPECT_FALSE(p->isAutoRemoveOnFinish());
    EXPECT_TRUE(p->isActive());
    EXPECT_EQ(p->getTexture(), nullptr);
    EXPECT_EQ(p->getDuration(), ParticleSystemQuad::DURATION_INFINITY);
    const std::vector<float> zeros = {
        p->getEmissionRate(), p->getLife(), p->getLifeVar(), p->getAngle(), p->getAngleVar(), p->getSpeed(),
        p->getSpeedVar(), p->getRadialAccel(), p->getRadialAccelVar(), p->getTangentialAccel(),
        p->getTangentialAccelVar(), p->getStartRadius(), p->getStartRadiusVar(), p->getEndRadius(),
        p->getEndRadiusVar(), p->getRotatePerSecond(), p->getRotatePerSecondVar(), p->getStartSpin(),
        p->getStartSpinVar(), p->getEndSpin(), p->getEndSpinVar(), p->getStartSize(), p->getStartSizeVar(),
        p->getEndSize(), p->getEndSizeVar(), p->getGravity().x, p->getGravity().y, p->getPosVar().x,
        p->getPosVar().y, p->getStartColor().a, p->getStartColorVar().r, p->getEndColor().a,
        p->getEndColorVar().g};
    // The index printed on failure is the position in the list above, so "value 3" is getAngle().
    // Keep that in mind when inserting a getter in the middle.
    for (size_t i = 0; i < zeros.size(); ++i) EXPECT_EQ(zeros[i], 0) << "value " << i;

    // Rate 0 emits nothing, however long it runs.
    for (int i = 0; i < 100; ++i) p->update(kDt);
    EXPECT_EQ(p->getParticleCount(), 0u);
    // A negative total is refused at creation with null, unlike a rate of 0, which gives a working
    // system that stays empty.
    EXPECT_EQ(ParticleSystemQuad::createWithTotalParticles(-1), nullptr);
}

TEST_F(Particles, AShortBurstEmitsEverythingInOneStep) {
    // At 600 per second, one 1/60 s step would be due 10 particles. The count must stop at the
    // total of 6, and since the step also outlasts the 0.01 s duration, the system is inactive
    // straight after it.
    ParticleSystemQuad* p = burst(6, 0.01f);
    p->update(kDt);
    EXPECT_EQ(p->getParticleCount(), 6u);
    EXPECT_FALSE(p->isActive());
}

struct BurstCase {
    int total;
    float duration;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as BurstCase; without it a failing case prints as raw bytes.
void PrintTo(const BurstCase& c, std::ostream* os) { *os << c.total << " particles in " << c.duration << " s"; }

class ParticleBurst : public Particles, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(ParticleBurst, EmitsItsTotalWithinItsDurationPlusOneFrame) {
    const BurstCase& c = GetParam();
    // A life of 10 s outlasts the longest run here, about half a second, so the particle count
    // equals the number emitted and no death can hide a missing one.
    ParticleSystemQuad* p = burst(c.total, c.duration, 10);
    // A duration of 0.5 s spans 30 frames, giving 31 with the extra one; 0.01 s is rounded up to
    // one frame, giving 2.
    const int frames = static_cast<int>(std::ceil(c.duration / kDt)) + 1;
    // Spread over the duration when it spans several frames...
    for (int i = 0; i < frames / 2; ++i) p->update(kDt);
    // With only two frames, the first half is a single step that already covers the whole 0.01 s
    // burst, so there is no partial state to check.
    if (frames > 2) {
        EXPECT_LT(p->getParticleCount(), static_cast<size_t>(c.total));
    }
    // ...and complete one frame past it at the latest.
    for (int i = frames / 2; i < frames; ++i) p->update(kDt);
    EXPECT_EQ(p->getParticleCount(), static_cast<size_t>(c.total));
    EXPECT_FALSE(p->isActive());
}

INSTANTIATE_TEST_SUITE_P(Bursts, ParticleBurst,
                         ::testing::Values(BurstCase{6, 0.01f}, BurstCase{10, 0.05f}, BurstCase{100, 0.15f},
                                           BurstCase{140, 0.15f}, BurstCase{70, 0.5f}, BurstCase{40, 0.5f},
                                           // Rates whose float rounding leaves the last particle short.
                                           BurstCase{7, 0.3f}, BurstCase{60, 0.3f}),
                         [](const ::testing::TestParamInfo<BurstCase>& info) {
                             // Test names must be unique and may not contain a decimal point, so
                             // the duration is given in whole milliseconds: 70 in 0.5 s becomes
                             // "70In500ms". Rounding keeps a product just below a whole number
                             // from losing a millisecond.
                             return std::to_string(info.param.total) + "In" +
                                    std::to_string(static_cast<int>(std::lround(info.param.duration * 1000))) + "ms";
                         });

TEST_F(Particles, AnEndlessSystemNeverStops) {
    ParticleSystemQuad* p = ParticleSystemQuad::createWithTotalParticles(50);
    p->setEmissionRate(50);
    p->setLife(0.1f);
    // One minute of frames. At 50 per second and a life of 0.1 s about 5 particles live at a time,
    // well under the capacity of 50, so dead ones must keep making way for new ones for the count
    // to stay above zero.
    for (int i = 0; i < 60 * 60; ++i) p->update(kDt);
    EXPECT_TRUE(p->isActive());
    EXPECT_GT(p->getParticleCount(), 0u);
}

TEST_F(Particles, ParticlesDieWhenTheirAgeReachesTheirLife) {
    ParticleSystemQuad* p = burst(5, 0.01f, 0.5f);
    p->update(kDt);
    ASSERT_EQ(p->getParticleCount(), 5u);
    // The emitting update already ages the particles, so this makes 29 updates, or about 0.483 s
    // of a 0.5 s life: all five are still alive.
    for (int i = 0; i < 28; ++i) p->update(kDt);
    EXPECT_EQ(p->getParticleCount(), 5u);
    // Two updates take the age to 31 frames, about 0.517 s. The count is not checked at frame 30,
    // where the age lies right at the limit and float rounding could decide either way.
    p->update(kDt);
    p->update(kDt);
    EXPECT_EQ(p->getParticleCount(), 0u);

    // A life of zero or less dies at its first update.
    ParticleSystemQuad* q = burst(5, 0.01f, 0);
    q->setLifeVar(0);
    q->update(kDt);
    EXPECT_EQ(q->getParticleCount(), 0u);
}

struct EndValueCase {
    float end;
    float expected;  // after half the life, starting at 20
};

void PrintTo(const EndValueCase& c, std::ostream* os) { *os << "end " << c.end << ", expected " << c.expected; }

class ParticleEndValue : public Particles, public ::testing::WithParamInterface<EndValueCase> {};

TEST_P(ParticleEndValue, SizeAndRadiusGoLinearlyToTheEndOrKeepTheStartForMinusOne) {
    const EndValueCase& c = GetParam();
    // The same end value is given to a size in the default gravity mode and to a radius in radius
    // mode, because -1 has the same special meaning for both.
    ParticleSystemQuad* sized = burst(1, 0.01f, 1);
    sized->setStartSize(20);
    sized->setEndSize(c.end);
    ParticleSystemQuad* circling = burst(1, 0.01f, 1);
    circling->setEmitterMode(ParticleSystemQuad::Mode::Radius);
    circling->setStartRadius(20);
    circling->setEndRadius(c.end);
    // Half of the 1 s life. With an end of 60 the value is 20 + (60 - 20) * 0.5 = 40. Taken
    // literally, an end of -1 would give 9.5, so an expected 20 shows that it is treated as "keep
    // the start".
    for (int i = 0; i < 30; ++i) {
        sized->update(kDt);
        circling->update(kDt);
    }
    ASSERT_EQ(sized->getParticleCount(), 1u);
    ASSERT_EQ(circling->getParticleCount(), 1u);
    EXPECT_NEAR(sized->getParticles()[0].size, c.expected, 1e-3);
    EXPECT_NEAR(circling->getParticles()[0].offset.length(), c.expected, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Ends, ParticleEndValue,
                         ::testing::Values(EndValueCase{-1, 20}, EndValueCase{0, 10}, EndValueCase{60, 40}));

TEST_F(Particles, GravityModeAtAngle90MovesUpAndGravityPulls) {
    ParticleSystemQuad* p = burst(1, 0.01f, 2);
    p->setAngle(90);
    p->setSpeed(100);
    p->setPosition(50, 60);
    for (int i = 0; i < 30; ++i) p->update(kDt);
    ASSERT_EQ(p->getParticleCount(), 1u);
    // The particle has covered 100 units a second for 0.5 s, including the frame that emitted it,
    // so it is 50 units above the emitter at y = 110.
    Vec2 at = p->getParticles()[0].worldPosition();
    EXPECT_NEAR(at.x, 50, 1e-3);
    EXPECT_NEAR(at.y, 60 + 100 * 30 * kDt, 1e-2);

    ParticleSystemQuad* falling = burst(1, 0.01f, 2);
    falling->setGravity(Vec2(-60, 0));
    for (int i = 0; i < 30; ++i) falling->update(kDt);
    ASSERT_EQ(falling->getParticleCount(), 1u);
    // Speed is zero by default, so gravity alone moves this one: half of 60 * 0.5 * 0.5 is 7.5
    // units to the left. The loose bound of -5 leaves room for the way the motion is summed frame
    // by frame.
    EXPECT_LT(falling->getParticles()[0].worldPosition().x, -5);
    EXPECT_NEAR(falling->getParticles()[0].worldPosition().y, 0, 1e-3);
}

struct RadiusCase {
    float angle;
    float rotatePerSecond;
    Vec2 expected;  // after 30 frames (0.5 s), centre (300, 400), radius 100
};

void PrintTo(const RadiusCase& c, std::ostream* os) {
    *os << "angle " << c.angle << ", " << c.rotatePerSecond << " degrees a second";
}

class ParticleRadius : public Particles, public ::testing::WithParamInterface<RadiusCase> {};

TEST_P(ParticleRadius, PlacesParticlesAtCentreMinusRadiusTimesDirection) {
    const RadiusCase& c = GetParam();
    ParticleSystemQuad* p = burst(1, 0.01f, 2);
    p->setEmitterMode(ParticleSystemQuad::Mode::Radius);
    p->setPosition(300, 400);
    p->setStartRadius(100);
    // Keeps the radius at 100 throughout; the default end radius of 0 would pull the particle
    // inwards while it turns.
    p->setEndRadius(ParticleSystemQuad::START_RADIUS_EQUAL_TO_END_RADIUS);
    p->setAngle(c.angle);
    p->setRotatePerSecond(c.rotatePerSecond);
    for (int i = 0; i < 30; ++i) p->update(kDt);
    ASSERT_EQ(p->getParticleCount(), 1u);
    const Vec2 at = p->getParticles()[0].worldPosition();
    EXPECT_NEAR(at.x, c.expected.x, 1e-2);
    EXPECT_NEAR(at.y, c.expected.y, 1e-2);
}

// The position is centre - radius * (cos, sin): angle 0 gives (300 - 100, 400), and 90 gives (300,
// 400 - 100). The particle thus sits opposite the direction its angle names.
INSTANTIATE_TEST_SUITE_P(Angles, ParticleRadius,
                         ::testing::Values(RadiusCase{0, 0, Vec2(200, 400)}, RadiusCase{90, 0, Vec2(300, 300)},
                                           RadiusCase{-90, 0, Vec2(300, 500)},
                                           // 0° turning at 180°/s has reached 90° after 0.5 s.
                                           RadiusCase{0, 180, Vec2(300, 300)}));

TEST_F(Particles, VariancesSpreadValuesAroundTheBase) {
    ParticleSystemQuad* p = burst(200, 0.01f, 1);
    p->setStartSize(10);
    p->setStartSizeVar(4);
    // Holds the size at its emitted value, so the update below cannot shift it out of the 6 to 14
    // range, which is 10 plus or minus 4.
    p->setEndSize(ParticleSystemQuad::START_SIZE_EQUAL_TO_END_SIZE);
    p->setStartColor(engine::Color4F(0.5f, 0.5f, 0.5f, 1));
    // With a base alpha of 1 and a variance of 1, the unclamped alpha could reach 2, which is what
    // makes the upper check below meaningful.
    p->setStartColorVar(engine::Color4F(0, 0, 0, 1));
    p->update(kDt);
    ASSERT_EQ(p->getParticleCount(), 200u);
    float low = 100;
    float high = 0;
    for (const ParticleSystemQuad::Particle& particle : p->getParticles()) {
        EXPECT_GE(particle.size, 6);
        EXPECT_LE(particle.size, 14);
        low = std::min(low, particle.size);
        high = std::max(high, particle.size);
        EXPECT_GE(particle.color.a, 0);  // clamped into 0..1 at emission
        EXPECT_LE(particle.color.a, 1);
    }
    // The range check alone would pass if every particle had size 10. These two also ask for
    // values in the lowest and the highest quarter of the range, which 200 particles are
    // practically certain to reach.
    EXPECT_LT(low, 8);
    EXPECT_GT(high, 12);
}

TEST_F(Particles, ManualUpdatesSimulateBeforeTheSystemEnters) {
    ParticleSystemQuad* p = ParticleSystemQuad::createWithTotalParticles(100);
    p->setEmissionRate(5);
    p->setLife(20);
    p->setAngle(90);
    p->setSpeed(10);
    // A rate of 5 per second gives one particle per 0.2 s update. The 70 updates cover 14 s, less
    // than the life of 20 s, so all 70 are alive and the capacity of 100 is not reached.
    for (int i = 0; i < 70; ++i) p->update(0.2f);  // the backdrop's pre-warm
    EXPECT_FALSE(p->isRunning());
    EXPECT_EQ(p->getParticleCount(), 70u);
    const size_t before = p->getParticleCount();

    runScene(p);
    EXPECT_TRUE(p->isRunning());
    // No manual updates from here on: the growing count shows that the running scene updates the
    // system itself and continues from the simulated state.
    m_host.step(30);
    EXPECT_GT(p->getParticleCount(), before);
}

TEST_F(Particles, ParticlesKeepTheirWorldPositionWhenTheEmitterMoves) {
    ParticleSystemQuad* p = burst(1, 0.01f, 2);
    p->setPosition(100, 100);
    // This update emits the particle while the emitter is at (100, 100). It has no speed or
    // gravity, so the second update, after the move, must leave it exactly there.
    p->update(kDt);
    p->setPosition(400, 400);
    p->update(kDt);
    ASSERT_EQ(p->getParticleCount(), 1u);
    EXPECT_EQ(p->getParticles()[0].worldPosition(), Vec2(100, 100));
}

TEST_F(Particles, AutoRemoveTakesAFinishedSystemOffItsParent) {
    engine::Node* holder = engine::Node::create();
    ParticleSystemQuad* removed = burst(6, 0.01f, 0.2f);
    removed->setAutoRemoveOnFinish(true);
    ParticleSystemQuad* kept = burst(6, 0.01f, 0.2f);
    holder->addChild(removed);
    holder->addChild(kept);
    runScene(holder);
    // Emission is over after the first frame, but the particles live for 0.2 s. Both systems are
    // still attached, so finishing means that the last particle has died, not that emission has
    // ended.
    m_host.step(5);
    EXPECT_EQ(holder->getChildrenCount(), 2u);
    m_host.step(20);
    // An assertion, because the next line indexes the child list. The check goes through the
    // holder and does not touch `removed`, which may no longer exist.
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    EXPECT_EQ(holder->getChildren()[0], kept);
    EXPECT_EQ(kept->getParticleCount(), 0u);
}

TEST_F(Particles, DrawsFromTheEngineGeneratorAndLeavesTheCLibrarysAlone) {
    // Sets several variances at once, so that emission has many random values to draw.
    auto emitWithVariance = [] {
        ParticleSystemQuad* p = burst(50, 0.01f, 1);
        p->setLifeVar(0.5f);
        p->setSpeed(100);
        p->setSpeedVar(50);
        p->setAngleVar(180);
        p->setPosVar(Vec2(10, 10));
        p->setStartSizeVar(3);
        for (int i = 0; i < 10; ++i) p->update(kDt);
    };
    // Records what the C generator yields for this seed with no particles involved; the second run
    // must match it number for number.
    srand48(42);
    std::vector<long> plain;
    for (int i = 0; i < 5; ++i) plain.push_back(lrand48());

    srand48(42);
    engine::seedRandom(7);
    const float firstEngineValue = engine::random01();
    // Reading the first value advanced the engine generator, so it is seeded again and emission
    // starts from that same value.
    engine::seedRandom(7);
    emitWithVariance();
    std::vector<long> withParticles;
    for (int i = 0; i < 5; ++i) withParticles.push_back(lrand48());
    EXPECT_EQ(withParticles, plain);
    // If emission had drawn nothing from the engine generator, this call would return the first
    // value after the seed again.
    EXPECT_NE(engine::random01(), firstEngineValue);
}

TEST_F(Particles, DrawsOneSizedRotatedQuadPerParticle) {
    ParticleSystemQuad* p = burst(1, 0.01f, 2);
    p->setStartSize(10);
    p->setEndSize(ParticleSystemQuad::START_SIZE_EQUAL_TO_END_SIZE);
    p->setStartSpin(90);
    // Start and end are equal for size, spin and colour, so the one update needed to emit the
    // particle does not change what is drawn.
    p->setEndSpin(90);
    p->setStartColor(engine::Color4F(1, 0, 0, 0.5f));
    p->setEndColor(engine::Color4F(1, 0, 0, 0.5f));
    p->setBlendAdditive(true);
    p->setPosition(50, 50);
    p->update(kDt);
    auto quads = drawQuads(p);
    ASSERT_EQ(quads.size(), 1u);
    ASSERT_EQ(backend()->draws().size(), 1u);
    EXPECT_EQ(backend()->draws()[0]->blend, engine::BlendFunc::ADDITIVE);
    // Turned 90° clockwise: the top-left corner goes to the top-right.
    EXPECT_NEAR(quads[0].tl.vertices.x, 55, 1e-4);
    EXPECT_NEAR(quads[0].tl.vertices.y, 55, 1e-4);
    EXPECT_NEAR(quads[0].br.vertices.x, 45, 1e-4);
    EXPECT_NEAR(quads[0].br.vertices.y, 45, 1e-4);
    // Half opacity is 127.5 of 255 and rounds up to 128. The red stays at 255, not multiplied by
    // the alpha.
    EXPECT_EQ(quads[0].tl.colors, engine::Color4B(255, 0, 0, 128));

    p->setBlendAdditive(false);
    drawQuads(p);
    EXPECT_EQ(backend()->draws()[0]->blend, engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

// The backdrop's case: an unturned particle of a system that only moved, visited in world space, has
// its corners exactly half its size from its centre, along the axes.
TEST_F(Particles, AnUnturnedParticleDrawnInPlaceHasItsCornersExactlyHalfItsSizeFromItsCentre) {
    ParticleSystemQuad* p = burst(1, 0.01f, 2);
    p->setStartSize(10);
    p->setEndSize(ParticleSystemQuad::START_SIZE_EQUAL_TO_END_SIZE);
    p->setPosition(50.25f, 70.5f);
    p->update(kDt);
    const auto quads = drawQuads(p);
    ASSERT_EQ(quads.size(), 1u);
    const engine::V3F_C4B_T2F_Quad& q = quads[0];
    // The corner members refer into `quads`, which has to outlive this table.
    const struct {
        const char* name;
        const engine::V3F_C4B_T2F& corner;
        float x, y;
    } corners[] = {{"tl", q.tl, 45.25f, 75.5f}, {"bl", q.bl, 45.25f, 65.5f}, {"tr", q.tr, 55.25f, 75.5f},
                   {"br", q.br, 55.25f, 65.5f}};
    for (const auto& c : corners) {
        // Exact comparison works because 50.25, 70.5 and the half size of 5 are all exact in
        // binary floating point.
        EXPECT_EQ(c.corner.vertices.x, c.x) << c.name;
        EXPECT_EQ(c.corner.vertices.y, c.y) << c.name;
        EXPECT_EQ(c.corner.vertices.z, 0) << c.name;
    }
}

// Drawn as before the quads were built in world space: centred where the particle was emitted,
// sized and turned with the node's parents, and shifted with the whole scene when it is visited
// through a transform of its own (as a transition draws a scene).
TEST_F(Particles, QuadsFollowTheParentsScaleTurnAndTheSceneButNotTheParentsLaterMoves) {
    struct Case {
        const char* name;
        bool shifted;
        float parentRotation;
        Vec2 centre;     // of the quad, world
        Vec2 topLeft;    // its top-left corner, world
    };
    // Emitted with the parent at (100, 0), scale 2, the system at (10, 10) in it; the quad is 10 node
    // units wide, 20 world units. The shifted scene is visited 50 units up.
    const Case cases[] = {
        {"scaled parent", false, 0, {120, 20}, {110, 30}},
        {"turned parent", false, 90, {120, -20}, {130, 30 - 40}},
        {"scene visited shifted", true, 0, {120, 70}, {110, 80}},
    };
    for (const Case& c : cases) {
        engine::Node* root = engine::Node::create();
        engine::Node* parent = engine::Node::create();
        parent->setPosition(100, 0);
        parent->setScale(2);
        // A positive rotation turns clockwise: the system's scaled offset (20, 20) becomes (20,
        // -20), so the turned case is centred at (120, -20).
        parent->setRotation(c.parentRotation);
        root->addChild(parent);
        ParticleSystemQuad* p = burst(1, 0.01f, 2);
        p->setStartSize(10);
        p->setEndSize(ParticleSystemQuad::START_SIZE_EQUAL_TO_END_SIZE);
        p->setPosition(10, 10);
        parent->addChild(p);
        // Emits while the parent is still at (100, 0). The system must be attached by now, as the
        // particle takes its world position from the parent chain.
        p->update(kDt);
        ASSERT_EQ(p->getParticleCount(), 1u) << c.name;
        parent->setPosition(300, 0);  // moves only particles emitted from now on
        // Visited directly because drawQuads() passes the identity transform, and the shifted case
        // needs one of its own. A quad that followed the parent's move would be centred at x = 320
        // instead of 120.
        root->visit(renderer(), c.shifted ? engine::Mat4::translation(0, 50) : engine::Mat4(), 0);
        renderer()->render();
        std::vector<engine::V3F_C4B_T2F_Quad> quads;
        for (const engine::NullBackend::Call* call : backend()->draws()) {
            quads.insert(quads.end(), call->quads.begin(), call->quads.end());
        }
        ASSERT_EQ(quads.size(), 1u) << c.name;
        const engine::V3F_C4B_T2F_Quad& q = quads[0];
        // The midpoint of two opposite corners is the centre whatever the rotation, so one check
        // serves the turned case as well.
        EXPECT_NEAR((q.tl.vertices.x + q.br.vertices.x) / 2, c.centre.x, 1e-3) << c.name;
        EXPECT_NEAR((q.tl.vertices.y + q.br.vertices.y) / 2, c.centre.y, 1e-3) << c.name;
        EXPECT_NEAR(q.tl.vertices.x, c.topLeft.x, 1e-3) << c.name;
        EXPECT_NEAR(q.tl.vertices.y, c.topLeft.y, 1e-3) << c.name;
    }
}

}  // namespace
