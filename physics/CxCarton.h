#pragma once
#include "physics/CxCartonFace.h"
#include "physics/CxSpriteBody.h"

class CxLayerB2World;
class b2Shape;

// A box of the stage. Normal cartons (group 1) must stay on the field; alien cartons (group 2) must be
// thrown off it. The body exists from setup on; a carton taken out of play keeps no body.
class CxCarton : public CxSpriteBody {
public:
    enum State { kStateCreated = 0, kStateInPlay = 1, kStateOut = 2 };
    enum Group { kGroupNormal = 1, kGroupAlien = 2 };

    // The part every carton ends its setup with: registers the carton with the layer (z 0), moves the
    // body to (x, y) metres turned by `angle` degrees anticlockwise and puts the carton in play.
    virtual bool setup(CxLayerB2World* game, float x, float y, float angle);
    virtual int getGroup() const = 0;
    // Runs the face script (aliens only).
    void updateOnTick(float dt) override;

    int m_state = kStateCreated;
    CxLayerB2World* m_gameLayer = nullptr;  // the layer the carton was set up in
    CxCartonFace m_face{this};               // faces and comments; no character for normal cartons

protected:
    CxCarton() = default;

    // A dynamic body in the layer's world with one fixture of `shape`, bound to this sprite and
    // showing `frame`; the bullet and grabbable flags go to both the body and this sprite.
    void buildCarton(CxLayerB2World* game, const b2Shape& shape, float density, float friction, float restitution,
                     bool bullet, bool grabbable, const char* frame);
    // A number in [0, 1) from the C library generator.
    static double random01();
};
