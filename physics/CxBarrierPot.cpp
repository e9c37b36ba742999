/*
 * Assembles a static pot and a dynamic lid, both at the same pose, and hinges them together. The
 * lid's pictures sit one step below the pot's at the back (101 under 102) and at the front (301
 * under 302).
 */
#include "physics/CxBarrierPot.h"

#include "physics/CxLayerB2World.h"
#include "physics/data/BarrierPolygons.h"

namespace {

// The lid opens up to 70 degrees above its resting position.
constexpr float kLidUpperAngle = 1.2217305f;

// The cast drops the fraction: a channel of 255 becomes 178.
engine::Color3B darkened(const engine::Color3B& colour) {
    return engine::Color3B(static_cast<uint8_t>(colour.r * 0.7f), static_cast<uint8_t>(colour.g * 0.7f),
                           static_cast<uint8_t>(colour.b * 0.7f));
}

}  // namespace

CxBarrierPot* CxBarrierPot::create() {
    return initEmpty(new (std::nothrow) CxBarrierPot());
}

bool CxBarrierPot::setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) {
    b2Body* pot = createPolygonBody(world, b2_staticBody, kPolygonsPot, 0.15f, 1.0f);
    placeBody(pot, x, y, angle);
    addPictures(world, pot, "ground_pod_in.png", 102, "ground_pod_out.png", 302, colour);

    b2Body* lid = createPolygonBody(world, b2_dynamicBody, kPolygonsPotLid, 0.15f, 45.0f);
    placeBody(lid, x, y, angle);
    const engine::Color3B lidColour = darkened(colour);
    addPicture(world, CxSpriteBody::create(), lid, "ground_pod_stub_b.png", 101, lidColour);
    addPicture(world, CxSpriteBody::create(), lid, "ground_pod_stub_u.png", 301, lidColour);

    // The hinge sits at the lid's lower left corner (of an unturned pot).
    b2RevoluteJointDef hinge;
    // Initialize turns this world point into local anchors and takes the present relative angle as
    // zero, so both bodies must be placed first; the lower limit is thus the closed lid.
    hinge.Initialize(pot, lid, b2Vec2(x - 2.3f, y + 1.64f));
    // Box2D otherwise skips contacts between jointed bodies, and the walls could not stop the lid.
    hinge.collideConnected = true;
    hinge.enableLimit = true;
    hinge.lowerAngle = 0.0f;
    hinge.upperAngle = kLidUpperAngle;
    world->m_world->CreateJoint(&hinge);
    return true;
}
