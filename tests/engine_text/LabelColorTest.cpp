/*
 * Checks the colours that reach the renderer for a bitmap-font label with a shadow, by comparing
 * the vertex colours of its quads. With the text "AB" a shadowed label gives four quads, the two
 * shadow ones first, and the tests index them by that order. Colour and shadow are tested by
 * drawing the label directly, fades by running a scene through the frame loop.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TextTestHost.h"
#include "engine/ActionsInterval.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Label;

class LabelColor : public texttest::TextTest {
protected:
    // "AB" with a shadow of (10, 20, 30, 200) at (2, −3), blur 10; lower-left corner at the origin.
    Label* shadowedLabel() {
        Label* label = Label::createWithBitmapFont(writeFixtureFont(), "AB");
        if (!label) return nullptr;
        label->setAnchorPoint(engine::Vec2(0, 0));
        label->enableShadow(Color4B(10, 20, 30, 200), engine::Size(2, -3), 10);
        return label;
    }

    // The quads of the last frame the director drew.
    std::vector<engine::V3F_C4B_T2F_Quad> lastFrameQuads() const {
        std::vector<engine::V3F_C4B_T2F_Quad> quads;
        // Quads are appended in draw order across draw calls, so shadow and glyphs keep their
        // places even if they are drawn separately.
        for (const engine::NullBackend::Call* call : backend()->draws()) {
            quads.insert(quads.end(), call->quads.begin(), call->quads.end());
        }
        return quads;
    }
};

void expectColor(const engine::V3F_C4B_T2F_Quad& q, const Color4B& c) {
    for (const engine::V3F_C4B_T2F* v : {&q.tl, &q.bl, &q.tr, &q.br}) EXPECT_EQ(v->colors, c);
}

TEST_F(LabelColor, TheShadowIsAnOffsetCopyDrawnFirst) {
    Label* label = shadowedLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_EQ(label->getShadowBlur(), 10);
    auto quads = drawQuads(label);
    ASSERT_EQ(quads.size(), 4u);
    // Quad i is the shadow of glyph quad i + 2, so each pair must differ by exactly the shadow
    // offset.
    for (size_t i = 0; i < 2; ++i) {
        expectColor(quads[i], Color4B(10, 20, 30, 200));
        expectColor(quads[i + 2], Color4B(255, 255, 255, 255));
        EXPECT_FLOAT_EQ(texttest::quadLeft(quads[i]), texttest::quadLeft(quads[i + 2]) + 2);
        EXPECT_FLOAT_EQ(texttest::quadBottom(quads[i]), texttest::quadBottom(quads[i + 2]) - 3);
    }
    // The shadow does not change the text's extent.
    EXPECT_EQ(label->getContentSize(), engine::Size(16, 12));

    label->disableShadow();
    EXPECT_EQ(drawQuads(label).size(), 2u);
}

TEST_F(LabelColor, ColourAndTextColourTintGlyphsAndShadow) {
    Label* label = shadowedLabel();
    ASSERT_NE(label, nullptr);
    label->setColor(Color3B(255, 0, 128));
    label->setTextColor(Color4B(255, 255, 0, 255));
    auto quads = drawQuads(label);
    ASSERT_EQ(quads.size(), 4u);
    // Shadow channels are multiplied by the label's colour: 20 × 0 / 255 = 0 and 30 × 128 / 255 ≈
    // 15. The text colour's zero blue does not reach the shadow, or the 15 would be 0. A glyph
    // takes both colours, so its green and blue each become 0.
    expectColor(quads[0], Color4B(10, 0, 15, 200));
    expectColor(quads[2], Color4B(255, 0, 0, 255));
}

// Fades through the frame loop: on the label itself, and on a cascading parent (the "-1" mark's way).
class LabelFade : public LabelColor, public ::testing::WithParamInterface<bool> {};

TEST_P(LabelFade, ReachesGlyphsAndShadow) {
    const bool fadeParent = GetParam();
    engine::Scene* scene = engine::Scene::create();
    engine::Node* holder = engine::Node::create();
    // Without cascading, a fade on the holder would change the holder's own opacity and leave the
    // label as it was.
    holder->setCascadeOpacityEnabled(true);
    scene->addChild(holder);
    Label* label = shadowedLabel();
    ASSERT_NE(label, nullptr);
    holder->addChild(label);
    engine::Director::getInstance()->runWithScene(scene);

    (fadeParent ? static_cast<engine::Node*>(holder) : label)->runAction(engine::FadeTo::create(0.5f, 51));
    m_host.step(10);
    auto midway = lastFrameQuads();
    ASSERT_EQ(midway.size(), 4u);
    // Strictly between the start and end values, so an opacity that jumped straight to its target
    // would fail.
    EXPECT_LT(midway[2].tl.colors.a, 255);
    EXPECT_GT(midway[2].tl.colors.a, 51);
    EXPECT_LT(midway[0].tl.colors.a, 200);

    m_host.step(30);
    auto faded = lastFrameQuads();
    ASSERT_EQ(faded.size(), 4u);
    expectColor(faded[0], Color4B(10, 20, 30, 40));  // 200 × 51 / 255
    expectColor(faded[1], Color4B(10, 20, 30, 40));
    expectColor(faded[2], Color4B(255, 255, 255, 51));
    expectColor(faded[3], Color4B(255, 255, 255, 51));
}

INSTANTIATE_TEST_SUITE_P(OnLabelOrParent, LabelFade, ::testing::Bool());

}  // namespace
