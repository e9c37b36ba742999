/*
 * Runs a Box2D world inside a scene layer. Sprite bodies enter through addSpriteBody, which both
 * lists them and makes them children; the callBodys sweeps then visit them in that order. Box2D's
 * callbacks reach the layer through small adapters that forward to its virtual methods, so a
 * subclass can override the reaction.
 */
#include "physics/CxLayerB2World.h"

#include <new>
#include <utility>

#include "physics/CxCartonComment.h"
#include "physics/CxSpriteBody.h"

namespace {

// Built on first use, so an observer can be set even during static initialisation.
CxLayerB2World::StepObserver& stepObserver() {
    static CxLayerB2World::StepObserver observer;
    return observer;
}

}  // namespace

void CxLayerB2World::CxDestructionListener::SayGoodbye(b2Joint* joint) {
    m_layer->onB2_SayGoodbye(joint);
}

void CxLayerB2World::CxDestructionListener::SayGoodbye(b2Fixture* fixture) {
    m_layer->onB2_SayGoodbye(fixture);
}

bool CxLayerB2World::CxQueryCallback::ReportFixture(b2Fixture* fixture) {
    return m_layer->onB2_ReportFixture(this, fixture);
}

CxLayerB2World* CxLayerB2World::create() {
    CxLayerB2World* layer = new (std::nothrow) CxLayerB2World();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    // Also reached with null when the allocation failed; deleting null is harmless.
    delete layer;
    return nullptr;
}

void CxLayerB2World::setStepObserver(StepObserver observer) {
    stepObserver() = std::move(observer);
}

void CxLayerB2World::stepWorld(float timeStep, int velocityIterations, int positionIterations) {
    m_world->Step(timeStep, velocityIterations, positionIterations);
    if (stepObserver()) stepObserver()(*m_world);
}

CxLayerB2World::CxLayerB2World()
    : m_world(new b2World(b2Vec2(0.0f, -9.8f))), m_destructionListener(new CxDestructionListener(this)) {
    m_world->SetDestructionListener(m_destructionListener);
    m_world->SetContactListener(this);
    m_world->SetWarmStarting(true);
    m_world->SetAllowSleeping(true);
    m_world->SetContinuousPhysics(true);
}

CxLayerB2World::~CxLayerB2World() {
    // The world keeps a raw pointer to the listener, so it goes first.
    delete m_world;
    delete m_destructionListener;
}

void CxLayerB2World::addSpriteBody(CxSpriteBody* body, int zOrder) {
    if (!body) return;
    // The list holds a raw pointer that nothing here removes, so the body must outlive its entry.
    m_spriteBodies.push_back(body);
    addChild(body, zOrder);
}

void CxLayerB2World::addComment(CxCartonComment* comment) {
    if (comment) addChild(comment, 500);
}

void CxLayerB2World::callBodys_updateOnTick(float dt) {
    // A hook must not add a body during a sweep: push_back may reallocate the vector and
    // invalidate the loop.
    for (CxSpriteBody* body : m_spriteBodies) body->updateOnTick(dt);
}

void CxLayerB2World::callBodys_updateTransformByBody() {
    for (CxSpriteBody* body : m_spriteBodies) body->updateTransformByBody();
}

void CxLayerB2World::callBodys_onAfterReady() {
    for (CxSpriteBody* body : m_spriteBodies) body->onAfterReady();
}

void CxLayerB2World::callBodys_onBeforeJudge() {
    for (CxSpriteBody* body : m_spriteBodies) body->onBeforeJudge();
}

void CxLayerB2World::onB2_SayGoodbye(b2Fixture*) {}

void CxLayerB2World::onB2_SayGoodbye(b2Joint*) {}

bool CxLayerB2World::onB2_ReportFixture(CxQueryCallback* query, b2Fixture* fixture) {
    b2Body* body = fixture->GetBody();
    if (body->GetType() != b2_dynamicBody) return true;
    const CxSpriteBody* sprite = CxSpriteBody::fromBody(body);
    if (!sprite || !sprite->m_isGrabbable) return true;
    // Box2D reports fixtures by bounding box, so the exact shape still has to be tested.
    if (!fixture->TestPoint(query->m_point)) return true;
    query->m_fixture = fixture;
    // False ends the query, so the first match wins where bodies overlap.
    return false;
}
