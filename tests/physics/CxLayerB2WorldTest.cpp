/*
 * Checks the physics layer and the sprites bound to its bodies: world settings, the order of the
 * per-sprite sweeps, the link between body and sprite, and the callbacks around destruction and
 * stepping. Two recording subclasses turn callbacks into data, one by appending hook calls to a
 * shared log, the other by collecting the fixtures and joints that Box2D says goodbye to. SetUp
 * gives each test a fresh layer in a scene. The step observer is set on the class, not on a layer,
 * so the test that installs one also has to clear it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "physics/CxLayerB2World.h"
#include "physics/CxSpriteBody.h"
#include "tests/physics/PhysicsTestHost.h"

namespace {

// Records every hook call as "<name>:<hook>".
class RecordingBody : public CxSpriteBody {
public:
    // The log is borrowed and must outlive the last hook call, as the hooks use the pointer
    // unchecked. It is set after initEmpty, so no hook may run before create returns.
    static RecordingBody* create(std::vector<std::string>* log, const std::string& name) {
        RecordingBody* body = initEmpty(new RecordingBody());
        body->m_log = log;
        body->m_name = name;
        return body;
    }
    void updateOnTick(float dt) override { m_log->push_back(m_name + ":tick " + std::to_string(dt)); }
    // The base version is not called, so a sweep over this body is logged but does not move the
    // sprite.
    void updateTransformByBody() override { m_log->push_back(m_name + ":transform"); }
    void onAfterReady() override { m_log->push_back(m_name + ":ready"); }
    void onBeforeJudge() override { m_log->push_back(m_name + ":judge"); }

private:
    std::vector<std::string>* m_log = nullptr;
    std::string m_name;
};

// Records the goodbye notices.
class RecordingWorld : public CxLayerB2World {
public:
    static RecordingWorld* create() {
        RecordingWorld* layer = new RecordingWorld();
        layer->init();
        layer->autorelease();
        return layer;
    }
    // Box2D calls these while the object is being destroyed. The stored pointers dangle once
    // DestroyBody returns, so they serve only for comparing addresses.
    void onB2_SayGoodbye(b2Fixture* fixture) override { fixtures.push_back(fixture); }
    void onB2_SayGoodbye(b2Joint* joint) override { joints.push_back(joint); }

    std::vector<b2Fixture*> fixtures;
    std::vector<b2Joint*> joints;
};

// The angle is in radians. The world owns the returned body, which has no fixture until the caller
// adds one.
b2Body* createBody(b2World* world, b2BodyType type, float x, float y, float angle = 0) {
    b2BodyDef def;
    def.type = type;
    def.position.Set(x, y);
    def.angle = angle;
    return world->CreateBody(&def);
}

class CxLayerB2WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        layer = CxLayerB2World::create();
        ASSERT_NE(layer, nullptr);
        ui.scene->addChild(layer);
    }

    phystest::PhysicsTestHost ui;
    CxLayerB2World* layer = nullptr;
};

TEST_F(CxLayerB2WorldTest, TheWorldIsBuiltWithTheGameSettings) {
    b2World* world = layer->m_world;
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->GetGravity(), b2Vec2(0.0f, -9.8f));
    EXPECT_TRUE(world->GetWarmStarting());
    EXPECT_TRUE(world->GetAllowSleeping());
    EXPECT_TRUE(world->GetContinuousPhysics());
    EXPECT_EQ(world->GetBodyCount(), 0);
    EXPECT_TRUE(layer->m_spriteBodies.empty());
}

TEST_F(CxLayerB2WorldTest, SpriteBodiesAreListedInOrderAndAddedAtTheirZOrder) {
    std::vector<std::string> log;
    RecordingBody* a = RecordingBody::create(&log, "a");
    RecordingBody* b = RecordingBody::create(&log, "b");
    RecordingBody* c = RecordingBody::create(&log, "c");
    // The z orders make the insertion order a, b, c differ from the drawing order b, c, a, so
    // mixing up the two lists would show.
    layer->addSpriteBody(a, 300);
    layer->addSpriteBody(b, 100);
    layer->addSpriteBody(nullptr, 0);  // ignored
    layer->addSpriteBody(c, 200);
    ASSERT_EQ(layer->m_spriteBodies, (std::vector<CxSpriteBody*>{a, b, c}));
    EXPECT_EQ(a->getParent(), layer);
    EXPECT_EQ(a->getLocalZOrder(), 300);
    EXPECT_EQ(b->getLocalZOrder(), 100);
    EXPECT_EQ(c->getLocalZOrder(), 200);
    EXPECT_EQ(layer->getChildren(), (std::vector<engine::Node*>{b, c, a}));  // drawn by z

    // The sweeps keep insertion order, not drawing order.
    layer->callBodys_updateTransformByBody();
    layer->callBodys_updateOnTick(0.5f);
    layer->callBodys_onAfterReady();
    layer->callBodys_onBeforeJudge();
    // std::to_string prints six decimals, hence 0.500000 for the 0.5 handed to the tick sweep.
    EXPECT_EQ(log, (std::vector<std::string>{"a:transform", "b:transform", "c:transform", "a:tick 0.500000",
                                             "b:tick 0.500000", "c:tick 0.500000", "a:ready", "b:ready",
                                             "c:ready", "a:judge", "b:judge", "c:judge"}));
}

TEST_F(CxLayerB2WorldTest, GoodbyeNoticesArriveForWhatABodyTakesAlong) {
    RecordingWorld* recording = RecordingWorld::create();
    ui.scene->addChild(recording);
    b2World* world = recording->m_world;
    b2Body* ground = createBody(world, b2_staticBody, 0, 0);
    b2Body* body = createBody(world, b2_dynamicBody, 1, 0);
    b2CircleShape circle;
    circle.m_radius = 0.2f;
    b2Fixture* fixture = body->CreateFixture(&circle, 1.0f);
    b2RevoluteJointDef def;
    // The anchor lies halfway between the two bodies. The joint needs both ends, so it goes with
    // the body even though the ground stays.
    def.Initialize(ground, body, b2Vec2(0.5f, 0));
    b2Joint* joint = world->CreateJoint(&def);

    // Box2D sends goodbye notices only for what is destroyed implicitly. Calling DestroyJoint or
    // DestroyFixture directly would report nothing, so the test destroys the body instead.
    world->DestroyBody(body);
    EXPECT_EQ(recording->fixtures, std::vector<b2Fixture*>{fixture});
    EXPECT_EQ(recording->joints, std::vector<b2Joint*>{joint});
}

TEST_F(CxLayerB2WorldTest, BindingABodyPointsItsUserDataAtTheSprite) {
    b2Body* first = createBody(layer->m_world, b2_dynamicBody, 0, 0);
    b2Body* second = createBody(layer->m_world, b2_dynamicBody, 0, 0);
    CxSpriteBody* sprite = CxSpriteBody::create();
    ASSERT_NE(sprite, nullptr);
    layer->addSpriteBody(sprite, 0);

    sprite->setBody(first);
    EXPECT_EQ(CxSpriteBody::fromBody(first), sprite);
    // Rebinding has to clear the user data of the old body as well; otherwise two bodies would
    // lead to one sprite.
    sprite->setBody(second);
    EXPECT_EQ(sprite->m_body, second);
    EXPECT_EQ(CxSpriteBody::fromBody(first), nullptr);
    EXPECT_EQ(CxSpriteBody::fromBody(second), sprite);
    // Passing null undoes the link on both sides: the sprite forgets the body and the body's user
    // data is cleared.
    sprite->setBody(nullptr);
    EXPECT_EQ(sprite->m_body, nullptr);
    EXPECT_EQ(CxSpriteBody::fromBody(second), nullptr);
}

TEST_F(CxLayerB2WorldTest, TheSpriteFollowsItsBody) {
    b2Body* body = createBody(layer->m_world, b2_dynamicBody, 1.5f, -0.25f, b2_pi / 2);
    CxSpriteBody* sprite = CxSpriteBody::create();
    layer->addSpriteBody(sprite, 0);

    sprite->setPosition(7, 7);
    sprite->updateTransformByBody();  // no body yet: nothing changes
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(7, 7));

    sprite->setBody(body);
    // At 100 units a metre, (1.5, -0.25) becomes (150, -25), and pi / 2 becomes -90 degrees
    // because the sprite's angle has the opposite sign.
    layer->callBodys_updateTransformByBody();
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 150.0f);
    EXPECT_FLOAT_EQ(sprite->getPositionY(), -25.0f);
    EXPECT_FLOAT_EQ(sprite->getRotation(), -90.0f);

    sprite->setBodyPos(-2.0f, 3.0f);  // keeps the angle
    EXPECT_EQ(body->GetPosition(), b2Vec2(-2.0f, 3.0f));
    EXPECT_FLOAT_EQ(body->GetAngle(), b2_pi / 2);
    sprite->updateTransformByBody();
    EXPECT_FLOAT_EQ(sprite->getPositionX(), -200.0f);
    EXPECT_FLOAT_EQ(sprite->getPositionY(), 300.0f);

    sprite->setBody(nullptr);
    sprite->setBodyPos(5.0f, 5.0f);  // no body: nothing moves
    EXPECT_EQ(body->GetPosition(), b2Vec2(-2.0f, 3.0f));
}

TEST_F(CxLayerB2WorldTest, TheStepObserverSeesTheWorldAfterEveryStepUntilItIsCleared) {
    b2Body* box = createBody(layer->m_world, b2_dynamicBody, 0, 10);
    b2PolygonShape square;
    square.SetAsBox(0.5f, 0.5f);
    box->CreateFixture(&square, 1.0f);
    std::vector<float> heights;
    // The lambda holds references to this test's locals, so it must be cleared before they go out
    // of scope; a later step of some other layer would otherwise call into dead variables.
    CxLayerB2World::setStepObserver([&](const b2World& world) {
        EXPECT_EQ(&world, layer->m_world);
        // The box is the only body in this world, so the head of the body list is the box.
        heights.push_back(world.GetBodyList()->GetPosition().y);
    });
    layer->stepWorld(1.0f / 60, 8, 3);
    layer->stepWorld(1.0f / 60, 8, 3);
    CxLayerB2World::setStepObserver(nullptr);
    layer->stepWorld(1.0f / 60, 8, 3);

    ASSERT_EQ(heights.size(), 2u);
    // Box2D updates the velocity first and then moves by it. At 9.8 m/s2 the first step drops the
    // box by 9.8 / 3600, about 0.0027 m, to 9.9973, and the second by twice that, to about 9.9918.
    EXPECT_LT(heights[0], 10.0f);  // seen after the step, falling
    EXPECT_LT(heights[1], heights[0]);
    EXPECT_LT(box->GetPosition().y, heights[1]);  // the third step went unseen
}

}  // namespace
