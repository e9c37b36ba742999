// Content that is missing or damaged: the scene goes on running, what needs the file does not show
// or play, the rest does, and stderr gets one message naming the file however often it is used.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ccx/CCxStringResource.h"
#include "engine/AudioEngine.h"
#include "engine/Diagnostics.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "support/SceneTestHost.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The files a use of the content below needs, copied from the content pack.
const char* const kPackFiles[] = {"common.plist", "common.png", "font_01.fnt", "font_01.png", "se_o28.mp3",
                                  "string.xml"};
const char* const kFrames[] = {"cu_panel_large.png", "cu_btn_back.png", "cu_panel_thin.png"};

struct ContentCase {
    const char* what;
    const char* file;          // the file deleted or damaged; null: none
    const char* damage;        // its new contents; null: deleted
    const char* missingFrame;  // a frame name that no atlas holds, asked for as well; null: none
    const char* reported;      // what the one message names
    bool spritesShow;
    bool labelShows;
    bool soundPlays;
    bool textsRead;
};

const char kNotAPicture[] = "this is not a picture";
const char kCutPlist[] = "<?xml version=\"1.0\"?><plist><dict><key>frames</key><dict>";

const ContentCase kCases[] = {
    {"missing atlas list", "common.plist", nullptr, nullptr, "common.plist", false, true, true, true},
    {"damaged atlas list", "common.plist", kCutPlist, nullptr, "common.plist", false, true, true, true},
    {"missing atlas page", "common.png", nullptr, nullptr, "common.png", false, true, true, true},
    {"damaged atlas page", "common.png", kNotAPicture, nullptr, "common.png", false, true, true, true},
    {"missing frame name", nullptr, nullptr, "cu_no_such_frame.png", "cu_no_such_frame.png", true, true, true, true},
    {"missing font", "font_01.fnt", nullptr, nullptr, "font_01.fnt", true, false, true, true},
    {"damaged font", "font_01.fnt", "common lineHeight=75 base=60\nchars count=0\n", nullptr, "font_01.fnt", true,
     false, true, true},
    {"missing font page", "font_01.png", nullptr, nullptr, "font_01.png", true, false, true, true},
    {"damaged font page", "font_01.png", kNotAPicture, nullptr, "font_01.png", true, false, true, true},
    {"missing sound", "se_o28.mp3", nullptr, nullptr, "se_o28.mp3", true, true, false, true},
    {"missing string table", "string.xml", nullptr, nullptr, "string.xml", true, true, true, false},
    {"damaged string table", "string.xml", kCutPlist, nullptr, "string.xml", true, true, true, false},
};

struct Shown {
    int sprites = 0;
    int labels = 0;
    int sounds = 0;
    bool texts = false;
};

// One use of the content, as a screen of the game makes it: load the atlas and the string table, put
// up sprites and a label, play a sound.
void useContent(engine::Node* parent, const char* missingFrame, Shown& shown) {
    engine::SpriteFrameCache::getInstance()->addAtlas("common.plist", "common.png");
    ccx::CCxStringResource::m_thisGlobal.load("string.xml");
    shown.texts = !ccx::CCxStringResource::m_thisGlobal.getStringNoAssert("query_btn_ok").empty();
    engine::Layer* layer = engine::Layer::create();
    parent->addChild(layer);
    std::vector<const char*> frames(std::begin(kFrames), std::end(kFrames));
    if (missingFrame) frames.push_back(missingFrame);
    for (const char* frame : frames) {
        if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame)) {
            layer->addChild(sprite);
            ++shown.sprites;
        }
    }
    if (engine::Label* label = engine::Label::createWithBitmapFont("font_01.fnt", "Stage 12")) {
        layer->addChild(label);
        ++shown.labels;
    }
    if (engine::AudioEngine::play2d("se_o28.mp3") != engine::AudioEngine::INVALID_AUDIO_ID) ++shown.sounds;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class MissingContent : public ::testing::Test {
protected:
    void TearDown() override {
        engine::setDiagnosticHandler(nullptr);
        engine::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        ccx::CCxStringResource::m_thisGlobal.load(nullptr);
    }

    // A copy of the pack's files in a fresh folder, which becomes the only search path.
    void makePack(const testsupport::TempDir& pack) {
        const char* content = std::getenv("ZELLRUN_CONTENT_DIR");
        ASSERT_NE(content, nullptr) << "ZELLRUN_CONTENT_DIR names the content pack";
        for (const char* file : kPackFiles) fs::copy_file(fs::path(content) / file, pack.file(file));
        engine::FileUtils::getInstance()->setSearchPaths({pack.path()});
    }
};

TEST_F(MissingContent, TheSceneRunsOnAndEachFileIsReportedOnce) {
    constexpr int kUses = 3;
    constexpr int kFramesPerUse = 20;
    for (const ContentCase& c : kCases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir pack;
        makePack(pack);
        if (c.file && c.damage) pack.write(c.file, c.damage);
        if (c.file && !c.damage) fs::remove(pack.file(c.file));

        testsupport::SceneTestHost ui;
        engine::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        // What the host does with the engine's reports.
        engine::setDiagnosticHandler([](const std::string& m) { std::fprintf(stderr, "zellrun: %s\n", m.c_str()); });
        int frames = 0;
        ui.scene->schedule([&frames](float) { ++frames; }, 0, "count");
        std::vector<Shown> uses(kUses);
        ::testing::internal::CaptureStderr();
        for (Shown& shown : uses) {
            useContent(ui.scene, c.missingFrame, shown);
            ui.step(kFramesPerUse);
        }
        const std::vector<std::string> lines = linesOf(::testing::internal::GetCapturedStderr());
        engine::setDiagnosticHandler(nullptr);

        EXPECT_EQ(frames, kUses * kFramesPerUse);
        ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
        EXPECT_NE(lines[0].find(c.reported), std::string::npos) << lines[0];
        for (const Shown& shown : uses) {
            EXPECT_EQ(shown.sprites, c.spritesShow ? 3 : 0);
            EXPECT_EQ(shown.labels, c.labelShows ? 1 : 0);
            EXPECT_EQ(shown.sounds, c.soundPlays ? 1 : 0);
            EXPECT_EQ(shown.texts, c.textsRead);
        }
    }
}

}  // namespace
