// The notice that the progress could not be saved, as the player sees it: the whole game started
// through the delegate on an offscreen GL frame, with a data folder that cannot take the save file,
// sent to the background and brought back on its title. The notice's band and red text are drawn
// inside the window in both languages, on a phone-sized, a tall and a wide window; each picture
// goes to screens/ in the build tree for a look.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CxNodeSaveNotice.h"
#include "app/CxPlatformAccess.h"
#include "app/CxSavePoint.h"
#include "ccx/CCxStringResource.h"
#include "delegate/CxAppDelegate.h"
#include "engine/Application.h"
#include "engine/Diagnostics.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessHost.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/gl/HeadlessGl.h"
#include "progress/CxGameEntity.h"
#include "support/TempDir.h"
#include "title/CxSceneTitle.h"

namespace fs = std::filesystem;

namespace {

// The splash is over and the fade to the title done well within this many frames.
constexpr int kFrameLimit = 120;
// Frames for the title menu to turn in after the fade (its turn takes 0.76 s).
constexpr int kFramesTurnIn = 60;
// Frames after coming back to the foreground, well inside the time the notice is shown.
constexpr int kFramesShown = 10;

struct Shot {
    int width;
    int height;
    engine::LanguageType language;
    const char* name;
};

const Shot kShots[] = {
    {540, 960, engine::LanguageType::ENGLISH, "save_notice_540x960_en"},
    {540, 960, engine::LanguageType::JAPANESE, "save_notice_540x960_ja"},
    {1080, 2400, engine::LanguageType::ENGLISH, "save_notice_1080x2400_en"},
    {1536, 2048, engine::LanguageType::ENGLISH, "save_notice_1536x2048_en"},
    {1536, 2048, engine::LanguageType::JAPANESE, "save_notice_1536x2048_ja"},
};

struct Pixel {
    int r, g, b;
};

std::vector<Pixel> row(int y, int width) {
    std::vector<uint8_t> bytes(static_cast<size_t>(width) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    std::vector<Pixel> pixels;
    for (int x = 0; x < width; ++x) {
        const uint8_t* p = &bytes[static_cast<size_t>(x) * 4];
        pixels.push_back({p[0], p[1], p[2]});
    }
    return pixels;
}

bool isWarningRed(const Pixel& p) { return p.r > 160 && p.g < 110 && p.b < 110; }

class SaveNoticeShot : public ::testing::Test {
protected:
    void TearDown() override {
        engine::setDiagnosticHandler(nullptr);
        engine::Application::clearLanguageOverride();
        engine::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        CxGameEntity::m_thisGlobal.resetAllDataAndUnProtect();
        CxSavePoint::m_thisGlobal = CxSavePoint();
        ccx::CCxStringResource::m_thisGlobal.m_strings.clear();
    }

    // Writes the frame to screens/<name>.png next to the content pack in the build tree.
    static void keep(engine::HeadlessHost& host, const std::string& name) {
        const fs::path dir = (fs::path(std::getenv("ZELLRUN_CONTENT_DIR")).parent_path() / "screens").lexically_normal();
        fs::create_directories(dir);
        EXPECT_TRUE(host.captureFrame((dir / (name + ".png")).string()));
    }
};

TEST_F(SaveNoticeShot, TheNoticeIsDrawnInsideTheWindowInBothLanguages) {
    const char* content = std::getenv("ZELLRUN_CONTENT_DIR");
    ASSERT_NE(content, nullptr);
    for (const Shot& shot : kShots) {
        SCOPED_TRACE(shot.name);
        engine::FileUtils::getInstance()->setSearchPaths({content});
        testsupport::TempDir data;
        // A folder where the save file belongs: every save of it fails.
        fs::create_directory(data.file(CxGameEntity::getSaveFileName(0)));
        engine::setDiagnosticHandler([](const std::string&) {});
        CxGameEntity::m_thisGlobal.resetAllDataAndUnProtect();
        CxSavePoint::m_thisGlobal = CxSavePoint();

        engine::gl::HeadlessGl gl;  // before the host, which deletes the backend
        engine::HeadlessHost host(engine::Size(float(shot.width), float(shot.height)));
        if (!gl.install(host)) GTEST_SKIP() << "no EGL context on this machine: " << gl.getError();
        host.setWritablePath(data.path());
        host.setLanguage(shot.language);
        CxAppDelegate app;
        ASSERT_TRUE(host.launch());
        CxSceneTitle* title = nullptr;
        for (int frame = 0; frame < kFrameLimit && !title; ++frame) {
            host.step();
            title = dynamic_cast<CxSceneTitle*>(engine::Director::getInstance()->getRunningScene());
        }
        ASSERT_NE(title, nullptr);
        host.step(kFramesTurnIn);

        host.enterBackground();
        host.enterForeground();
        host.step(kFramesShown);
        keep(host, shot.name);

        auto* notice = dynamic_cast<CxNodeSaveNotice*>(title->getChildByTag(CxNodeSaveNotice::kTag));
        ASSERT_NE(notice, nullptr) << "no notice after the failed save";
        engine::Label* text = nullptr;
        for (engine::Node* child : notice->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) text = label;
        }
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), ccx::CCxStringResource::m_thisGlobal.getString(CxNodeSaveNotice::kTextKey));
        EXPECT_FALSE(text->getString().empty());

        // Scan the frame: the rows where the red text is, and how far it reaches to either side.
        int redRows = 0;
        int left = shot.width;
        int right = -1;
        int top = -1;
        for (int y = 0; y < shot.height; ++y) {
            const std::vector<Pixel> pixels = row(y, shot.width);
            bool red = false;
            for (int x = 0; x < shot.width; ++x) {
                if (!isWarningRed(pixels[static_cast<size_t>(x)])) continue;
                red = true;
                left = std::min(left, x);
                right = std::max(right, x);
            }
            if (red) {
                ++redRows;
                top = y;
            }
        }
        // Two lines of text, upright in the upper part of the window, clear of both edges.
        EXPECT_GT(redRows, shot.height / 60) << "the text is missing or too small";
        EXPECT_GT(top, shot.height * 3 / 4) << "the text is not near the top";
        EXPECT_LT(top, shot.height - 1) << "the text runs off the top";
        EXPECT_GT(left, 0) << "the text runs off the left edge";
        EXPECT_LT(right, shot.width - 1) << "the text runs off the right edge";

        host.enterBackground();
    }
}

}  // namespace
