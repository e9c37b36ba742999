/*
 * Hinges a dynamic board to a static wedge at a point 2.6 m below the wedge's origin. The board's
 * body origin is put on that point, so turning the body turns it about the hinge. Joint creation
 * comes before the tilt, and the order must stay so.
 */
#include "physics/CxBarrierSeesaw.h"

#include "physics/CxLayerB2World.h"
#include "physics/data/BarrierPolygons.h"

namespace {

// The board turns about picture point (320, 740), this far below the base's origin.
constexpr float kPivotBelow = 2.6f;
// Where the artwork puts each picture's reference point.
const engine::Vec2 kBaseAnchor(0.5f, 0.5520833f);
const engine::Vec2 kBoardAnchor(0.5f, 0.28125f);

}  // namespace

CxBarrierSeesaw* CxBarrierSeesaw::create() {
    return initEmpty(new (std::nothrow) CxBarrierSeesaw());
}

bool CxBarrierSeesaw::setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) {
    // Adds a picture, then moves its reference point off the default; a null sprite skips that
    // last step.
    auto addAnchoredPicture = [&](CxSpriteBody* sprite, b2Body* body, const char* frame, int z,
                                  const engine::Vec2& anchor) {
        addPicture(world, sprite, body, frame, z, colour);
        if (sprite) sprite->setAnchorPoint(anchor);
    };

    b2Body* base = createPolygonBody(world, b2_staticBody, kPolygonsSeesawBase, 0.15f, 1.0f);
    placeBody(base, x, y, 0.0f);
    addAnchoredPicture(this, base, "ground_seesaw_base_u.png", 100, kBaseAnchor);
    addAnchoredPicture(CxSpriteBody::create(), base, "ground_seesaw_base_b.png", 300, kBaseAnchor);

    b2BodyDef boardDef;
    boardDef.type = b2_dynamicBody;
    b2Body* board = world->m_world->CreateBody(&boardDef);
    // The offset raises the polygons by 2.6 m, so that the pivot point (0, -2.6) falls on the
    // board's own origin.
    addPolygons(board, kPolygonsSeesawBoard, 0.15f, 3.0f, b2Vec2(0.0f, kPivotBelow));
    placeBody(board, x, y - kPivotBelow, 0.0f);
    addAnchoredPicture(CxSpriteBody::create(), board, "ground_seesaw_board_u.png", 101, kBoardAnchor);
    addAnchoredPicture(CxSpriteBody::create(), board, "ground_seesaw_board_b.png", 301, kBoardAnchor);

    b2RevoluteJointDef joint;
    joint.Initialize(base, board, b2Vec2(x, y - kPivotBelow));
    // The joint has no angle limit, so contact with the wedge has to stop the board; Box2D would
    // otherwise ignore it.
    joint.collideConnected = true;
    world->m_world->CreateJoint(&joint);

    // Tilted only now, so that the joint angle starts at the tilt.
    placeBody(board, x, y - kPivotBelow, angle);
    return true;
}
