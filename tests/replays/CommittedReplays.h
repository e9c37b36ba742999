#pragma once
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/FileUtils.h"
#include "engine/HeadlessHost.h"
#include "kit/CxReplay.h"
#include "kit/CxReplayPlayer.h"

// The replays kept in tests/replays/ (stageNNN.replay, written by `zellrun-tool stages solve --out`),
// each with a "# expect RESULT grabs N" comment line: the outcome it came to when it was recorded.
namespace committedreplays {

inline std::string folder() {
    return std::filesystem::path(__FILE__).parent_path().string();
}

inline std::vector<std::string> files() {
    std::vector<std::string> found;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder())) {
        if (entry.path().extension() == ".replay") found.push_back(entry.path().string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

inline std::string textOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

struct Expectation {
    std::string result;
    int grabs = -1;
};

// The "# expect RESULT grabs N" line; false when there is none.
inline bool expectationOf(const std::string& text, Expectation& expected) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string hash, expect, grabs;
        if (words >> hash >> expect >> expected.result >> grabs >> expected.grabs && hash == "#" &&
            expect == "expect" && grabs == "grabs") {
            return true;
        }
    }
    return false;
}

// Plays the file from the start and checks its outcome and grab count against its expect line.
inline void expectRecordedOutcome(const std::string& path) {
    const std::string text = textOf(path);
    Expectation expected;
    ASSERT_TRUE(expectationOf(text, expected)) << path << " has no expect line";
    CxReplay replay;
    std::string error;
    ASSERT_TRUE(CxReplay::parse(text, replay, error)) << path << ": " << error;
    const char* content = std::getenv("ZELLRUN_CONTENT_DIR");
    ASSERT_NE(content, nullptr);
    engine::HeadlessHost host(engine::Size(float(replay.frameWidth), float(replay.frameHeight)));
    engine::FileUtils::getInstance()->setSearchPaths({std::string(content) + "/"});
    CxReplayPlayer::Outcome outcome;
    ASSERT_TRUE(CxReplayPlayer::play(replay, host, outcome, error)) << error;
    EXPECT_EQ(CxReplayPlayer::resultName(outcome.result), expected.result) << CxReplayPlayer::describe(outcome);
    EXPECT_EQ(outcome.grabs, expected.grabs) << CxReplayPlayer::describe(outcome);
}

inline std::string testNameOf(const ::testing::TestParamInfo<std::string>& info) {
    return std::filesystem::path(info.param).stem().string();
}

}  // namespace committedreplays
