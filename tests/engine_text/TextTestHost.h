#pragma once
// The headless engine, a diagnostics recorder and a small bitmap font written to a temporary folder,
// shared by the text, particle and audio tests.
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
#include "support/PngBytes.h"
#include "support/TempDir.h"

namespace texttest {

// A white w × h RGBA picture as PNG bytes.
inline std::string whitePng(int w, int h) {
    return testsupport::encodePng(w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 255));
}

// The fixture font: line height 12 on a 64 × 64 page.
//   'A' 8 × 10 at (0, 0), offsets (1, 2), advance 10
//   'B' 6 × 10 at (10, 0), offsets (0, 2), advance 8
//   ' ' advance 5, no picture
//   kerning A→B −2
inline const char* kFixtureFont =
    "info face=\"Fixture Sans\" size=12 bold=0 italic=0 charset=\"\" unicode=1 padding=0,0,0,0 spacing=1,1\n"
    "common lineHeight=12 base=10 scaleW=64 scaleH=64 pages=1 packed=0\n"
    "page id=0 file=\"fixture.png\"\n"
    "chars count=3\n"
    "char id=65 x=0 y=0 width=8 height=10 xoffset=1 yoffset=2 xadvance=10 page=0 chnl=15\n"
    "char id=66 x=10 y=0 width=6 height=10 xoffset=0 yoffset=2 xadvance=8 page=0 chnl=15\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0 chnl=15\n"
    "kernings count=1\n"
    "kerning first=65 second=66 amount=-2\n";

class TextTest : public ::testing::Test {
protected:
    TextTest() {
        m_host.getView()->setDesignResolutionSize(640, 1024, engine::ResolutionPolicy::SHOW_ALL);
        engine::setDiagnosticHandler([this](const std::string& m) { m_problems.push_back(m); });
        backend()->recordQuads();
    }
    ~TextTest() override { engine::setDiagnosticHandler(nullptr); }

    engine::Renderer* renderer() const { return engine::Director::getInstance()->getRenderer(); }
    engine::NullBackend* backend() const { return static_cast<engine::NullBackend*>(renderer()->getBackend()); }

    // The fixture font and its page; returns the font's path. Every test folder is new, so the
    // font cache never hands one test's font to another.
    std::string writeFixtureFont(const std::string& name = "fixture.fnt") {
        m_dir.write("fixture.png", whitePng(64, 64));
        return m_dir.write(name, kFixtureFont);
    }

    // Visits `root` with the identity transform, renders, and returns the quads drawn, in order.
    std::vector<engine::V3F_C4B_T2F_Quad> drawQuads(engine::Node* root) {
        root->visit(renderer(), engine::Mat4(), 0);
        renderer()->render();
        std::vector<engine::V3F_C4B_T2F_Quad> quads;
        for (const engine::NullBackend::Call* call : backend()->draws()) {
            quads.insert(quads.end(), call->quads.begin(), call->quads.end());
        }
        return quads;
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

// The left and right edges of a quad (node space with an identity transform).
inline float quadLeft(const engine::V3F_C4B_T2F_Quad& q) { return q.bl.vertices.x; }
inline float quadRight(const engine::V3F_C4B_T2F_Quad& q) { return q.br.vertices.x; }
inline float quadBottom(const engine::V3F_C4B_T2F_Quad& q) { return q.bl.vertices.y; }
inline float quadTop(const engine::V3F_C4B_T2F_Quad& q) { return q.tl.vertices.y; }

}  // namespace texttest
