/*
 * Checks the colours and places of the quads a label draws when it has a shadow. Each test builds
 * on the same two-letter label, whose four quads come in a fixed order: the shadow's two first,
 * then the text's two, so quad i + 2 is the glyph that casts shadow quad i. Most tests draw the
 * label directly; the fades run in a scene through the frame loop and read back what the last
 * frame drew.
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
        // The quads are joined in the order of the draw calls, so an index counts across calls and
        // the shadow's quads still come before the text's.
        std::vector<engine::V3F_C4B_T2F_Quad> quads;
        for (const engine::NullBackend::Call* call : backend()->draws()) {
            quads.insert(quads.end(), call->quads.begin(), call->quads.end());
        }
        return quads;
    }
};

// All four corners are compared, as a colour set on only some of them would show as a gradient.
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
    for (size_t i = 0; i < 2; ++i) {
        expectColor(quads[i], Color4B(10, 20, 30, 200));
        expectColor(quads[i + 2], Color4B(255, 255, 255, 255));
        EXPECT_FLOAT_EQ(texttest::quadLeft(quads[i]), texttest::quadLeft(quads[i + 2]) + 2);
        EXPECT_FLOAT_EQ(texttest::quadBottom(quads[i]), texttest::quadBottom(quads[i + 2]) - 3);
    }
    // The shadow does not change the text's extent.
    EXPECT_EQ(label->getContentSize(), engine::Size(16, 12));

    // Without the shadow only the two text quads remain.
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
    // Colours multiply channel by channel over 255. The shadow takes the label's colour but not
    // the text colour: blue is 30 × 128 / 255 = 15, where the text colour's blue of 0 would have
    // made it 0. The text takes both, so its green is lost to the one and its blue to the other.
    expectColor(quads[0], Color4B(10, 0, 15, 200));
    expectColor(quads[2], Color4B(255, 0, 0, 255));
}

// The coloured glyph quads are kept from one draw to the next: every change that reaches them must
// show in the next draw, the unchanged layer staying as it was.
TEST_F(LabelColor, EachChangeAfterADrawShowsInTheNextDraw) {
    struct Case {
        const char* name;
        void (*change)(Label*);
        Color4B shadow;
        Color4B text;
        float shadowShiftX;
    };
    // Colour and opacity reach both layers, the text colour only the text, and enableShadow only
    // the shadow. At opacity 51 the shadow's alpha is 200 × 51 / 255 = 40. The lambdas must stay
    // without captures to convert to the plain function pointer.
    const Case cases[] = {
        {"colour", [](Label* l) { l->setColor(Color3B(255, 0, 128)); }, {10, 0, 15, 200}, {255, 0, 128, 255}, 2},
        {"opacity", [](Label* l) { l->setOpacity(51); }, {10, 20, 30, 40}, {255, 255, 255, 51}, 2},
        {"text colour", [](Label* l) { l->setTextColor(Color4B(0, 255, 0, 255)); }, {10, 20, 30, 200}, {0, 255, 0, 255}, 2},
        {"shadow colour", [](Label* l) { l->enableShadow(Color4B(1, 2, 3, 4), engine::Size(2, -3)); }, {1, 2, 3, 4},
         {255, 255, 255, 255}, 2},
        {"shadow offset", [](Label* l) { l->enableShadow(Color4B(10, 20, 30, 200), engine::Size(5, -3)); },
         {10, 20, 30, 200}, {255, 255, 255, 255}, 5},
    };
    for (const Case& c : cases) {
        // A fresh label for each case, so that the changes do not add up.
        Label* label = shadowedLabel();
        ASSERT_NE(label, nullptr);
        const auto first = drawQuads(label);
        ASSERT_EQ(first.size(), 4u) << c.name;
        // A second draw with nothing changed must give the same number of quads, and it puts kept
        // quads in use before the change is made.
        EXPECT_EQ(drawQuads(label).size(), 4u) << c.name;
        c.change(label);
        const auto quads = drawQuads(label);
        ASSERT_EQ(quads.size(), 4u) << c.name;
        for (size_t i = 0; i < 2; ++i) {
            expectColor(quads[i], c.shadow);
            expectColor(quads[i + 2], c.text);
            EXPECT_FLOAT_EQ(texttest::quadLeft(quads[i]), texttest::quadLeft(quads[i + 2]) + c.shadowShiftX) << c.name;
            // Compared with the first draw: no change here, not even a new shadow offset, may move
            // the text itself.
            EXPECT_FLOAT_EQ(texttest::quadLeft(quads[i + 2]), texttest::quadLeft(first[i + 2])) << c.name;
        }
    }

    // New text: new glyphs, in the colours kept.
    Label* label = shadowedLabel();
    ASSERT_NE(label, nullptr);
    label->setColor(Color3B(0, 0, 255));
    ASSERT_EQ(drawQuads(label).size(), 4u);
    label->setString("ABA");
    const auto longer = drawQuads(label);
    // Three glyphs in two layers: index 5 is the last letter of the text, index 0 the first of the
    // shadow.
    ASSERT_EQ(longer.size(), 6u);
    expectColor(longer[5], Color4B(0, 0, 255, 255));
    expectColor(longer[0], Color4B(0, 0, 30, 200));
}

// Fades through the frame loop: on the label itself, and on a cascading parent (the "-1" mark's way).
class LabelFade : public LabelColor, public ::testing::WithParamInterface<bool> {};

TEST_P(LabelFade, ReachesGlyphsAndShadow) {
    const bool fadeParent = GetParam();
    engine::Scene* scene = engine::Scene::create();
    engine::Node* holder = engine::Node::create();
    // Needed for the case that fades the holder: its opacity has to be passed down to the label.
    holder->setCascadeOpacityEnabled(true);
    scene->addChild(holder);
    Label* label = shadowedLabel();
    ASSERT_NE(label, nullptr);
    holder->addChild(label);
    engine::Director::getInstance()->runWithScene(scene);

    (fadeParent ? static_cast<engine::Node*>(holder) : label)->runAction(engine::FadeTo::create(0.5f, 51));
    // Part of the way through the half-second fade. Only bounds are checked, so the test does not
    // depend on the exact alpha of this frame.
    m_host.step(10);
    auto midway = lastFrameQuads();
    ASSERT_EQ(midway.size(), 4u);
    EXPECT_LT(midway[2].tl.colors.a, 255);
    EXPECT_GT(midway[2].tl.colors.a, 51);
    EXPECT_LT(midway[0].tl.colors.a, 200);

    // These further steps go past the end of the fade, so the final values can be compared
    // exactly.
    m_host.step(30);
    auto faded = lastFrameQuads();
    ASSERT_EQ(faded.size(), 4u);
    expectColor(faded[0], Color4B(10, 20, 30, 40));  // 200 × 51 / 255
    expectColor(faded[1], Color4B(10, 20, 30, 40));
    expectColor(faded[2], Color4B(255, 255, 255, 51));
    expectColor(faded[3], Color4B(255, 255, 255, 51));
}

// False fades the label itself, true the parent that holds it.
INSTANTIATE_TEST_SUITE_P(OnLabelOrParent, LabelFade, ::testing::Bool());

}  // namespace
