/*
 * Builds the title menu's carton directly in the given world: body and fixture first, then picture
 * and tint, then the link between sprite and body. The finished sprite is handed to the layer,
 * which lists it for its sweeps.
 */
#include "physics/CxCartonTitle.h"

#include <cstdint>
#include <cstdlib>

#include <box2d/box2d.h>

#include "ccx/CCxColorPhase.h"
#include "physics/CxLayerB2World.h"
#include "physics/CxPhysicsUnits.h"

namespace {

constexpr int kPictureZOrder = 2;
const char* const kPictures[] = {"tu_carton_01.png", "tu_carton_02.png", "tu_carton_03.png"};

uint8_t toChannel(float value) {
    // Expects 0 to 1 and cuts the fraction off: 0.5 becomes 127.
    return static_cast<uint8_t>(value * 255);
}

}  // namespace

CxCartonTitle* CxCartonTitle::create() {
    return initEmpty(new (std::nothrow) CxCartonTitle());
}

bool CxCartonTitle::setup(CxLayerB2World* world, float x, float y, float angle, float low, float high) {
    b2BodyDef bodyDef;
    bodyDef.type = b2_dynamicBody;
    b2Body* body = world->m_world->CreateBody(&bodyDef);

    b2PolygonShape shape;
    shape.SetAsBox(0.38f, 0.34f);
    b2FixtureDef fixtureDef;
    fixtureDef.shape = &shape;
    fixtureDef.friction = 0.25f;
    fixtureDef.restitution = 0.2f;
    fixtureDef.density = 8.0f;
    // CreateFixture clones the shape, so the local one may go when setup returns.
    body->CreateFixture(&fixtureDef);
    body->SetTransform(b2Vec2(x, y), angle * kDegreesToRadians);

    initWithSpriteFrameName(kPictures[lrand48() % 3]);
    const float phase = static_cast<float>(lrand48() / 2147483648.0);
    const engine::Color4F tint = ccx::getColorPhase(phase, low, high);
    setColor(engine::Color3B(toChannel(tint.r), toChannel(tint.g), toChannel(tint.b)));
    setBody(body);
    // The layer's touch query skips sprites without this flag.
    m_isGrabbable = true;
    world->addSpriteBody(this, kPictureZOrder);
    return true;
}
