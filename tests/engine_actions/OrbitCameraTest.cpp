#include "ActionTestScene.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"
#include "engine/Layer.h"

using namespace engine;

namespace actiontest {
namespace {

class Orbit : public ActionTest {
protected:
    // A window-sized layer at (0, 0) pivoting on its left (anchor x 0) or right (anchor x 1) edge.
    Layer* addLayer(float anchorX) {
        Layer* layer = Layer::create();
        layer->setPosition(0, 0);
        layer->setAnchorPoint(Vec2(anchorX, 0));
        m_scene->addChild(layer);
        return layer;
    }

    static Vec2 inParent(const Node* node, const Vec2& p) { return node->getNodeToParentTransform().transformPoint(p); }
};

TEST_F(Orbit, TurningOutNarrowsOntoThePivotEdgeInPerspective) {
    // The title's turn out: 0.6 s, radius 1, angle z 0 → 90, angle x 0 → 1, then hidden.
    Layer* layer = addLayer(0);
    const Size size = layer->getContentSize();
    layer->runAction(Sequence::create(OrbitCamera::create(0.6f, 1, 0, 0, 90, 0, 1), Hide::create()));
    frames(18);  // halfway: 45°
    ASSERT_TRUE(layer->hasAdditionalTransform());
    const Vec2 nearBottom = inParent(layer, Vec2(0, 0));
    const Vec2 farBottom = inParent(layer, Vec2(size.width, 0));
    const Vec2 farTop = inParent(layer, Vec2(size.width, size.height));
    EXPECT_NEAR(nearBottom.x, 0, 1e-3);  // the pivot edge stays
    EXPECT_NEAR(nearBottom.y, 0, 1e-3);
    EXPECT_GT(farBottom.x, 0);
    EXPECT_LT(farBottom.x, size.width * 0.7071f);  // narrower than a flat 45° turn: it recedes
    EXPECT_GT(farBottom.y, 0);                      // and its far edge is shorter
    EXPECT_LT(farTop.y, size.height);
    frames(18);
    EXPECT_NEAR(inParent(layer, Vec2(size.width, size.height / 2)).x, 0, 0.05f);  // edge-on at 90°
    EXPECT_FALSE(layer->isVisible());
}

TEST_F(Orbit, TurningInEndsWithNoTransformLeft) {
    // The title's turn in: shown after 0.16 s, then angle z -90 → 0 and angle x 1 → 0 about the right
    // edge; at (0, 0) the layer must draw exactly like one that never turned.
    bool shown = false;
    Layer* layer = addLayer(1);
    Layer* untouched = addLayer(1);
    layer->setVisible(false);
    layer->runAction(Sequence::create(DelayTime::create(0.16f), Show::create(), OrbitCamera::create(0.6f, 1, 0, -90, 90, 1, -1),
                                      CallFunc::create([&] { shown = true; })));
    frames(10);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_TRUE(layer->hasAdditionalTransform());
    const Vec2 farEdge = inParent(layer, Vec2(0, layer->getContentSize().height / 2));
    EXPECT_GT(farEdge.x, layer->getContentSize().width * 0.9f);  // still nearly edge-on at the right
    frames(36);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(layer->hasAdditionalTransform());
    EXPECT_EQ(layer->getNodeToParentTransform(), untouched->getNodeToParentTransform());
}

TEST_F(Orbit, AnInstantTurnCompletesInOneStep) {
    // Time scale 0.001: the whole turn and its callback fall in the first step.
    bool shown = false;
    Layer* layer = addLayer(0);
    layer->runAction(Sequence::create(DelayTime::create(0.16f * 0.001f), Show::create(),
                                      OrbitCamera::create(0.6f * 0.001f, 1, 0, 90, -90, 1, -1),
                                      CallFunc::create([&] { shown = true; })));
    frame();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(layer->hasAdditionalTransform());
}

}  // namespace
}  // namespace actiontest
