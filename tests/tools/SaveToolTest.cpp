// zellrun-tool save dump/verify, run as a separate process on files the game wrote.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <tinyxml2.h>

#include "engine/FileUtils.h"
#include "progress/CxGameEntity.h"
#include "support/RunCommand.h"
#include "support/SaveFixtures.h"
#include "support/TempDir.h"

namespace {

// Checks the save commands from the outside, by exit code and printed text. The fixture has the
// game's own entity write a filled save into a temporary directory and keeps its path and bytes.
// One test runs both commands on that save and compares the file with the kept bytes, another
// damages a value first, and a plain test without the fixture covers bad files and bad arguments.
struct RunResult {
    int exitCode;
    std::string out;  // stdout and stderr together
};

RunResult runTool(const std::string& args) {
    RunResult r{-1, {}};
    r.exitCode = testsupport::runCommand(std::string(ZELLRUN_TOOL) + " " + args, &r.out);
    return r;
}

class SaveToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setWritablePath(m_dir.path());
        // Seeds the drand48 family before the entity is loaded, filled and saved, so draws from it
        // repeat from run to run.
        srand48(7);
        CxGameEntity e;
        ASSERT_TRUE(e.load(0));
        testsupport::fillRichProgress(e);
        ASSERT_TRUE(e.save(0));
        m_path = CxGameEntity::getSavePath(0);
        m_bytes = testsupport::readFile(m_path);
        // An empty baseline would let the later byte comparison pass on two empty reads.
        ASSERT_FALSE(m_bytes.empty());
    }

    // GoogleTest builds a new fixture for each test, so a save damaged in one test never reaches
    // another.
    testsupport::TempDir m_dir;
    std::string m_path;
    std::string m_bytes;
};

TEST_F(SaveToolTest, VerifyAndDumpReadAGoodSaveWithoutWritingIt) {
    const RunResult verify = runTool("save verify '" + m_path + "'");
    EXPECT_EQ(verify.exitCode, 0) << verify.out;
    EXPECT_NE(verify.out.find("2.2"), std::string::npos) << verify.out;

    const RunResult dump = runTool("save dump '" + m_path + "'");
    EXPECT_EQ(dump.exitCode, 0) << dump.out;
    for (const char* group : {"\"header\"", "\"rank_set\"", "\"dura\"", "\"stages\""})
        EXPECT_NE(dump.out.find(group), std::string::npos) << group;
    // The dump is the file's data: the boot count the game saved appears in it.
    CxGameEntity e;
    // The expected count is read back from the same file, so the test needs no fixed number.
    ASSERT_TRUE(e.loadFile(m_path, nullptr));
    EXPECT_NE(dump.out.find("\"boot_count\": " + std::to_string(e.m_bootCount)), std::string::npos);

    EXPECT_EQ(testsupport::readFile(m_path), m_bytes) << "the tool must never write the file";
}

TEST_F(SaveToolTest, VerifyNamesTheGroupThatFailed) {
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.LoadFile(m_path.c_str()), tinyxml2::XML_SUCCESS);
    // Damage one ciphered value of the first stage's group.
    tinyxml2::XMLElement* victim = doc.RootElement()->FirstChildElement("stg0000_play_count");
    ASSERT_NE(victim, nullptr);
    // The XML stays well formed, so the failure has to come from checking the values, not from
    // parsing.
    victim->SetText("12345");
    ASSERT_EQ(doc.SaveFile(m_path.c_str()), tinyxml2::XML_SUCCESS);
    const RunResult verify = runTool("save verify '" + m_path + "'");
    EXPECT_EQ(verify.exitCode, 1) << verify.out;
    EXPECT_NE(verify.out.find("stage"), std::string::npos) << verify.out;
}

TEST(SaveToolErrors, MissingFileUnreadableXmlAndBadUsage) {
    testsupport::TempDir dir;
    // The closing tag is cut short and the root is never closed, so parsing fails.
    const std::string garbage = dir.write("garbage.xml", "<UserDefault><a>1</a");
    struct Case {
        std::string args;
        // 1 is for a file that fails, 2 for arguments the tool does not accept.
        int exitCode;
    } cases[] = {
        {"save verify '" + dir.file("absent.xml") + "'", 1},
        {"save verify '" + garbage + "'", 1},
        {"save", 2},
        {"save frobnicate x", 2},
    };
    for (const Case& c : cases) {
        const RunResult r = runTool(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.out;
        EXPECT_FALSE(r.out.empty()) << c.args << ": a failure says why";
    }
}

}  // namespace
