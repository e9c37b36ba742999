// Save files kept in tests/progress/fixtures/, one per data version, as frozen bytes: the older
// versions were written by LegacySaveWriter, the present one by the game itself (the rich progress
// of testsupport::fillRichProgress, saved after srand48(kFixtureRandomSeed)). The older files hold
// the stage groups of kFixtureStages only. They were made with the build's default pass code.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/FileUtils.h"
#include "progress/CxGameEntity.h"
#include "support/SaveFixtures.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using testsupport::fillRichProgress;
using testsupport::readFile;
using testsupport::savedDataDifference;

namespace {

constexpr long kFixtureRandomSeed = 20261231;
constexpr const char* kFixturePassCode = "zr7Kq2-Vx9Pm4Lw8";
constexpr unsigned kFixtureStages[] = {0, 3, 10, 57, 113, 114, 140, 146};

struct FixtureCase {
    const char* file;
    unsigned version;
    bool selectedStage;
    bool requestReview;
    unsigned worldFlags;  // world ending flags stored: 0 none, 1 world 0 only, 2 both
    unsigned boards;      // leaderboard boards stored, from board 0
    bool dura;
    bool allStages;       // every stage group, else those of kFixtureStages
};

const FixtureCase kFixtures[] = {
    {"save-1.0.xml", 0x00010000, false, false, 0, 1, false, false},
    {"save-1.1.xml", 0x00010001, true, false, 0, 1, false, false},
    {"save-1.2.xml", 0x00010002, true, false, 1, 2, false, false},
    {"save-1.3.xml", 0x00010003, true, true, 1, 2, false, false},
    {"save-2.0.xml", 0x00020000, true, true, 2, 6, false, false},
    {"save-2.1.xml", 0x00020001, true, true, 2, 6, false, false},
    {"save-2.2.xml", 0x00020002, true, true, 2, 8, true, true},
};

void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.file; }

std::string fixturePath(const char* file) {
    return (fs::path(__FILE__).parent_path() / "fixtures" / file).string();
}

class SaveFixtureFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::strcmp(CxGameEntity::getSavePassCode(), kFixturePassCode) != 0) {
            GTEST_SKIP() << "the fixtures are ciphered with the default pass code; this build has another";
        }
        engine::FileUtils::getInstance()->setWritablePath(m_dir.path());
    }

    // The rich progress, after the first-start load that lets it be saved.
    static void prepareRich(CxGameEntity& e) {
        ASSERT_TRUE(e.load(0));
        fillRichProgress(e);
    }

    testsupport::TempDir m_dir;
};

class SaveFixtureVersionTest : public SaveFixtureFilesTest, public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(SaveFixtureVersionTest, LoadsToTheProgressItWasWrittenFrom) {
    const FixtureCase& c = GetParam();
    CxGameEntity source;
    prepareRich(source);

    CxGameEntity expected;
    expected.m_bootCount = source.m_bootCount;
    expected.m_enabledSound = source.m_enabledSound;
    expected.m_enabledMusic = source.m_enabledMusic;
    expected.m_tweetedScore = source.m_tweetedScore;
    if (c.selectedStage) expected.m_selectedStage = source.m_selectedStage;
    if (c.requestReview) expected.m_requestReview = source.m_requestReview;
    for (unsigned w = 0; w < c.worldFlags; ++w) expected.m_worldPlays[w].shownEnding = source.m_worldPlays[w].shownEnding;
    for (unsigned b = 0; b < c.boards; ++b) expected.m_rankRecords[b] = source.m_rankRecords[b];
    if (c.dura) expected.m_duraPlay = source.m_duraPlay;
    if (c.allStages) {
        expected.m_stagePlays = source.m_stagePlays;
    } else {
        for (unsigned i : kFixtureStages) expected.m_stagePlays[i] = source.m_stagePlays[i];
    }

    CxGameEntity loaded;
    CxGameEntity::LoadReport report;
    ASSERT_TRUE(loaded.loadFile(fixturePath(c.file), &report)) << static_cast<int>(report.failure);
    EXPECT_EQ(report.version, c.version);
    EXPECT_FALSE(report.rankSetReset);
    EXPECT_EQ(savedDataDifference(expected, loaded), "");
}

INSTANTIATE_TEST_SUITE_P(EveryVersion, SaveFixtureVersionTest, ::testing::ValuesIn(kFixtures));

// The present version: the game writes the same bytes from the same progress and the same seed,
// and a file it wrote reads and writes back to itself.
TEST_F(SaveFixtureFilesTest, PresentVersionIsWrittenByteForByte) {
    const std::string fixture = readFile(fixturePath("save-2.2.xml"));
    ASSERT_FALSE(fixture.empty());

    CxGameEntity rich;
    prepareRich(rich);
    srand48(kFixtureRandomSeed);
    ASSERT_TRUE(rich.save(0));
    EXPECT_EQ(readFile(CxGameEntity::getSavePath(0)), fixture) << "written from the progress";

    fs::remove(CxGameEntity::getSavePath(0));
    CxGameEntity loaded;
    ASSERT_TRUE(loaded.loadFile(fixturePath("save-2.2.xml")));
    srand48(kFixtureRandomSeed);
    ASSERT_TRUE(loaded.save(0));
    EXPECT_EQ(readFile(CxGameEntity::getSavePath(0)), fixture) << "read and written back";
}

}  // namespace
