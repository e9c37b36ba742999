// The mask sprite on the recording backend: inert, but its strip is recorded with the shader interface.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/TempDir.h"
#include "ccx/CCxMask.h"
#include "ccx/CCxShader.h"
#include "engine/Diagnostics.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/HeadlessHost.h"
#include "engine/NullBackend.h"
#include "engine/Program.h"
#include "engine/ProgramState.h"
#include "engine/ShadedPixels.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Texture2D.h"

using namespace engine;

namespace {

// Every byte is 255, so each texel is opaque white. The tests below look at recorded coordinates,
// colours and counts, not at texel contents.
Texture2D* texture(int w, int h) {
    const std::vector<uint8_t> px(static_cast<size_t>(w * h * 4), 255);
    return Texture2D::createWithData(px.data(), PixelFormat::RGBA8888, w, h);
}

// Each test gets its own host and running scene. The host is a member, so it stands before the
// constructor body asks the Director to run anything, and the first step is done before a test
// adds its nodes.
class MaskOnNullBackend : public ::testing::Test {
protected:
    MaskOnNullBackend() {
        host.getView()->setDesignResolutionSize(640, 1024, ResolutionPolicy::SHOW_ALL);
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        host.step();
    }
    // The cast is unchecked: it holds only while the host renders through the recording backend.
    // The pointer is looked up on each call instead of being stored, so it also follows the
    // renderer after a context loss.
    NullBackend* backend() { return static_cast<NullBackend*>(Director::getInstance()->getRenderer()->getBackend()); }

