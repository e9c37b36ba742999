// LayerColor: a window-sized solid quad under the node's colour and opacity.
#include "RenderFixture.h"
#include "engine/ActionsInterval.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"

using namespace engine;
using rendertest::RenderTest;

using ColourLayers = RenderTest;

// Runs a solid colour layer inside a real scene, stepping the host instead of calling drawFrame(),
// so that the fade advances and every step renders a frame. The quad is read back halfway, at the
// end, and after a direct colour change.
TEST_F(ColourLayers, AWindowSizedUntexturedQuadThatFades) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    LayerColor* layer = LayerColor::create(Color4B(0, 120, 60, 0));
    scene->addChild(layer);
    EXPECT_EQ(layer->getContentSize(), Size(640, 1024));
    m_host.step();
    // Alpha goes from 0 to 128 in two seconds, which is 120 steps: after 60 it is 64, after the
    // next 60 it is 128.
    layer->runAction(FadeTo::create(2, 128));
    m_host.step(60);

    ASSERT_EQ(backend()->draws().size(), 1u);
    const NullBackend::Call& call = *backend()->draws()[0];
    EXPECT_EQ(call.texture, 0u);
    ASSERT_EQ(call.quads.size(), 1u);
    const V3F_C4B_T2F_Quad& q = call.quads[0];
    EXPECT_EQ(q.bl.colors, Color4B(0, 120, 60, 64)) << "half way through the fade";
    EXPECT_FLOAT_EQ(q.bl.vertices.x, 0);
    EXPECT_FLOAT_EQ(q.bl.vertices.y, 0);
    EXPECT_FLOAT_EQ(q.tr.vertices.x, 640);
    EXPECT_FLOAT_EQ(q.tr.vertices.y, 1024);

    m_host.step(60);
    EXPECT_EQ(backend()->draws()[0]->quads[0].tr.colors, Color4B(0, 120, 60, 128));
    layer->setColor(Color3B(1, 2, 3));
    // The quad is current without another step, and the new colour keeps the faded alpha.
    EXPECT_EQ(layer->getQuad().tl.colors, Color4B(1, 2, 3, 128));
}
