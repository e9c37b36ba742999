#pragma once
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/HeadlessHost.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/gl/GlBackend.h"
#include "engine/gl/HeadlessGl.h"

namespace rendergl {

struct Rgba {
    int r, g, b, a;
};

inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// Colour channels within 2 of each other (linear filtering and 8-bit blending round). The screen's
// alpha means nothing, so nearRgb leaves it out.
inline bool nearRgb(const Rgba& a, const Rgba& b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}
inline bool near(const Rgba& a, const Rgba& b) {
    return nearRgb(a, b) && std::abs(a.a - b.a) <= 2;
}

// A headless host drawing through the GL backend into an offscreen frame of `frame` pixels, with the
// design resolution `design` fitted in (show-all) and one empty scene running. Tests skip when the
// machine cannot make an EGL context.
class GlTest : public ::testing::Test {
protected:
    void startHost(const engine::Size& frame, const engine::Size& design) {
        m_host.reset();
        m_host = std::make_unique<engine::HeadlessHost>(frame);
        m_host->getView()->setDesignResolutionSize(design.width, design.height, engine::ResolutionPolicy::SHOW_ALL);
        if (!m_gl.install(*m_host)) GTEST_SKIP() << "no EGL context on this machine: " << m_gl.getError();
        m_scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(m_scene);
        m_host->step();
    }
    void SetUp() override { startHost(engine::Size(64, 64), engine::Size(64, 64)); }
    void TearDown() override { m_host.reset(); }

    engine::HeadlessHost& host() { return *m_host; }
    engine::Scene* scene() { return m_scene; }
    engine::gl::GlBackend* backend() { return m_gl.getBackend(); }
    engine::Renderer* renderer() { return engine::Director::getInstance()->getRenderer(); }

    // The pixel of the offscreen frame at (x, y), counted from the lower-left corner.
    static Rgba pixel(int x, int y) {
        uint8_t p[4] = {0, 0, 0, 0};
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return {p[0], p[1], p[2], p[3]};
    }

    // A w × h texture of one colour, or of `pixels` when given.
    static engine::Texture2D* solid(const Rgba& c, int w = 8, int h = 8) {
        std::vector<uint8_t> px;
        for (int i = 0; i < w * h; ++i) {
            px.insert(px.end(), {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b),
                                 static_cast<uint8_t>(c.a)});
        }
        return engine::Texture2D::createWithData(px.data(), engine::PixelFormat::RGBA8888, w, h);
    }
    // A sprite of `texture` with its lower-left corner at (x, y), drawn at `size` design units.
    engine::Sprite* place(engine::Texture2D* texture, float x, float y, float size) {
        engine::Sprite* s = engine::Sprite::createWithTexture(texture);
        s->setAnchorPoint(engine::Vec2(0, 0));
        s->setPosition(x, y);
        s->setScale(size / texture->getContentSize().width, size / texture->getContentSize().height);
        m_scene->addChild(s);
        return s;
    }

private:
    engine::gl::HeadlessGl m_gl;  // before the host: the host's end deletes the backend
    std::unique_ptr<engine::HeadlessHost> m_host;
    engine::Scene* m_scene = nullptr;
};

}  // namespace rendergl
