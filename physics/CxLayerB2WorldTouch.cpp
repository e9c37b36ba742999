/*
 * Lets one finger drag a body. A touch is converted to metres and looked up with a tiny box query;
 * a hit gets a mouse joint to the static ground body, moves shift the joint's target, and lifting
 * or cancelling destroys it. The joint pointer doubles as the sign that a finger is holding
 * something.
 */
#include "physics/CxLayerB2WorldTouch.h"

#include <new>

#include "physics/CxPhysicsUnits.h"
#include "physics/CxSpriteBody.h"

namespace {

// Half the side of the query box around a touch, metres.
constexpr float kQueryHalfSide = 0.001f;

}  // namespace

CxLayerB2WorldTouch* CxLayerB2WorldTouch::create() {
    CxLayerB2WorldTouch* layer = new (std::nothrow) CxLayerB2WorldTouch();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

CxLayerB2WorldTouch::CxLayerB2WorldTouch() {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(0.0f, 0.0f);
    def.angle = 0.0f;
    // The base constructor has already made the world, so the body can be created here.
    m_groundBody = m_world->CreateBody(&def);
}

void CxLayerB2WorldTouch::onEnter() {
    CxLayerB2World::onEnter();
    setTouchListenerEnabled(true);
}

bool CxLayerB2WorldTouch::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (m_touchJoint) return false;

    m_touchPos = convertTouchToNodeSpace(touch);
    // At 100 units a metre, x = 250 becomes 2.5 m.
    const b2Vec2 p(m_touchPos.x / kPixelsPerMetre, m_touchPos.y / kPixelsPerMetre);

    CxQueryCallback query(this, p);
    b2AABB box;
    box.lowerBound = p - b2Vec2(kQueryHalfSide, kQueryHalfSide);
    box.upperBound = p + b2Vec2(kQueryHalfSide, kQueryHalfSide);
    m_world->QueryAABB(&query, box);
    if (!query.m_fixture) return false;

    b2Body* body = query.m_fixture->GetBody();
    const CxSpriteBody* sprite = CxSpriteBody::fromBody(body);
    // Not null: the query only takes fixtures whose body has a sprite. The sprite's own flag stays
    // unchanged, so the release can tell whether to undo this.
    if (!sprite->m_isBullet) body->SetBullet(true);

    b2MouseJointDef def;
    def.bodyA = m_groundBody;
    def.bodyB = body;
    def.collideConnected = false;
    def.target = p;
    // Scales with mass: a 2 kg body gets up to 200 N against a weight of 19.6 N.
    def.maxForce = 100.0f * body->GetMass();
    // Turns 5 Hz and a damping ratio of 0.7 into spring values for this body's mass.
    b2LinearStiffness(def.stiffness, def.damping, 5.0f, 0.7f, def.bodyA, def.bodyB);
    m_touchJoint = static_cast<b2MouseJoint*>(m_world->CreateJoint(&def));

    body->SetAwake(true);
    return true;
}

void CxLayerB2WorldTouch::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!m_touchJoint) return;
    m_touchPos = convertTouchToNodeSpace(touch);
    m_touchJoint->SetTarget(b2Vec2(m_touchPos.x / kPixelsPerMetre, m_touchPos.y / kPixelsPerMetre));
}

void CxLayerB2WorldTouch::onTouchEnded(engine::Touch*, engine::Event*) {
    destroyTouchJoint();
}

void CxLayerB2WorldTouch::onTouchCancelled(engine::Touch*, engine::Event*) {
    destroyTouchJoint();
}

void CxLayerB2WorldTouch::onB2_SayGoodbye(b2Joint* joint) {
    // Box2D is already destroying the joint, so only the pointer is dropped.
    if (joint == m_touchJoint) m_touchJoint = nullptr;
}

void CxLayerB2WorldTouch::destroyTouchJoint() {
    if (!m_touchJoint) return;
    // The body must be read before the joint is destroyed.
    b2Body* body = m_touchJoint->GetBodyB();
    const CxSpriteBody* sprite = CxSpriteBody::fromBody(body);
    if (sprite && !sprite->m_isBullet) body->SetBullet(false);
    m_world->DestroyJoint(m_touchJoint);
    // Box2D sends no goodbye for an explicit DestroyJoint, so the pointer is cleared here;
    // otherwise every later touch would be refused.
    m_touchJoint = nullptr;
}
