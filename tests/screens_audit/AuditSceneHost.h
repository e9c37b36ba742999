#pragma once
// A headless host drawing through GL into a 640 × 1024 window with the game's design fitting, a white
// backdrop and one empty scene running: small screens built by hand, to show that each audit check
// catches the fault it is for. Tests skip when the machine cannot make an EGL context.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ccx/CCxUtilScreen.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/HeadlessHost.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/gl/HeadlessGl.h"
#include "tools/ScreensAuditDriver.h"
#include "tools/ScreensAuditFinding.h"
#include "tools/ScreensAuditShot.h"

namespace auditscene {

inline constexpr int kWidth = 640;
inline constexpr int kHeight = 1024;
inline constexpr float kTextSize = 20;  // small text: 4.5:1 needed

class AuditSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* content = std::getenv("ZELLRUN_CONTENT_DIR");
        ASSERT_NE(content, nullptr);
        engine::FileUtils::getInstance()->setSearchPaths({std::string(content) + "/"});
        m_host = std::make_unique<engine::HeadlessHost>(engine::Size(kWidth, kHeight));
        m_host->getView()->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::SHOW_ALL);
        if (!m_gl.install(*m_host)) GTEST_SKIP() << "no EGL context on this machine: " << m_gl.getError();
        ccx::CCxUtilScreen::m_thisGlobal.init(ccx::CCxUtilScreen::Fit::kShowAll, ccx::kDesignWidth, ccx::kDesignHeight,
                                              0, ccx::kDesignBottomBand);
        m_scene = engine::Scene::create();
        m_scene->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255)), -10);
        engine::Director::getInstance()->runWithScene(m_scene);
        m_host->step();
        m_driver = std::make_unique<AuditDriver>(*m_host);
    }
    void TearDown() override {
        m_driver.reset();
        m_host.reset();
    }

    engine::Scene* scene() { return m_scene; }

    // A system-font label with its lower-left corner at (x, y).
    engine::Label* label(const std::string& text, const engine::Color3B& colour, float x, float y,
                         float size = kTextSize) {
        engine::Label* l = engine::Label::createWithSystemFont(text, "", size);
        l->setAnchorPoint(engine::Vec2(0, 0));
        l->setPosition(x, y);
        l->setTextColor(engine::Color4B(colour.r, colour.g, colour.b, 255));
        return l;
    }
    // A plain w × h picture of one colour with its lower-left corner at (x, y).
    static engine::Sprite* picture(const engine::Color3B& colour, float x, float y, int w, int h) {
        std::vector<uint8_t> px;
        for (int i = 0; i < w * h; ++i) px.insert(px.end(), {colour.r, colour.g, colour.b, 255});
        engine::Texture2D* texture = engine::Texture2D::createWithData(px.data(), engine::PixelFormat::RGBA8888, w, h);
        engine::Sprite* s = engine::Sprite::createWithTexture(texture);
        s->setAnchorPoint(engine::Vec2(0, 0));
        s->setPosition(x, y);
        return s;
    }

    // The findings of the screen as it stands.
    AuditFindings audit() {
        m_host->step();
        AuditImage seen;
        AuditFindings findings;
        std::string error;
        EXPECT_TRUE(auditRunningScreen(*m_driver, kWidth, kHeight, seen, findings, error)) << error;
        return findings;
    }
    static int count(const AuditFindings& findings, const std::string& rule) {
        int n = 0;
        for (const AuditFinding& f : findings) n += f.rule == rule ? 1 : 0;
        return n;
    }
    static std::string listed(const AuditFindings& findings) {
        std::string all;
        for (const AuditFinding& f : findings) all += f.node + " | " + f.rule + " | " + f.figures + "\n";
        return all;
    }

private:
    engine::gl::HeadlessGl m_gl;  // before the host: the host's end deletes the backend
    std::unique_ptr<engine::HeadlessHost> m_host;
    std::unique_ptr<AuditDriver> m_driver;
    engine::Scene* m_scene = nullptr;
};

}  // namespace auditscene
