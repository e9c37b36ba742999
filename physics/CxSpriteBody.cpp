/*
 * Links a sprite and a Box2D body in both directions and carries the body's place over to the
 * sprite; the empty hooks are there for subclasses to override.
 */
#include "physics/CxSpriteBody.h"

#include <box2d/box2d.h>

#include "physics/CxPhysicsUnits.h"

CxSpriteBody* CxSpriteBody::create() {
    return initEmpty(new (std::nothrow) CxSpriteBody());
}

void CxSpriteBody::setBody(b2Body* body) {
    // Unlinked first, or fromBody() would still return this sprite for the old body.
    if (m_body) m_body->GetUserData().pointer = 0;
    m_body = body;
    if (m_body) m_body->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

void CxSpriteBody::setBodyPos(float x, float y) {
    if (!m_body) return;
    m_body->SetTransform(b2Vec2(x, y), m_body->GetAngle());
}

CxSpriteBody* CxSpriteBody::fromBody(b2Body* body) {
    if (!body) return nullptr;
    return reinterpret_cast<CxSpriteBody*>(body->GetUserData().pointer);
}

void CxSpriteBody::updateOnTick(float) {}

void CxSpriteBody::updateTransformByBody() {
    if (!m_body) return;
    const b2Vec2& position = m_body->GetPosition();
    setPosition(position.x * kPixelsPerMetre, position.y * kPixelsPerMetre);
    // Dividing by -π flips the turning direction: a body angle of π/2 becomes -90.
    setRotation(m_body->GetAngle() * 180.0f / -b2_pi);
}

void CxSpriteBody::onAfterReady() {}

void CxSpriteBody::onBeforeJudge() {}