    HeadlessHost host;
    Scene* scene = nullptr;
};

// The result points into the call's own list, so it lives no longer than that record. A name that
// was not recorded gives null.
const NullBackend::StripAttribute* findAttribute(const NullBackend::Call& call, const std::string& name) {
    for (const auto& a : call.stripAttributes) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

}  // namespace

TEST_F(MaskOnNullBackend, TheStripCarriesPositionsAndColourOfTheNodeAndCoordinatesOfBothSprites) {
    Sprite* base = Sprite::createWithTexture(texture(64, 32));
    // Half of the 64-texel width starting at x 16, so u runs from 16/64 = 0.25 to 48/64 = 0.75.
    base->setTextureRect(Rect(16, 0, 32, 32));
    base->setFlippedY(true);
    Sprite* mask = Sprite::createWithTexture(texture(32, 32));
    ccx::CCxMask* sprite = ccx::CCxMask::create(mask, base);
    ASSERT_NE(sprite, nullptr);
    // 32 is the width of the base's rectangle, not of its 64-texel texture.
    EXPECT_EQ(sprite->getContentSize().width, 32);
    sprite->setOpacity(128);
    scene->addChild(sprite);
    host.step();

    std::vector<const NullBackend::Call*> strips;
    for (const NullBackend::Call* c : backend()->draws()) {
        if (c->kind == NullBackend::CallKind::Strip) strips.push_back(c);
    }
    // Fatal, because strips[0] is read next.
    ASSERT_EQ(strips.size(), 1u);
    const NullBackend::Call& strip = *strips[0];
    EXPECT_EQ(strip.stripVertexCount, 4u);
    EXPECT_EQ(strip.program, sprite->getProgramState()->getProgram()->getBackendId());
    // The vectors are compared element by element, so the order counts too: base first, then mask.
    const std::vector<std::pair<std::string, TextureId>> textures = {
        {"u_baseTex", base->getTexture()->getBackendId()}, {"u_maskTex", mask->getTexture()->getBackendId()}};
    EXPECT_EQ(strip.stripTextures, textures);
    // One batch of four vertices in the whole frame: the two held sprites supply textures and
    // coordinates but are not drawn on their own.
    EXPECT_EQ(Director::getInstance()->getRenderer()->getDrawnBatches(), 1u);
    EXPECT_EQ(Director::getInstance()->getRenderer()->getDrawnVertices(), 4u);

    // Where each attribute must come from: position and colour from the mask node's own quad, each
    // set of coordinates from the quad of the sprite whose texture it samples.
    const struct {
        const char* name;
        const V3F_C4B_T2F_Quad* quad;
        int components;
    } expected[] = {{"a_position", &sprite->getQuad(), 3},
                    {"a_texCoord", &base->getQuad(), 2},
                    {"a_maskCoord", &mask->getQuad(), 2},
                    {"a_color", &sprite->getQuad(), 4}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        const NullBackend::StripAttribute* a = findAttribute(strip, e.name);
        ASSERT_NE(a, nullptr);
        ASSERT_EQ(a->components, e.components);
        ASSERT_EQ(a->values.size(), static_cast<size_t>(4 * e.components));
        // The quad is walked as an array of four vertices starting at tl, so the strip's vertex
        // order has to match the member order of the quad.
        const V3F_C4B_T2F* v = &e.quad->tl;
        for (int i = 0; i < 4; ++i) {
            const Color4B& rgba = v[i].colors;
            std::vector<float> want;
            // The component count selects the field: 3 is a position, 4 a colour, 2 texture
            // coordinates. Colours are expected as floats from 0 to 255, not scaled to 0..1.
            if (e.components == 3) want = {v[i].vertices.x, v[i].vertices.y, v[i].vertices.z};
            else if (e.components == 4) want = {float(rgba.r), float(rgba.g), float(rgba.b), float(rgba.a)};
            else want = {v[i].texCoords.u, v[i].texCoords.v};
            for (size_t c = 0; c < want.size(); ++c) {
                // Values lie flat, vertex after vertex: for a two-component attribute, vertex 2 is
                // at indices 4 and 5.
                EXPECT_EQ(a->values[static_cast<size_t>(i) * want.size() + c], want[c]) << "vertex " << i;
            }
        }
    }
    // The base's rectangle and flip decide the sampled texels: u from 0.25 to 0.75, v flipped.
    EXPECT_FLOAT_EQ(findAttribute(strip, "a_texCoord")->values[0], 0.25f);
    // The rectangle spans the full height of the texture, so the top-left v would be 0 unflipped
    // and is 1 with the flip.
    EXPECT_FLOAT_EQ(findAttribute(strip, "a_texCoord")->values[1], 1.0f);
    // Index 3 is the alpha of the first vertex, which carries the node's opacity.
    EXPECT_FLOAT_EQ(findAttribute(strip, "a_color")->values[3], 128.0f);
}

TEST_F(MaskOnNullBackend, TheShaderIsTheMaskShaderWithAnEmptyPrefix) {
    ccx::CCxMask* sprite = ccx::CCxMask::create(Sprite::createWithTexture(texture(4, 4)),
                                                Sprite::createWithTexture(texture(4, 4)));
    ASSERT_NE(sprite, nullptr);
    const ccx::CCxShader* shader = sprite->getShader();
    EXPECT_EQ(shader->getName(), "CCxShaderMask");
    EXPECT_EQ(shader->getVertSource(), ccx::CCxMask::kVertexShader);
    EXPECT_EQ(shader->getFragSource(), ccx::CCxMask::kFragmentShader);
    const NullBackend::ProgramRecord& program =
        backend()->programs().at(sprite->getProgramState()->getProgram()->getBackendId());
    EXPECT_EQ(program.vertexSource, ccx::CCxMask::kVertexShader);
    // This is a plain text search, so even a change of spacing in the shader's expression fails
    // the test.
    const char* multiply = "v_fragmentColor * (texture2D(u_baseTex, v_texCoord) * texture2D(u_maskTex, v_maskCoord))";
    EXPECT_NE(program.fragmentSource.find(multiply), std::string::npos);

    // The prefix is put in front of both sources unchanged. Its own newline ends the #define line;
    // no separator is added.
    ccx::CCxShader* prefixed = ccx::CCxShader::createWithByteArrays("V", "F", "n", "#define X\n");
    EXPECT_EQ(prefixed->getVertSource(), "#define X\nV");
    EXPECT_EQ(prefixed->getFragSource(), "#define X\nF");
}

TEST_F(MaskOnNullBackend, MissingSpritesDrawNothingAndAMissingBaseFailsCreation) {
    EXPECT_EQ(ccx::CCxMask::create(Sprite::createWithTexture(texture(4, 4)), nullptr), nullptr);
    // A base sprite that exists but was given no texture is refused just like a null one.
    EXPECT_EQ(ccx::CCxMask::create(Sprite::createWithTexture(texture(4, 4)), Sprite::create()), nullptr);
    // A missing mask, unlike a missing base, still yields a node; it just records no draw.
    ccx::CCxMask* sprite = ccx::CCxMask::create(nullptr, Sprite::createWithTexture(texture(4, 4)));
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    host.step();
    EXPECT_TRUE(backend()->draws().empty());
}

TEST_F(MaskOnNullBackend, SettingTheHeldSpriteAgainKeepsItAndReplacingReleasesTheOld) {
    Sprite* mask = Sprite::createWithTexture(texture(4, 4));
    Sprite* base = Sprite::createWithTexture(texture(4, 4));
    ccx::CCxMask* sprite = ccx::CCxMask::create(mask, base);
    // Taken after creation, so the count includes the reference held by the mask node. No frame is
    // stepped in this test, so no autorelease pool drains between the readings.
    const unsigned held = mask->getReferenceCount();
    sprite->setMaskSprite(mask);
    EXPECT_EQ(mask->getReferenceCount(), held);
    Sprite* other = Sprite::createWithTexture(texture(4, 4));
    const unsigned otherBefore = other->getReferenceCount();
    sprite->setMaskSprite(other);
    EXPECT_EQ(sprite->getMaskSprite(), other);
    // Exactly one reference goes, the node's own. The autorelease pool still keeps the old mask
    // alive for this reading.
    EXPECT_EQ(mask->getReferenceCount(), held - 1);
    EXPECT_EQ(other->getReferenceCount(), otherBefore + 1);
    sprite->setBaseSprite(base);
    EXPECT_EQ(sprite->getBaseSprite(), base);
}

TEST_F(MaskOnNullBackend, ARebuiltRendererGivesAFreshProgramStateOverTheRecompiledShader) {
    ccx::CCxMask* sprite = ccx::CCxMask::create(Sprite::createWithTexture(texture(4, 4)),
                                                Sprite::createWithTexture(texture(4, 4)));
    scene->addChild(sprite);
    host.step();
    // Kept only to compare addresses; it is not dereferenced after the loss.
    const ProgramState* before = sprite->getProgramState();
    host.loseContext();
    // Checked before the next step: the new state must already be in place when loseContext
    // returns, not first at drawing.
    EXPECT_NE(sprite->getProgramState(), before);
    host.step();
    size_t strips = 0;
    // The comparison adds 0 or 1. A strip was also drawn before the loss, so the total of 1 shows
    // that earlier calls are not carried over.
    for (const NullBackend::Call* c : backend()->draws()) strips += c->kind == NullBackend::CallKind::Strip;
    EXPECT_EQ(strips, 1u);
}

TEST_F(MaskOnNullBackend, ShaderSourcesFromFilesGoBehindThePrefixAndAMissingFileFailsCreation) {
    const testsupport::TempDir tempDir;
    const std::string dir = tempDir.path() + "ccx_shader";
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // shader is loaded.
    std::ofstream(dir + "/a.vsh") << "void main() {}";
    std::ofstream(dir + "/a.fsh") << "void main() { gl_FragColor = vec4(1.0); }";
    FileUtils::getInstance()->setSearchPaths({dir});
    std::vector<std::string> reports;
    // The handler captures the local vector by reference, which is why it is cleared again at the
    // end of the test.
    setDiagnosticHandler([&](const std::string& m) { reports.push_back(m); });

    ccx::CCxShader* shader = ccx::CCxShader::createWithFilenames("a.vsh", "a.fsh", "files", "#define P\n");
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->getVertSource(), "#define P\nvoid main() {}");
    EXPECT_EQ(shader->getFragSource(), "#define P\nvoid main() { gl_FragColor = vec4(1.0); }");
    EXPECT_EQ(ccx::CCxShader::createWithFilenames("a.vsh", "missing.fsh", "files", ""), nullptr);
    // One report over both creations: the successful one is silent and the missing file is
    // reported once.
    EXPECT_EQ(reports.size(), 1u);

