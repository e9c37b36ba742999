#pragma once
#include <functional>
#include <vector>

#include <box2d/box2d.h>

#include "ccx/CCxLayerTouchable.h"

class CxCartonComment;
class CxSpriteBody;

// The play-field layer that owns a Box2D world: it keeps the list of its sprite bodies, forwards
// Box2D's destruction and query notices to virtual operations and calls each sprite-body hook on every
// listed body in one sweep. Body positions are metres in this layer's node space (100 units a metre).
class CxLayerB2World : public ccx::CCxLayerTouchable, public b2ContactListener {
public:
    // Forwards Box2D's implicit destructions (a body went, taking its fixtures and joints) to the layer.
    class CxDestructionListener : public b2DestructionListener {
    public:
        explicit CxDestructionListener(CxLayerB2World* layer) : m_layer(layer) {}
        void SayGoodbye(b2Joint* joint) override;
        void SayGoodbye(b2Fixture* fixture) override;

        CxLayerB2World* m_layer;
    };

    // One point query: the layer decides about each fixture reported and records the one it takes.
    class CxQueryCallback : public b2QueryCallback {
    public:
        CxQueryCallback(CxLayerB2World* layer, const b2Vec2& point) : m_layer(layer), m_point(point) {}
        bool ReportFixture(b2Fixture* fixture) override;

        CxLayerB2World* m_layer;
        b2Vec2 m_point;                 // metres
        b2Fixture* m_fixture = nullptr;  // the fixture found
    };

    // Sees a world just after each of its steps; the replay tool's trace hashes it.
    using StepObserver = std::function<void(const b2World& world)>;

    static CxLayerB2World* create();
    ~CxLayerB2World() override;

    // Steps m_world once by `timeStep` seconds, then shows it to the step observer, if one is set.
    void stepWorld(float timeStep, int velocityIterations, int positionIterations);
    // One observer for every play field of the process; an empty one for none (the default).
    static void setStepObserver(StepObserver observer);

    // Appends the body to the list and adds it as a child at that z-order; ignores null.
    virtual void addSpriteBody(CxSpriteBody* body, int zOrder);
    // Takes a carton's comment; here it becomes a child at z-order 500 (the game layer keeps its
    // comments in a layer of their own).
    virtual void addComment(CxCartonComment* comment);
    virtual void callBodys_updateOnTick(float dt);
    virtual void callBodys_updateTransformByBody();
    virtual void callBodys_onAfterReady();
    virtual void callBodys_onBeforeJudge();
    virtual void onB2_SayGoodbye(b2Fixture* fixture);
    virtual void onB2_SayGoodbye(b2Joint* joint);
    // Takes the fixture when its body is dynamic and shows a grabbable sprite body and its shape
    // contains the query point; true to go on searching.
    virtual bool onB2_ReportFixture(CxQueryCallback* query, b2Fixture* fixture);

    std::vector<CxSpriteBody*> m_spriteBodies;  // not owned: the scene graph holds them
    b2World* m_world = nullptr;                  // owned
    CxDestructionListener* m_destructionListener = nullptr;  // owned

protected:
    CxLayerB2World();
};
