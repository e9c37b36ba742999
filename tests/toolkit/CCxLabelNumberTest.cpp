/*
 * Drives a label that shows a number through a printf-style format, the count that moves its value
 * over time, and the two actions that start a count or a sound from an action sequence. The
 * fixture writes a small bitmap font to a temporary directory and puts labels into a live scene.
 * Tests then advance the scene frame by frame, so expected values follow from frame counts at 60
 * per second. The sound test also swaps the audio backend and turns the effect switch off, both
 * shared state that it puts back at its end.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <string>
#include <vector>

#include "ccx/CCxActionCountNumber.h"
#include "ccx/CCxActionSound.h"
#include "ccx/CCxAudioManager.h"
#include "ccx/CCxLabelNumber.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/NullAudio.h"
#include "engine/Sprite.h"
#include "support/TempDir.h"
#include "support/SceneTestHost.h"

using ccx::CCxLabelNumber;
using engine::TextHAlignment;
using engine::Vec2;

namespace {

// A white 32 × 32 RGBA picture as PNG bytes.
std::string whitePng() {
    std::vector<uint8_t> rgba(32 * 32 * 4, 255);
    png_image image;
    // libpng's simplified API expects the structure zeroed before the version and the other fields
    // are set.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = 32;
    image.height = 32;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer, this call only reports how many bytes are needed. The second call writes
    // them and updates the size, and the resize then trims the string to what was really written.
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::string bytes(size, '\0');
    png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr);
    bytes.resize(size);
    return bytes;
}

// Digits and the marks of the game's formats, each 4 × 6 with advance 5.
std::string digitFont() {
    std::string font =
        "info face=\"Digits\" size=6\ncommon lineHeight=8 base=6 scaleW=32 scaleH=32 pages=1\n"
        "page id=0 file=\"digits.png\"\n";
    // Every character uses the same corner of the white picture, which is enough because the tests
    // compare strings and never pixels. The id is the character code, so '0' becomes 48.
    for (char c : std::string("0123456789x+-.%")) {
        font += "char id=" + std::to_string(static_cast<int>(c)) +
                " x=0 y=0 width=4 height=6 xoffset=0 yoffset=0 xadvance=5 page=0\n";
    }
    return font;
}

class CCxLabelNumberTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The font names its page by bare file name, so the picture goes into the same directory
        // as the font.
        dir.write("digits.png", whitePng());
        fontPath = dir.write("digits.fnt", digitFont());
    }
    // Returns null, with nothing added to the scene, when creation fails. The label has to be in
    // the scene for its counts to advance with ui.step().
    CCxLabelNumber* makeLabel(float value) {
        CCxLabelNumber* label = CCxLabelNumber::create(value, fontPath.c_str(), TextHAlignment::Center, 0, Vec2::ZERO);
        if (label) ui.scene->addChild(label);
        return label;
    }

    testsupport::SceneTestHost ui;
    testsupport::TempDir dir;
    std::string fontPath;
};

// The default format rounds rather than truncates: 42.6 reads "43". A missing font file and a null
// font path both make create() return null.
TEST_F(CCxLabelNumberTest, CreateShowsTheValueOrFailsWithoutAFont) {
    CCxLabelNumber* label = makeLabel(42.6f);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "43");
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::Center);
    EXPECT_EQ(CCxLabelNumber::create(1, dir.file("absent.fnt").c_str(), TextHAlignment::Left, 0, Vec2::ZERO),
              nullptr);
    EXPECT_EQ(CCxLabelNumber::create(1, nullptr, TextHAlignment::Left, 0, Vec2::ZERO), nullptr);
    // A zero shown at creation is forced, not skipped as "unchanged".
    CCxLabelNumber* zero = makeLabel(0);
    EXPECT_EQ(zero->getString(), "0");
}

// The cases share one label and their order matters. A rejected format must leave the last
// accepted one in force, so the five rejected rows all still read "7%" from the row before them.
// An accepted format is applied to the current value at once, without a new setValue(); "%05.1f"
// pads 7 to five characters, "007.0".
TEST_F(CCxLabelNumberTest, FormatsAndLimits) {
    CCxLabelNumber* label = makeLabel(7);
    struct Case {
        const char* format;
        bool accepted;
        const char* text;
    };
    const Case cases[] = {
        {"x%.0f", true, "x7"},      {"-%.0f", true, "-7"},        {"+%.0f", true, "+7"},
        {"%05.1f", true, "007.0"},  {"%.0f%%", true, "7%"},       {"%d", false, "7%"},
        {"%s", false, "7%"},        {"%.0f %.0f", false, "7%"},   {"no number", false, "7%"},
        {"%", false, "7%"},         {"%.0lf", true, "7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(label->setFormat(c.format), c.accepted) << c.format;
        EXPECT_EQ(label->getString(), c.text) << c.format;
    }
    EXPECT_FALSE(label->setFormat(nullptr));

    // A text longer than 255 characters is cut there.
    ASSERT_TRUE(label->setFormat("%0300.0f"));
    // The format asks for 300 characters, so the last 45 are dropped.
    EXPECT_EQ(label->getString().size(), CCxLabelNumber::kMaxTextLength);
}

// Writing "other" directly changes the text but not the stored value. If the text survives
// setValue(5), the call returned early; force rewrites it, and a different value needs no force.
TEST_F(CCxLabelNumberTest, SameValueWithoutForceLeavesTheText) {
    CCxLabelNumber* label = makeLabel(5);
    label->setString("other");
    label->setValue(5);
    EXPECT_EQ(label->getString(), "other");
    label->setValue(5, true);
    EXPECT_EQ(label->getString(), "5");
    label->setValue(6);
    EXPECT_EQ(label->getString(), "6");
}

TEST_F(CCxLabelNumberTest, CountsLinearlyAndRoundsOnlyTheText) {
    CCxLabelNumber* label = makeLabel(0);
    label->runActionOfNumber(1.0f, 100);
    ui.step(15);  // a quarter of the way
    EXPECT_NEAR(label->getValue(), 25, 1e-3f);
    ui.step(1);  // 16/60 of 100 = 26.67: stored with its fraction, shown rounded
    EXPECT_NEAR(label->getValue(), 26.6667f, 1e-3f);
    EXPECT_EQ(label->getString(), "27");
    // This makes 61 frames in all, one more than the 60 of the full second.
    ui.step(45);  // past 1 s, whatever the rounding of the summed frame times
    EXPECT_EQ(label->getValue(), 100);
    EXPECT_EQ(label->getString(), "100");
    label->setValue(3);
    ui.step(5);
    EXPECT_EQ(label->getValue(), 3);  // the count is over and stays over
}

// A zero or negative duration does not write the target inside the call: the old text stays until
// the next frame. The later setValue(2) must then survive three frames, which shows that no count
// is left running to put 9 back.
TEST_F(CCxLabelNumberTest, ZeroDurationShowsTheTargetNextFrame) {
    for (float duration : {0.0f, -1.0f}) {
        CCxLabelNumber* label = makeLabel(1);
        label->runActionOfNumber(duration, 9);
        EXPECT_EQ(label->getString(), "1");
        ui.step();
        EXPECT_EQ(label->getString(), "9");
        label->setValue(2);
        ui.step(3);
        EXPECT_EQ(label->getString(), "2");
    }
}

TEST_F(CCxLabelNumberTest, RestartMidCountStartsFromTheShownValue) {
    CCxLabelNumber* label = makeLabel(0);
    label->runActionOfNumber(1.0f, 60);
    ui.step(30);
    EXPECT_NEAR(label->getValue(), 30, 1e-3f);
    // The new count has 30 frames to go from 30 to 0, so it must pass 15 half way. Starting from
    // the first count's target of 60 would give 30 there instead.
    label->runActionOfNumber(0.5f, 0);
    ui.step(15);
    EXPECT_NEAR(label->getValue(), 15, 1e-3f);
    ui.step(15);
    EXPECT_EQ(label->getValue(), 0);
}

// A null sprite does not use up the single chance to set one. The first real sprite becomes a
// child of the label, and later ones are ignored and stay without a parent.
TEST_F(CCxLabelNumberTest, UnitSpriteIsSetOnce) {
    CCxLabelNumber* label = makeLabel(0);
    engine::Sprite* first = engine::Sprite::create();
    engine::Sprite* second = engine::Sprite::create();
    label->setUnitSprite(nullptr);
    label->setUnitSprite(first);
    label->setUnitSprite(second);
    EXPECT_EQ(label->getUnitSprite(), first);
    EXPECT_EQ(first->getParent(), label);
    EXPECT_EQ(second->getParent(), nullptr);
}

TEST_F(CCxLabelNumberTest, CountActionStartsACountOnLabelsOnly) {
    CCxLabelNumber* label = makeLabel(0);
    auto* count = ccx::CCxActionCountNumber::create(0.5f, 50);
    count->retain();  // used again after the frames below
    label->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), count->clone(), nullptr));
    // The delay ends on frame 30 and the count starts there; one frame of counting is 50/30.
    const float oneFrame = 50.0f / 30 + 1e-3f;
    ui.step(29);
    EXPECT_EQ(label->getValue(), 0);
    ui.step(1);
    // The tolerance of one frame's progress, about 1.67, leaves open whether the count already
    // advances on the frame in which the delay ends.
    EXPECT_NEAR(label->getValue(), 0, oneFrame);
    ui.step(15);
    EXPECT_NEAR(label->getValue(), 25, oneFrame);
    // By now 62 frames have passed, two more than the delay and the count need together, so the
    // target must be reached exactly.
    ui.step(17);
    EXPECT_EQ(label->getValue(), 50);

    engine::Node* plain = engine::Node::create();
    ui.scene->addChild(plain);
    plain->runAction(count);  // not a number label: nothing happens
    // Balances the retain() above, now that the node has been given the action.
    count->release();
    ui.step(2);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}

TEST_F(CCxLabelNumberTest, SoundActionPlaysThroughTheEffectSwitch) {
    dir.write("se_s28.mp3", "mp3");
    // Lets the sound be found by its bare name, as the action is given it.
    engine::FileUtils::getInstance()->addSearchPath(dir.path());
    engine::NullAudio audio;
    engine::AudioEngine::setBackend(&audio);
    ccx::CCxAudioManager& manager = ccx::CCxAudioManager::m_thisGlobal;
    engine::Node* node = engine::Node::create();
    ui.scene->addChild(node);

    ccx::CCxActionSound* sound = ccx::CCxActionSound::create("se_s28.mp3");
    sound->retain();
    node->runAction(sound->clone());
    ui.step();
    ASSERT_EQ(audio.calls().size(), 1u);
    EXPECT_EQ(audio.calls()[0].file, "se_s28.mp3");
    EXPECT_FALSE(audio.findSound(audio.calls()[0].id)->loop);

    manager.setEnabledEffect(false);
    // With effects switched off the action still runs, but the number of recorded calls must stay
    // at one.
    node->runAction(sound);
    sound->release();
    ui.step();
    EXPECT_EQ(audio.calls().size(), 1u);
    manager.setEnabledEffect(true);
    // The backend is a local object, so the engine must stop pointing to it before it is
    // destroyed.
    engine::AudioEngine::setBackend(nullptr);
}

}  // namespace
