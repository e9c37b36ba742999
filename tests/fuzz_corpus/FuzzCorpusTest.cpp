// Every input the fuzzers kept (fuzz/corpus/<target>/) goes once more through the same check the
// fuzz target runs, in the ordinary sanitizer build: a reader change that breaks on one of them shows
// up here without a fuzzing run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "fuzz/inputs/FuzzInputs.h"

namespace {

struct Target {
    const char* name;  // the fuzz target's name and its corpus folder
    std::string (*check)(const uint8_t* data, size_t size);
};

void PrintTo(const Target& target, std::ostream* os) { *os << "target " << target.name; }

const Target kTargets[] = {
    {"save_load", fuzzinput::checkSaveLoad},
    {"plist", fuzzinput::checkPlist},
    {"bitmap_font", fuzzinput::checkBitmapFont},
    {"replay", fuzzinput::checkReplay},
};

std::filesystem::path corpusFolder(const char* target) {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "fuzz" / "corpus" / target;
}

std::vector<std::filesystem::path> filesOf(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FuzzCorpus : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzCorpus, EveryKeptInputPassesTheTargetsCheck) {
    const std::vector<std::filesystem::path> files = filesOf(corpusFolder(GetParam().name));
    ASSERT_FALSE(files.empty()) << "no corpus in " << corpusFolder(GetParam().name);
    for (const std::filesystem::path& file : files) {
        const std::string bytes = bytesOf(file);
        EXPECT_EQ(GetParam().check(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), "")
            << file.filename().string();
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

}  // namespace
