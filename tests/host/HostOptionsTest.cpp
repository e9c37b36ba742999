// The host's command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/HostOptions.h"

using desktop::HostOptions;

namespace {

// Puts the program name in front, as in a real argument list, so {"--size"} arrives as two
// arguments. The array has no null pointer at its end, so the parser has to stop by the count.
bool parse(std::vector<const char*> args, HostOptions& options, std::string& error) {
    args.insert(args.begin(), "zellrun");
    return desktop::parseHostOptions(static_cast<int>(args.size()), args.data(), options, error);
}

}  // namespace

TEST(HostOptions, DefaultsAreAPortraitWindowRunningUntilClosed) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parse({}, o, error));
    EXPECT_EQ(o.width, 540);
    EXPECT_EQ(o.height, 960);
    EXPECT_FALSE(o.headless);
    // Zero stands for a flag that was not given. It cannot be mixed up with a given value, since
    // --frames 0 and --lose-context-at-frame 0 are both refused.
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.loseContextAtFrame, 0);
}

TEST(HostOptions, EveryFlagSetsItsField) {
    HostOptions o;
    std::string error;
    // The size differs from the default 540x960, so a value that was parsed but not stored would
    // show.
    ASSERT_TRUE(parse({"--size", "720x1280", "--frames", "30", "--screenshot", "a.png", "--stage", "12",
                       "--data-dir", "/d", "--lang", "ja", "--replay", "r.txt", "--lose-context-at-frame", "7",
                       "--no-render", "--content", "/c"},
                      o, error))
        << error;
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.stage, 12);
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_EQ(o.lang, "ja");
    EXPECT_EQ(o.replay, "r.txt");
    EXPECT_EQ(o.loseContextAtFrame, 7);
    EXPECT_TRUE(o.noRender);
    EXPECT_TRUE(o.headless);  // the null renderer has no window
    EXPECT_EQ(o.contentDir, "/c");
}

TEST(HostOptions, MalformedOrMissingValuesAndUnknownFlagsAreRefused) {
    // Numbers must be plain digits from end to end: "5s" and "1e3" begin with a valid number and
    // "+5" or " 540x960" would pass a lenient conversion, yet all are refused. A flag standing
    // alone has its value missing.
    const std::vector<std::vector<const char*>> bad = {
        {"--size", "540"},     {"--size", "0x960"},     {"--size", "540x960x2"}, {"--size"},
        {"--frames", "0"},     {"--frames", "ten"},     {"--frames", "5s"},      {"--stage", "-1"},
        {"--lang", "fr"},      {"--screenshot"},        {"--lose-context-at-frame", "0"},
        {"--fullscreen"},      {"--frames"},            {"--frames", "5 "},      {"--frames", "1e3"},
        {"--frames", "3.5"},   {"--frames", "+5"},      {"--stage", "abc"},      {"--stage", ""},
        {"--size", " 540x960"}, {"--size", "+540x960"}, {"--size", "540x960 "}, {"--size", "540x"},
    };
    for (const auto& args : bad) {
        // Options and message are new for each case, so text left by an earlier refusal cannot
        // satisfy the check that the message names this flag.
        HostOptions o;
        std::string error;
        EXPECT_FALSE(parse(args, o, error)) << args[0] << (args.size() > 1 ? std::string(" ") + args[1] : "");
        EXPECT_NE(error.find(args[0]), std::string::npos) << error;
    }
}
