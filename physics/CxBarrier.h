#pragma once
#include <box2d/box2d.h>

#include "engine/Color.h"
#include "physics/CxSpriteBody.h"

class CxLayerB2World;
struct BarrierPolygons;

// An obstacle of the play field. Shapes are authored in picture space (pixels of a w × h box, origin
// at its top-left, y down) and converted once to body space (metres, origin at the box centre, y up).
// The barrier sprite is the back picture; most barriers bind a second, front picture to the same body
// so that cartons (z 200) are drawn between the two.
class CxBarrier : public CxSpriteBody {
public:
    // Adds (dx, dy) to each of the first `count` vertices, in place.
    static b2Vec2* moveToBox2d(b2Vec2* vertices, unsigned count, float dx, float dy);
    // The body-space point of one picture-space point of a w × h box.
    static b2Vec2 getPointToBox2d(b2Vec2 point, float w, float h);
    // Converts the first `count` vertices in place.
    static b2Vec2* convertToBox2d(b2Vec2* vertices, unsigned count, float w, float h);
    // One polygon fixture from `def` per whole run of `perPolygon` vertices; the leftover is ignored,
    // and so is a run that cannot make a polygon (fewer than 3 or more than b2_maxPolygonVertices
    // vertices, or no area).
    static void createFixtureWithVertices(b2Vec2* vertices, unsigned count, unsigned perPolygon, b2Body* body,
                                          b2FixtureDef* def);

    // Builds the bodies, fixtures, joints and pictures at (x, y) metres, turned `angle` degrees
    // anticlockwise, tinted with `colour`, and hands the pictures to `world`.
    virtual bool setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) = 0;

protected:
    CxBarrier() = default;

    // A body of `type` at the origin carrying the converted polygons, restitution 0.
    static b2Body* createPolygonBody(CxLayerB2World* world, b2BodyType type, const BarrierPolygons& polygons,
                                     float friction, float density);
    // Converts the polygons to body space, moves them by `offset` metres and adds them to `body`.
    static void addPolygons(b2Body* body, const BarrierPolygons& polygons, float friction, float density,
                            const b2Vec2& offset);
    // Moves the body to (x, y) turned by `angle` degrees.
    static void placeBody(b2Body* body, float x, float y, float angle);
    // Shows `frame` on `sprite`, binds it to `body`, tints it and adds it to `world` at z.
    static void addPicture(CxLayerB2World* world, CxSpriteBody* sprite, b2Body* body, const char* frame, int z,
                           const engine::Color3B& colour);
    // The barrier itself as back picture, then (when `front` is not null) a new front picture.
    void addPictures(CxLayerB2World* world, b2Body* body, const char* back, int backZ, const char* front,
                     int frontZ, const engine::Color3B& colour);
};
