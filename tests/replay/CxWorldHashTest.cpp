// The world hash the replay trace prints: equal for worlds alike to the bit, apart when any one of the
// hashed quantities of any one body moves by a single float step.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <box2d/box2d.h>

#include "kit/CxWorldHash.h"

namespace {

// Two boxes, the second one turning and sliding; both worlds are built alike.
std::unique_ptr<b2World> twoBoxes() {
    auto world = std::make_unique<b2World>(b2Vec2(0.0f, -9.8f));
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    // The first box stands upright at x 1 with no sideways speed; the second is at x 2, turned by
    // 0.25 and sliding at 0.5. The first therefore has an angle and a vx of exactly zero, which
    // the nudges must move as well.
    for (int i = 0; i < 2; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(1.0f + i, 2.0f);
        def.angle = 0.25f * i;
        def.linearVelocity.Set(0.5f * i, -1.0f);
        def.angularVelocity = 0.75f;
        b2Body* body = world->CreateBody(&def);
        body->CreateFixture(&box, 1.0f);
    }
    return world;
}

float nextUp(float value) {
    // INFINITY is a float, so the float overload is chosen. A double step would be far smaller and
    // would be lost when rounded back to float. From zero the result is the smallest positive
    // float.
    return std::nextafter(value, INFINITY);
}

struct Nudge {
    std::string what;
    std::function<void(b2Body* body)> apply;
};

TEST(CxWorldHashTest, WorldsAlikeHashAlikeAndOneFloatStepOfOneBodyParts) {
    const std::unique_ptr<b2World> reference = twoBoxes();
    EXPECT_EQ(worldHash(*reference), worldHash(*twoBoxes()));

    // Each nudge reads the neighbouring components back and passes them on unchanged, so a
    // differing hash can come only from the quantity named.
    const Nudge nudges[] = {
        {"x", [](b2Body* b) { b->SetTransform(b2Vec2(nextUp(b->GetPosition().x), b->GetPosition().y), b->GetAngle()); }},
        {"y", [](b2Body* b) { b->SetTransform(b2Vec2(b->GetPosition().x, nextUp(b->GetPosition().y)), b->GetAngle()); }},
        {"angle", [](b2Body* b) { b->SetTransform(b->GetPosition(), nextUp(b->GetAngle())); }},
        {"vx", [](b2Body* b) { b->SetLinearVelocity(b2Vec2(nextUp(b->GetLinearVelocity().x), b->GetLinearVelocity().y)); }},
        {"vy", [](b2Body* b) { b->SetLinearVelocity(b2Vec2(b->GetLinearVelocity().x, nextUp(b->GetLinearVelocity().y))); }},
        {"spin", [](b2Body* b) { b->SetAngularVelocity(nextUp(b->GetAngularVelocity())); }},
    };
    for (const Nudge& nudge : nudges) {
        for (int which = 0; which < 2; ++which) {
            // A new world for every nudge keeps the changes from adding up.
            const std::unique_ptr<b2World> world = twoBoxes();
            // Box2D puts new bodies at the head of its list, so "body 0" in a failure message is
            // the box created last.
            b2Body* body = world->GetBodyList();
            if (which == 1) body = body->GetNext();
            nudge.apply(body);
            EXPECT_NE(worldHash(*world), worldHash(*reference)) << nudge.what << " of body " << which;
        }
    }
}

TEST(CxWorldHashTest, ABodyAsleepHashesApartFromOneAwakeAtRest) {
    const std::unique_ptr<b2World> awake = twoBoxes();
    const std::unique_ptr<b2World> asleep = twoBoxes();
    // Putting a body to sleep clears its velocities in Box2D. Clearing them in both worlds first
    // leaves the sleep state as the only difference.
    for (b2Body* body : {awake->GetBodyList(), asleep->GetBodyList()}) {
        body->SetLinearVelocity(b2Vec2_zero);
        body->SetAngularVelocity(0.0f);
    }
    asleep->GetBodyList()->SetAwake(false);
    ASSERT_TRUE(awake->GetBodyList()->IsAwake());
    EXPECT_NE(worldHash(*asleep), worldHash(*awake));
}

TEST(CxWorldHashTest, TheHashFollowsTheWorldThroughItsSteps) {
    const std::unique_ptr<b2World> a = twoBoxes();
    const std::unique_ptr<b2World> b = twoBoxes();
    // Both worlds must step with the same time and iteration counts, or the final comparison would
    // not hold.
    a->Step(1.0f / 60, 8, 3);
    EXPECT_NE(worldHash(*a), worldHash(*b));
    b->Step(1.0f / 60, 8, 3);
    EXPECT_EQ(worldHash(*a), worldHash(*b));
}

}  // namespace