    setDiagnosticHandler(nullptr);
    FileUtils::getInstance()->setSearchPaths({});
    std::filesystem::remove_all(dir);
}

TEST_F(MaskOnNullBackend, TheStripShadesTheMasksQuadClippedToTheWindow) {
    struct Case {
        const char* what;
        Vec2 centre;    // design units; the window is 640 x 1024 at one pixel a unit
        double pixels;  // of the 32 x 32 sprite shown twice as large
    };
    // The position is the sprite's centre and the drawn size is 64 × 64. At x 0 it spans -32..32,
    // leaving 32 columns inside; at y 1100 it spans 1068..1132, wholly above 1024.
    const Case cases[] = {
        {"inside", Vec2(320, 512), 64 * 64},
        {"half beyond the left edge", Vec2(0, 512), 32 * 64},
        {"beyond the top", Vec2(320, 1100), 0},
    };
    for (const Case& c : cases) {
        ccx::CCxMask* sprite = ccx::CCxMask::create(Sprite::createWithTexture(texture(32, 32)),
                                                    Sprite::createWithTexture(texture(32, 32)));
        ASSERT_NE(sprite, nullptr);
        sprite->setScale(2);
        sprite->setPosition(c.centre);
        scene->addChild(sprite);
        host.step();
        EXPECT_NEAR(countShadedPixels(*backend(), host.getView()->getViewportRect()), c.pixels, 0.01) << c.what;
        // Without this the next case would count this sprite's pixels as well.
        sprite->removeFromParent();
    }
}
