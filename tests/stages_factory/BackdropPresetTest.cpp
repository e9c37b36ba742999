/*
 * Checks the particle systems that the numbered backdrop builders of CxStageFactory put on a
 * layer, by comparing them with a table of expected values. One parameterised test reads the
 * settings back from the built system, another bounds how many particles are alive right after
 * building and what sizes they have. Two further tests pin the random source: the builders have to
 * draw from the engine's generator and leave the lrand48 sequence untouched.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/Layer.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Random.h"
#include "engine/Texture2D.h"
#include "stages/CxStageFactory.h"
#include "tests/stages_factory/StageFactoryTestHost.h"

namespace {

using engine::ParticleSystemQuad;
using Builder = std::function<ParticleSystemQuad*(engine::Layer*, const char*, bool, const engine::Color4B&,
                                                  const engine::Color4B&)>;

// Fills the columns of the emitter mode a preset does not use. The tests pick the columns by the
// radius flag, so this value is never compared with anything.
constexpr float kNotUsed = 0;

// Every value as the system must hold it on the 640 × 1024 window (active area 640 × 924, right edge 640).
struct PresetCase {
    // Rows fill these fields by position, so the order here, in the table and in the two filler
    // macros has to stay the same; a float inserted in the middle would shift the numbers behind
    // it and could still compile.
    const char* name;
    Builder build;
    int total;
    float life, lifeVar;
    float x, y, xVar, yVar;
    bool radius;
    // gravity mode
    float speed, speedVar, gravityX, gravityY, radial, radialVar, tangential, tangentialVar;
    // radius mode
    float startRadius, startRadiusVar, endRadius, endRadiusVar, rotate, rotateVar;
    float angle, angleVar;
    float startSpin, startSpinVar, endSpin, endSpinVar;  // the system's default end spin is 0 ± 0
    float startSize, startSizeVar, endSize, endSizeVar;
    int prewarmSteps;
};

// Turns one token into two fields, the name as a string and the builder: PRESET(09b) becomes "09b"
// and CxStageFactory::setupBgOfParticle09b. The token is only stringized and pasted, so 08 and 09
// are not rejected as bad octal numbers.
#define PRESET(n) #n, CxStageFactory::setupBgOfParticle##n
#define NO_RADIUS kNotUsed, kNotUsed, kNotUsed, kNotUsed, kNotUsed, kNotUsed
#define NO_GRAVITY kNotUsed, kNotUsed, kNotUsed, kNotUsed, kNotUsed, kNotUsed, kNotUsed, kNotUsed

// Preset 05 is wrapped in a lambda because its builder takes a sixth argument that Builder has no
// room for; the 480 passed there comes back as the row's endSpinVar.
const PresetCase kPresets[] = {
    {PRESET(00), 140, 14, 4, 320, -150, 320, 0, false, 70, 20, 0, 8, 0, 0, 0, 0, NO_RADIUS,
     90, 5, 0, 0, 0, 0, 120, 40, -1, 0, 70},
    {PRESET(01), 100, 9, 4, 790, 512, 0, 512, false, 120, 60, -1, 0, 0, 0, 0, 0, NO_RADIUS,
     180, 0, 0, 0, 0, 0, 120, 40, -1, 0, 70},
    {PRESET(02), 140, 16, 4, 320, 512, 320, 512, false, 8, 4, 0, 0, 0, 1, 0, 2, NO_RADIUS,
     90, 360, 0, 0, 0, 0, 0, 0, 200, 80, 80},
    {"05",
     [](engine::Layer* back, const char* file, bool additive, const engine::Color4B& s, const engine::Color4B& e) {
         return CxStageFactory::setupBgOfParticle05(back, file, additive, s, e, 480);
     },
     140, 14, 4, 460, 1224, 640 / 2.6f, 100, false, 60, 30, 0, -4, 1, 1, 0, 0, NO_RADIUS,
     -110, 10, -110, 10, -110, 480, 200, 60, -1, 0, 70},
    {PRESET(07), 140, 14, 4, 640 / 3.0f, 1104, 320, 20, false, 60, 40, 0, -8, 1, 10, 0, 10, NO_RADIUS,
     -110, 20, 0, 0, 0, 0, 120, 60, -1, 0, 70},
    {PRESET(08), 140, 20, 6, 690, -500, 0, 0, true, NO_GRAVITY, 1112, 612, -1, 0, 2, 0.5f,
     -100, 0, 0, 0, 0, 0, 0, 0, 200, 80, 100},
    {PRESET(09), 120, 8, 3, 320, 0, 320, 0, false, 80, 20, 0, 8, 0, 1, 0, 0, NO_RADIUS,
     90, 5, 0, 0, 0, 0, 0, 0, 140, 120, 70},
    {PRESET(09b), 140, 18, 6, 690, -500, 0, 0, true, NO_GRAVITY, 1112, 612, -1, 0, 3, 0.8f,
     -100, 0, 0, 360, 0, 0, 0, 0, 200, 80, 100},
    {PRESET(13), 140, 12, 4, 320, -150, 320, 0, false, 50, 20, 0, 10, 0, 1, 0, 0, NO_RADIUS,
     90, 5, 0, 180, 0, 180, 200, 100, -1, 0, 70},
    {PRESET(14), 120, 14, 4, 320, -150, 320, 0, false, 80, 20, 0, 9, 0, 0, 0, 0, NO_RADIUS,
     90, 5, 0, 180, 720, 360, 140, 60, -1, 0, 70},
    {PRESET(15), 140, 14, 4, 400, 1224, 640 / 2.6f, 100, false, 60, 30, 0, -4, 1, 1, 0, 0, NO_RADIUS,
     -100, 10, 0, 90, 540, 90, 200, 60, -1, 0, 70},
    {PRESET(16), 100, 16, 4, 320, 512, 320, 512, false, 8, 4, 0, 0, 0, 1, 0, 0, NO_RADIUS,
     90, 360, 0, 90, 360, 180, 0, 0, 400, 200, 80},
};

#undef PRESET

// GoogleTest finds this overload by argument-dependent lookup, so it has to live in the namespace
// of PresetCase. With it a failing case is reported as "preset 09b" and not as a dump of the
// struct's bytes.
void PrintTo(const PresetCase& c, std::ostream* os) {
    *os << "preset " << c.name;
}
#undef NO_RADIUS
#undef NO_GRAVITY

class BackdropPresetTest : public stagetest::StageFactoryTestHost,
                           public ::testing::WithParamInterface<PresetCase> {
protected:
    void SetUp() override {
        StageFactoryTestHost::SetUp();
        back = engine::Layer::create();
        ui.scene->addChild(back);
    }

    engine::Layer* back = nullptr;
};

TEST_P(BackdropPresetTest, TheSystemHoldsThePresetsValues) {
    const PresetCase& c = GetParam();
    const engine::Color4B start(80, 100, 230, 50);
    const engine::Color4B end(255, 0, 51, 0);
    for (bool additive : {false, true}) {
        // Clears the system of the first pass, since the count below allows exactly one child. The
        // system of the second pass stays on the layer and is the one whose values are read after
        // the loop.
        back->removeAllChildren();
        ParticleSystemQuad* system = c.build(back, "bparticle00.png", additive, start, end);
        ASSERT_NE(system, nullptr);
        ASSERT_EQ(back->getChildrenCount(), 1u);
        EXPECT_EQ(back->getChildren().front(), system);
        EXPECT_EQ(system->getLocalZOrder(), CxStageFactory::kParticleZOrder);
        EXPECT_EQ(system->isBlendAdditive(), additive);
        EXPECT_EQ(system->getEmitterMode(),
                  c.radius ? ParticleSystemQuad::Mode::Radius : ParticleSystemQuad::Mode::Gravity);
        ASSERT_NE(system->getTexture(), nullptr);
        const std::string& path = system->getTexture()->getFilePath();
        // When the path has no slash, rfind gives npos and npos + 1 wraps to 0, so the whole path
        // is compared.
        EXPECT_EQ(path.substr(path.rfind('/') + 1), "bparticle00.png");
    }
    ParticleSystemQuad* system = static_cast<ParticleSystemQuad*>(back->getChildren().front());

    EXPECT_EQ(system->getTotalParticles(), c.total);
    EXPECT_EQ(system->getDuration(), ParticleSystemQuad::DURATION_INFINITY);
    EXPECT_FLOAT_EQ(system->getLife(), c.life);
    EXPECT_FLOAT_EQ(system->getLifeVar(), c.lifeVar);
    // The rate is not a column of its own: it has to follow from the particle limit and the mean
    // life. Preset 00 gives 140 / 14 = 10 particles a second.
    EXPECT_FLOAT_EQ(system->getEmissionRate(), c.total / c.life);
    EXPECT_FLOAT_EQ(system->getPosition().x, c.x);
    EXPECT_FLOAT_EQ(system->getPosition().y, c.y);
    EXPECT_FLOAT_EQ(system->getPosVar().x, c.xVar);
    EXPECT_FLOAT_EQ(system->getPosVar().y, c.yVar);
    if (c.radius) {
        EXPECT_FLOAT_EQ(system->getStartRadius(), c.startRadius);
        EXPECT_FLOAT_EQ(system->getStartRadiusVar(), c.startRadiusVar);
        EXPECT_FLOAT_EQ(system->getEndRadius(), c.endRadius);
        EXPECT_FLOAT_EQ(system->getEndRadiusVar(), c.endRadiusVar);
        EXPECT_FLOAT_EQ(system->getRotatePerSecond(), c.rotate);
        EXPECT_FLOAT_EQ(system->getRotatePerSecondVar(), c.rotateVar);
    } else {
        EXPECT_FLOAT_EQ(system->getSpeed(), c.speed);
        EXPECT_FLOAT_EQ(system->getSpeedVar(), c.speedVar);
        EXPECT_EQ(system->getGravity(), engine::Vec2(c.gravityX, c.gravityY));
        EXPECT_FLOAT_EQ(system->getRadialAccel(), c.radial);
        EXPECT_FLOAT_EQ(system->getRadialAccelVar(), c.radialVar);
        EXPECT_FLOAT_EQ(system->getTangentialAccel(), c.tangential);
        EXPECT_FLOAT_EQ(system->getTangentialAccelVar(), c.tangentialVar);
    }
    EXPECT_FLOAT_EQ(system->getAngle(), c.angle);
    EXPECT_FLOAT_EQ(system->getAngleVar(), c.angleVar);
    EXPECT_FLOAT_EQ(system->getStartSpin(), c.startSpin);
    EXPECT_FLOAT_EQ(system->getStartSpinVar(), c.startSpinVar);
    EXPECT_FLOAT_EQ(system->getEndSpin(), c.endSpin);
    EXPECT_FLOAT_EQ(system->getEndSpinVar(), c.endSpinVar);
    EXPECT_FLOAT_EQ(system->getStartSize(), c.startSize);
    EXPECT_FLOAT_EQ(system->getStartSizeVar(), c.startSizeVar);
    EXPECT_FLOAT_EQ(system->getEndSize(), c.endSize);
    EXPECT_FLOAT_EQ(system->getEndSizeVar(), c.endSizeVar);

    EXPECT_EQ(system->getStartColor(), engine::Color4F(start));
    EXPECT_EQ(system->getStartColorVar(), engine::Color4F(0, 0, 0, 0.2f));
    EXPECT_EQ(system->getEndColor(), engine::Color4F(1, 0, 0.2f, 0));
    EXPECT_EQ(system->getEndColorVar(), engine::Color4F(0, 0, 0, 0));
}

// Pre-warming runs prewarmSteps × 0.2 s: every particle emitted within the shortest life before the
// end is still alive, and no more were emitted than that time allows.
TEST_P(BackdropPresetTest, ItIsAlreadyFullBeforeItIsFirstDrawn) {
    const PresetCase& c = GetParam();
    ParticleSystemQuad* system = c.build(back, "bparticle00.png", true, engine::Color4B(255, 255, 255, 255),
                                         engine::Color4B(0, 0, 0, 0));
    ASSERT_NE(system, nullptr);
    const float simulated = c.prewarmSteps * 0.2f;
    const float rate = c.total / c.life;
    // A particle emitted less than life - lifeVar ago can't have died yet, so that span times the
    // rate, capped by the particle limit, is the least that can be alive; one is taken off for
    // rounding. Preset 00 simulates 70 × 0.2 = 14 s at 10 a second with a shortest life of 14 - 4
    // = 10 s, hence at least 100 - 1 = 99.
    const double fewest = std::min<double>(c.total, std::floor(rate * std::min(simulated, c.life - c.lifeVar))) - 1;
    const double most = std::min<double>(c.total, std::ceil(rate * simulated) + 1);
    EXPECT_GE(system->getParticleCount(), fewest);
    EXPECT_LE(system->getParticleCount(), most);

    // An end size of -1 keeps the start size; otherwise the particles grow from it towards the end size.
    for (const ParticleSystemQuad::Particle& p : system->getParticles()) {
        if (c.endSize == ParticleSystemQuad::START_SIZE_EQUAL_TO_END_SIZE) {
            EXPECT_EQ(p.deltaSize, 0);
            EXPECT_GE(p.size, c.startSize - c.startSizeVar);
            EXPECT_LE(p.size, c.startSize + c.startSizeVar);
        } else {
            // The growing rows start at size 0 ± 0 and aim at no less than 20 (preset 09, 140 -
            // 120), so the change in size is above zero for each particle.
            EXPECT_GT(p.deltaSize, 0);
            EXPECT_LE(p.size, c.endSize + c.endSizeVar);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ByPreset, BackdropPresetTest, ::testing::ValuesIn(kPresets),
                         [](const ::testing::TestParamInfo<PresetCase>& info) {
                             return std::string("Preset") + info.param.name;
                         });

using BackdropRandomTest = stagetest::StageFactoryTestHost;

// Records what seed 424242 yields, restarts from the same seed, builds each preset and then draws
// again. A single lrand48 call inside a builder would shift the sequence, and the four values
// would no longer match.
TEST_F(BackdropRandomTest, BuildingAndPreWarmingLeaveTheGameLogicsGeneratorAlone) {
    srand48(424242);
    long expected[4];
    for (long& value : expected) value = lrand48();

    srand48(424242);
    engine::seedRandom(7);
    engine::Layer* back = engine::Layer::create();
    ui.scene->addChild(back);
    for (const PresetCase& c : kPresets) {
        ASSERT_NE(c.build(back, "bparticle00.png", false, engine::Color4B(255, 255, 255, 255),
                          engine::Color4B(0, 0, 0, 0)),
                  nullptr);
    }
    // Shows that each row of the table really added a system, so the comparison of the draws
    // covers all the builders.
    ASSERT_EQ(back->getChildrenCount(), sizeof kPresets / sizeof kPresets[0]);
    for (long value : expected) EXPECT_EQ(lrand48(), value);
}

TEST_F(BackdropRandomTest, TheBackdropsDrawFromTheEngineGenerator) {
    auto firstParticles = [this](uint32_t seed) {
        engine::seedRandom(seed);
        engine::Layer* back = engine::Layer::create();
        ui.scene->addChild(back);
        ParticleSystemQuad* system = CxStageFactory::setupBgOfParticle00(
            back, "bparticle00.png", false, engine::Color4B(255, 255, 255, 255), engine::Color4B(0, 0, 0, 0));
        // Preset 00 draws its start sizes from 120 ± 40 and keeps them, so the list of sizes
        // records the generator's output: equal for an equal seed, different for another one.
        std::vector<float> sizes;
        for (const ParticleSystemQuad::Particle& p : system->getParticles()) sizes.push_back(p.size);
        return sizes;
    };
    const std::vector<float> a = firstParticles(11);
    EXPECT_EQ(firstParticles(11), a);
    EXPECT_NE(firstParticles(12), a);
}

}  // namespace
