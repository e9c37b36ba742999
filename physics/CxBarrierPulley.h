#pragma once
#include "engine/Color.h"
#include "physics/CxBarrier.h"

namespace engine {
class DrawNode;
}

// Bodies hung on two pulley ropes, with the ropes drawn as wires: redrawn in a tick when a body
// they hang from has moved since they were last drawn. Scene A: a plank below
// and a gondola to its right; loading the plank lifts the gondola. Scene B: two planks, one above the
// other, each rope running from the upper plank over two pins down to the lower one.
class CxBarrierPulley : public CxBarrier {
public:
    static CxBarrierPulley* create();
    // Scene A.
    bool setup(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour) override;
    void setupSceneA(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour);
    void setupSceneB(CxLayerB2World* world, float x, float y, float angle, const engine::Color3B& colour);

    // The wire's core and rim colours; set before a scene is built.
    void setWireColor(const engine::Color4F& core, const engine::Color4F& edge);

    // Each creates one body at `position` (metres; the pin is never turned), shows it on `sprite` and
    // adds the picture to the world layer; returns the body.
    b2Body* createPlate(CxLayerB2World* world, CxSpriteBody* sprite, b2Vec2 position, float angle,
                        const engine::Color3B& colour, bool first);
    b2Body* createGondola(CxLayerB2World* world, CxSpriteBody* sprite, b2Vec2 position, float angle,
                          const engine::Color3B& colour);
    b2Body* createPulleyPin(CxLayerB2World* world, CxSpriteBody* sprite, b2Vec2 position, float angle,
                            const engine::Color3B& colour);

    // Redraws both wires from the joints' present anchors, unless none has moved since the last draw.
    void updateOnTick(float dt) override;
    void updateDrawWire(b2PulleyJoint* joint);

    engine::DrawNode* m_wireNode = nullptr;  // not owned
    engine::Color4F m_wireColor{0, 0, 0, 0};
    engine::Color4F m_wireEdgeColor{0, 0, 0, 0};
    b2PulleyJoint* m_pulleyJointA = nullptr;  // not owned
    b2PulleyJoint* m_pulleyJointB = nullptr;  // not owned
    // The moving anchors of joints A and B (world metres) as the wires were last drawn.
    b2Vec2 m_drawnAnchors[4];
    bool m_wiresDrawn = false;

protected:
    CxBarrierPulley() = default;

private:
    b2PulleyJoint* createPulleyJoint(CxLayerB2World* world, b2Body* bodyA, b2Body* bodyB, const b2Vec2& groundA,
                                     const b2Vec2& groundB, const b2Vec2& anchorA, const b2Vec2& anchorB);
    void createWireNode(CxLayerB2World* world);
};
