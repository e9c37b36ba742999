// The host started from another working folder with its save folder given relative to it, in each
// of the three ways a save folder is given: the save already there is read and kept, not reset and
// written over. A save folder that cannot be made is refused the same way whichever way it came.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/FileUtils.h"
#include "progress/CxGameEntity.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace {

constexpr unsigned kClearedStages = 5;
constexpr unsigned kBootsBefore = 7;

// Runs the host for a few frames in `workingFolder`, with only the save-folder settings of `env`.
int runHostIn(const std::string& workingFolder, const std::string& env, const std::string& args, std::string* out) {
    return testsupport::runCommand("cd '" + workingFolder + "' && env -u ZELLRUN_DATA_DIR -u XDG_DATA_HOME HOME='" +
                                       workingFolder + "home' " + env + " " + ZELLRUN_HOST +
                                       " --no-render --frames 20 " + args,
                                   out);
}

// A save with five cleared stages and a few boots, written into `folder`.
void writeRealSave(const std::string& folder) {
    engine::FileUtils::getInstance()->setWritablePath(folder);
    CxGameEntity game;
    ASSERT_TRUE(game.load(0));
    for (unsigned i = 0; i < kClearedStages; ++i) {
        CxGameEntity::StagePlay& play = game.m_stagePlays[i];
        play.unlock = 1;
        play.playCount = 2;
        play.clearCount = 1;
        play.highRank = 4;
        play.highScore = 30 + i;
    }
    game.m_stagePlays[kClearedStages].unlock = 1;
    game.m_bootCount = kBootsBefore;
    game.m_dirty = true;
    ASSERT_TRUE(game.save());
}

struct RelativeFolderCase {
    const char* what;
    const char* env;
    const char* args;
    const char* saveFolder;  // where the save is, relative to the working folder
};

TEST(DataFolderRun, ASaveInARelativeFolderIsReadAndKept) {
    const RelativeFolderCase cases[] = {
        {"--data-dir d", "", "--data-dir d", "d/"},
        {"ZELLRUN_DATA_DIR=d", "ZELLRUN_DATA_DIR=d", "", "d/"},
        {"XDG_DATA_HOME=x", "XDG_DATA_HOME=x", "", "x/zellrun/"},
    };
    for (const RelativeFolderCase& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir here;
        const std::string folder = here.file(c.saveFolder);
        std::filesystem::create_directories(folder);
        writeRealSave(folder);

        std::string out;
        ASSERT_EQ(runHostIn(here.path(), c.env, c.args, &out), 0) << out;

        CxGameEntity saved;
        ASSERT_TRUE(saved.loadFile(folder + CxGameEntity::getSaveFileName(0)));
        EXPECT_EQ(saved.m_bootCount, kBootsBefore + 1) << "the save was not read: " << out;
        for (unsigned i = 0; i < kClearedStages; ++i) {
            EXPECT_EQ(saved.getStagePlay(i)->clearCount, 1u) << "stage " << i;
            EXPECT_EQ(saved.getStagePlay(i)->highScore, 30 + i) << "stage " << i;
        }
        EXPECT_EQ(saved.m_total.clearedCount, kClearedStages);
        EXPECT_FALSE(std::filesystem::exists(here.file("home"))) << "a save went to the home folder";
    }
}

TEST(DataFolderRun, AFileWhereTheSaveFolderBelongsIsRefusedAlikeFromTheCommandLineAndTheEnvironment) {
    testsupport::TempDir here;
    const std::string file = here.write("a-file", "not a folder");
    std::string fromFlag;
    std::string fromEnv;
    EXPECT_EQ(runHostIn(here.path(), "", "--data-dir " + file, &fromFlag), 1) << fromFlag;
    EXPECT_EQ(runHostIn(here.path(), "ZELLRUN_DATA_DIR=" + file, "", &fromEnv), 1) << fromEnv;
    EXPECT_NE(fromFlag.find("cannot make the data directory " + file), std::string::npos) << fromFlag;
    EXPECT_EQ(fromEnv, fromFlag);
    EXPECT_EQ(testsupport::readFile(file), "not a folder");
}

}  // namespace
