#pragma once
#include <new>

#include "engine/Sprite.h"

class b2Body;

// A sprite that shows one Box2D body: it copies the body's position and angle onto itself and offers
// the hooks the world layer calls at fixed moments of a stage. The body belongs to the world; its
// user data points back to this sprite while it is bound.
class CxSpriteBody : public engine::Sprite {
public:
    // An empty sprite without a body.
    static CxSpriteBody* create();

    // Clears the previous body's user data, stores `body` (may be null) and points its user data here.
    void setBody(b2Body* body);
    // Moves the body to (x, y) metres keeping its angle; nothing without a body.
    void setBodyPos(float x, float y);

    // The sprite a body's user data names, or null.
    static CxSpriteBody* fromBody(b2Body* body);

    virtual void updateOnTick(float dt);
    // Position = body position × 100, rotation = body angle in degrees, clockwise.
    virtual void updateTransformByBody();
    virtual void onAfterReady();
    virtual void onBeforeJudge();

    b2Body* m_body = nullptr;  // not owned
    bool m_isBullet = false;     // a bullet by its own nature: grabbing must not clear the flag
    bool m_isGrabbable = false;  // a finger may grab this body

protected:
    CxSpriteBody() = default;

    // The tail of every create(): initialises the new object as an empty sprite and hands it to the
    // autorelease pool; null (and nothing leaked) when allocation or initialisation fails.
    template <typename T>
    static T* initEmpty(T* object) {
        if (object && object->init()) {
            object->autorelease();
            return object;
        }
        delete object;
        return nullptr;
    }
};
