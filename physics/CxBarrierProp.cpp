/*
 * Builds a static circle by hand instead of from a polygon table, then poses it and adds a rear
 * and a front picture.
 */
#include "physics/CxBarrierProp.h"

#include "physics/CxLayerB2World.h"

CxBarrierProp* CxBarrierProp::create() {
    return initEmpty(new (std::nothrow) CxBarrierProp());
}

bool CxBarrierProp::setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) {
    b2BodyDef bodyDef;
    b2Body* body = world->m_world->CreateBody(&bodyDef);

    b2CircleShape circle;
    circle.m_radius = 0.1f;
    // The circle's centre lies 0.02 m below the body's origin, which is the point placed at x, y.
    circle.m_p.Set(0.0f, -0.02f);
    b2FixtureDef fixtureDef;
    fixtureDef.shape = &circle;
    fixtureDef.friction = 0.2f;
    fixtureDef.density = 1.0f;
    fixtureDef.restitution = 0.0f;
    body->CreateFixture(&fixtureDef);

    placeBody(body, x, y, angle);
    addPictures(world, body, "ground_prop_u.png", 100, "ground_prop_b.png", 300, colour);
    return true;
}
