/*
 * Sends cartons at a ground slab at set speeds and checks how the layer answers the contact: which
 * hit sound plays, whether and where sparks appear, and how soon a second sound may follow. A case
 * builds a fresh field, places its cartons, calls start() and only then sets velocities, so that
 * the settling and the first frames of play are over before the motion begins. Results are read
 * from the audio backend's list of played files and from the layer's children.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ParticleSystemQuad.h"
#include "tests/play/GameField.h"

using playtest::GameField;

namespace {

std::vector<engine::ParticleSystemQuad*> sparksOf(const CxLayerVantoGame* layer) {
    std::vector<engine::ParticleSystemQuad*> sparks;
    for (engine::Node* child : layer->getChildren()) {
        // Z-order 400 tells contact sparks from the grab effects, which are particle systems at
        // 504.
        auto* p = dynamic_cast<engine::ParticleSystemQuad*>(child);
        if (p && child->getLocalZOrder() == 400) sparks.push_back(p);
    }
    return sparks;
}

// Without gravity, a normal carton 0.3 m above the slab moves down at a set speed, so the contact
// happens at exactly that relative speed. An alien floats far away so that the stage stays in play.
class HitField {
public:
    HitField() {
        // Gravity is switched off before start(), whose settle steps would otherwise drop the
        // carton onto the slab before the test sets its speed.
        field.layer->m_world->SetGravity(b2Vec2(0, 0));
        top = field.addGround();
        field.addAlien(-2.0f, 3.0f);
    }
    // A resting normal carton has its centre 0.355 m above the slab, so gap is the clear distance
    // left to fall.
    CxCartonNormal* dropper(float x, float gap) { return field.addNormal(x, top + 0.355f + gap); }
    void start() {
        field.layer->start();
        field.ui.step(3);  // play time past the first gap between sounds
    }

    GameField field;
    float top = 0;
};

TEST(CxLayerVantoGameHit, SoundAndSparkFollowTheContactSpeed) {
    struct Case {
        const char* what;
        float speed;
        const char* sound;  // null: none
        bool spark;
        std::function<void(CxLayerVantoGame*)> before;
    };
    // A limit belongs to the softer sound: 16.0 still plays se_hit04.mp3, while 17.0 plays
    // se_hit05.mp3.
    const Case cases[] = {
        {"too soft", 0.9f, nullptr, false, nullptr},
        {"sound without spark", 1.05f, "se_hit01.mp3", false, nullptr},
        {"soft", 3.0f, "se_hit01.mp3", true, nullptr},
        {"over 4", 4.5f, "se_hit02.mp3", true, nullptr},
        {"over 7", 8.0f, "se_hit03.mp3", true, nullptr},
        {"over 11", 12.0f, "se_hit04.mp3", true, nullptr},
        {"exactly 16", 16.0f, "se_hit04.mp3", true, nullptr},
        {"over 16", 17.0f, "se_hit05.mp3", true, nullptr},
        {"while judging", 8.0f, nullptr, false, [](CxLayerVantoGame* l) { l->goGameJudge(); }},
        {"after game over", 8.0f, nullptr, false, [](CxLayerVantoGame* l) { l->goGameOver(); }},
    };
    for (const Case& c : cases) {
        HitField hit;
        CxCartonNormal* carton = hit.dropper(0.5f, 0.3f);
        hit.start();
        ASSERT_TRUE(hit.field.hitSounds().empty()) << c.what;
        if (c.before) c.before(hit.field.layer);
        carton->m_body->SetLinearVelocity(b2Vec2(0, -c.speed));

        size_t sparks = 0;
        // The wait ends at the first sound or spark, so the spark count is the one of that frame;
        // a case that gets neither runs through the 500 frames.
        hit.field.stepUntil([&] {
            sparks = std::max(sparks, sparksOf(hit.field.layer).size());
            return !hit.field.hitSounds().empty() || sparks > 0;
        }, 500);
        hit.field.ui.step(30);  // nothing more follows
        const std::vector<std::string> sounds = hit.field.hitSounds();
        if (c.sound) {
            EXPECT_EQ(sounds, std::vector<std::string>{c.sound}) << c.what;
        } else {
            EXPECT_TRUE(sounds.empty()) << c.what;
        }
        EXPECT_EQ(sparks > 0, c.spark) << c.what;
        if (c.spark) {
            EXPECT_LE(sparks, 2u) << c.what << ": one spark per manifold point";
        }
    }
}

TEST(CxLayerVantoGameHit, SparksSitAtTheContactPoints) {
    HitField hit;
    CxCartonNormal* carton = hit.dropper(0.5f, 0.3f);
    hit.start();
    carton->m_body->SetLinearVelocity(b2Vec2(0, -6.0f));
    std::vector<engine::ParticleSystemQuad*> sparks;
    hit.field.stepUntil([&] {
        sparks = sparksOf(hit.field.layer);
        return !sparks.empty();
    }, 120);
    ASSERT_FALSE(sparks.empty());
    for (const engine::ParticleSystemQuad* spark : sparks) {
        // Metres become points at 100 to 1, so the carton's x of 0.5 m is the 50 in the checks
        // below.
        EXPECT_NEAR(spark->getPositionY(), hit.top * 100, 3.0f);
        EXPECT_GE(spark->getPositionX(), 50 - 40.0f);
        EXPECT_LE(spark->getPositionX(), 50 + 40.0f);
    }
    hit.field.ui.step(90);
    EXPECT_TRUE(sparksOf(hit.field.layer).empty()) << "sparks remove themselves";
}

TEST(CxLayerVantoGameHit, SoundsKeepAGapOf30MillisecondsOfPlay) {
    struct Case {
        int framesApart;
        size_t sounds;
    };
    // Two identical drops whose contacts come one or two frames (16.7 or 33.3 ms) apart.
    const Case cases[] = {{0, 1}, {1, 1}, {2, 2}};
    for (const Case& c : cases) {
        HitField hit;
        const float speed = 3.0f;
        CxCartonNormal* first = hit.dropper(-1.5f, 0.3f);
        // At 3 m/s a carton covers 3 / 60 = 0.05 m a frame, so two frames apart means a gap of 0.4
        // m instead of 0.3 m. 33.3 ms is past the 30 ms limit and both contacts sound; 16.7 ms is
        // not.
        CxCartonNormal* second = hit.dropper(1.5f, 0.3f + c.framesApart * speed / 60);
        hit.start();
        first->m_body->SetLinearVelocity(b2Vec2(0, -speed));
        second->m_body->SetLinearVelocity(b2Vec2(0, -speed));
        hit.field.ui.step(60);
        EXPECT_EQ(hit.field.hitSounds().size(), c.sounds) << c.framesApart << " frames apart";
        EXPECT_EQ(hit.field.layer->m_state, CxLayerVantoGame::kStatePlaying);
    }
}

}  // namespace
