/*
 * Pins a dynamic panel at its origin to an empty static body, leaving it free to turn but not to
 * travel. The barrier is itself the panel's sprite, and the text is its child.
 */
#include "physics/CxBarrierTitleBox.h"

#include "engine/Sprite.h"
#include "physics/CxLayerB2World.h"
#include "physics/data/TitleBoxPolygons.h"

namespace {

constexpr int kPanelZOrder = 1;
constexpr float kTextScale = 0.82f;
const engine::Vec2 kTextPosition(310, 200);

}  // namespace

CxBarrierTitleBox* CxBarrierTitleBox::create() {
    return initEmpty(new (std::nothrow) CxBarrierTitleBox());
}

bool CxBarrierTitleBox::setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) {
    b2Body* panel = createPolygonBody(world, b2_dynamicBody, kPolygonsTitleBox, 0.15f, 20.0f);
    // Strong damping makes the swing die down, since the joint has no motor to slow it.
    panel->SetAngularDamping(10.0f);
    placeBody(panel, x, y, angle);
    addPicture(world, this, panel, "cu_panel_large.png", kPanelZOrder, colour);

    if (engine::Sprite* text = engine::Sprite::createWithSpriteFrameName("tu_panel_txt.png")) {
        text->setScale(kTextScale);
        text->setPosition(kTextPosition);
        // As a child the text moves and turns with the panel; without its frame the panel stays
        // blank.
        addChild(text);
    }

    b2BodyDef pivotDef;
    b2Body* pivot = world->m_world->CreateBody(&pivotDef);
    b2RevoluteJointDef joint;
    // Initialize derives the anchors from the current poses, so the panel must be placed first.
    joint.Initialize(panel, pivot, b2Vec2(x, y));
    joint.referenceAngle = 0.0f;
    joint.collideConnected = false;
    world->m_world->CreateJoint(&joint);
    return true;
}
