/*
 * Gives cartons their body, picture and face. buildCarton makes the body and loads the frame;
 * setup then adds the carton to the layer, poses it, starts the face and marks it in play. Ticks
 * go straight to the face.
 */
#include "physics/CxCarton.h"

#include <cstdlib>

#include <box2d/box2d.h>

#include "physics/CxLayerB2World.h"

bool CxCarton::setup(CxLayerB2World* game, float x, float y, float angle) {
    // The character is picked before selectAnim runs below.
    if (getGroup() == kGroupAlien) m_face.selectChar();
    game->addSpriteBody(this, 0);
    // The angle comes in degrees: 90 becomes pi / 2.
    if (m_body) m_body->SetTransform(b2Vec2(x, y), angle * b2_pi / 180.0f);
    // The first command runs before the carton knows its layer: a first face shows, a first comment
    // is not emitted (its count still advances).
    m_face.selectAnim();
    m_face.startAnim();
    m_gameLayer = game;
    m_state = kStateInPlay;
    return true;
}

void CxCarton::updateOnTick(float dt) {
    m_face.updateOnTick(dt);
}

void CxCarton::buildCarton(CxLayerB2World* game, const b2Shape& shape, float density, float friction,
                           float restitution, bool bullet, bool grabbable, const char* frame) {
    b2BodyDef bodyDef;
    bodyDef.type = b2_dynamicBody;
    bodyDef.bullet = bullet;
    b2Body* body = game->m_world->CreateBody(&bodyDef);

    b2FixtureDef fixtureDef;
    fixtureDef.shape = &shape;
    fixtureDef.density = density;
    fixtureDef.friction = friction;
    fixtureDef.restitution = restitution;
    // Box2D copies the shape, so the caller's may be a temporary.
    body->CreateFixture(&fixtureDef);

    setBody(body);
    initWithSpriteFrameName(frame);
    m_isBullet = bullet;
    m_isGrabbable = grabbable;
}

double CxCarton::random01() {
    // lrand48 yields 0 to 2^31 - 1, so the result can be 0 but stays below 1.
    return lrand48() / 2147483648.0;
}
