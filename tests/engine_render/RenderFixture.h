#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Diagnostics.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/HeadlessHost.h"
#include "engine/Node.h"
#include "engine/NullBackend.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "support/PngBytes.h"
#include "support/TempDir.h"

namespace rendertest {

// RGBA8888 pixels of a w × h picture where pixel (x, y) (row y from the top) is
// (x * 16, y * 16, seed, 255), so every pixel of a small picture differs.
inline std::vector<uint8_t> patternPixels(int w, int h, uint8_t seed = 7) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(x * 16);
            p[1] = static_cast<uint8_t>(y * 16);
            p[2] = seed;
            p[3] = 255;
        }
    }
    return px;
}

using testsupport::encodePng;

// Element-wise (so 0 and -0 agree).
inline void expectMatrixEq(const engine::Mat4& actual, const engine::Mat4& expected) {
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(actual.m[i], expected.m[i]) << "element " << i;
}

struct AtlasFrame {
    std::string name;
    std::string rect;  // "{{x,y},{w,h}}"
    bool rotated = false;
    std::string sourceSize;  // "{w,h}"
    std::string offset = "{0,0}";  // "{x,y}": a trimmed rectangle's centre from the source's centre
};

// An atlas property list in the content pack's format.
inline std::string atlasPlist(const std::string& page, const std::vector<AtlasFrame>& frames) {
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    for (const AtlasFrame& f : frames) {
        s += "<key>" + f.name + "</key>\n<dict>\n<key>rect</key><string>" + f.rect +
             "</string>\n<key>offset</key><string>" + f.offset + "</string>\n<key>rotated</key>" +
             (f.rotated ? "<true/>" : "<false/>") + "\n<key>sourceSize</key><string>" + f.sourceSize +
             "</string>\n</dict>\n";
    }
    s += "</dict>\n<key>metadata</key>\n<dict>\n<key>textureFileName</key><string>" + page +
         "</string>\n<key>size</key><string>{64,32}</string>\n</dict>\n</dict>\n</plist>\n";
    return s;
}

// A headless engine with a 640 × 1024 design window, the null backend recording quads, a recorder for
// diagnostics and a temporary folder for fixtures. The frame cache is a program-wide singleton: it is emptied after
// every test.
class RenderTest : public ::testing::Test {
protected:
    RenderTest() {
        m_host.getView()->setDesignResolutionSize(640, 1024, engine::ResolutionPolicy::SHOW_ALL);
        engine::setDiagnosticHandler([this](const std::string& m) { m_problems.push_back(m); });
        backend()->recordQuads();
    }
    ~RenderTest() override {
        engine::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        engine::setDiagnosticHandler(nullptr);
    }

    engine::Renderer* renderer() const { return engine::Director::getInstance()->getRenderer(); }
    engine::NullBackend* backend() const { return static_cast<engine::NullBackend*>(renderer()->getBackend()); }
    engine::TextureCache* textures() const { return engine::Director::getInstance()->getTextureCache(); }

    // Visits `root` with the identity transform and renders the frame.
    void drawFrame(engine::Node* root) {
        root->visit(renderer(), engine::Mat4(), 0);
        renderer()->render();
    }

    std::string writePng(const std::string& name, int w, int h, uint8_t seed = 7) {
        return m_dir.write(name, encodePng(w, h, patternPixels(w, h, seed)));
    }

    // A 64 × 32 page "page.png" with its atlas "atlas.plist" holding `frames`.
    std::string writeAtlas(const std::vector<AtlasFrame>& frames, const std::string& plist = "atlas.plist",
                           const std::string& page = "page.png") {
        writePng(page, 64, 32);
        return m_dir.write(plist, atlasPlist(page, frames));
    }

    // The standard atlas: "a.png" (0, 0, 16, 8), "b.png" (16, 0, 8, 16), "c.png" (32, 8, 32, 24).
    std::string writeStandardAtlas() {
        return writeAtlas({{"a.png", "{{0,0},{16,8}}", false, "{16,8}"},
                           {"b.png", "{{16,0},{8,16}}", false, "{8,16}"},
                           {"c.png", "{{32,8},{32,24}}", false, "{32,24}"}});
    }

    size_t problemsContaining(const std::string& text) const {
        size_t n = 0;
        for (const std::string& p : m_problems) n += p.find(text) != std::string::npos;
        return n;
    }

    engine::HeadlessHost m_host;
    testsupport::TempDir m_dir;
    std::vector<std::string> m_problems;
};

}  // namespace rendertest
