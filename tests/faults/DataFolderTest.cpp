// Saving when the data folder cannot take the save file: the failure is reported clearly, nothing
// crashes, the progress in memory stays and is saved once the folder is usable again.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "FaultTestSupport.h"
#include "engine/FileUtils.h"
#include "progress/CxGameEntity.h"
#include "support/SaveFixtures.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using testsupport::fillRichProgress;
using testsupport::readFile;
using testsupport::savedDataDifference;

namespace {

// One way to make the data folder unusable. The repair only makes the folder usable again; it does
// not bring back a save that spoiling deleted.
struct FolderCase {
    const char* what;
    std::function<void(const std::string& folder)> spoil;
    std::function<void(const std::string& folder)> repair;
    const char* reason;       // the system's reason, in the report
    bool keepsPreviousSave;   // the save written before the folder was spoiled is still there
};

std::string saveFile(const std::string& folder) {
    // Joined without a separator, so the folder has to end in a slash. Slot 0 is the one that
    // load(0) reads.
    return folder + CxGameEntity::getSaveFileName(0);
}

TEST(DataFolder, AnUnusableFolderGivesAClearErrorAndTheProgressIsSavedLater) {
    const FolderCase cases[] = {
        {"a read-only folder", [](const std::string& f) { ::chmod(f.c_str(), 0555); },
         [](const std::string& f) { ::chmod(f.c_str(), 0755); }, "Permission denied", true},
        {"a missing folder", [](const std::string& f) { fs::remove_all(f); },
         [](const std::string& f) { fs::create_directory(f); }, "No such file or directory", false},
        {"a folder where the save file belongs",
         [](const std::string& f) {
             // The old save goes first, since a folder cannot be made where a file of that name
             // exists.
             fs::remove(saveFile(f));
             fs::create_directory(saveFile(f));
         },
         [](const std::string& f) { fs::remove(saveFile(f)); }, "Is a directory", false},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir;
        // A folder inside the temporary one, so a case can delete it or change its mode without
        // touching the temporary folder itself.
        const std::string folder = dir.file("data/");
        engine::FileUtils::getInstance()->setWritablePath(folder);
        srand48(99);
        CxGameEntity game;
        ASSERT_TRUE(game.load(0));
        fillRichProgress(game, 1);
        game.m_dirty = true;
        ASSERT_TRUE(game.save());
        const std::string previous = readFile(saveFile(folder));
        fillRichProgress(game, 2);
        game.m_dirty = true;
        // A second copy of the progress, loaded from the save just written and filled the same way
        // as the game. It has to be built before the folder is spoiled, while that save can still
        // be read.
        CxGameEntity expected;
        ASSERT_TRUE(expected.load(0));
        fillRichProgress(expected, 2);

        c.spoil(folder);
        {
            faulttest::NoPermissionOverride asAUser;
            faulttest::Diagnostics diagnostics;
            EXPECT_FALSE(game.save());
            EXPECT_FALSE(game.saveBackup(1));
            ASSERT_FALSE(diagnostics.messages().empty());
            // The first message comes from save(), which runs before saveBackup(), so it must name
            // the file of slot 0.
            const std::string& message = diagnostics.messages()[0];
            EXPECT_NE(message.find(saveFile(folder)), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
            EXPECT_TRUE(game.m_dirty);
            EXPECT_EQ(savedDataDifference(expected, game), "") << "the progress in memory changed";
            // Changing the folder's mode leaves the old file in place, and the failed save must
            // not have altered a byte of it. The other two cases delete it while spoiling.
            if (c.keepsPreviousSave) {
                EXPECT_EQ(readFile(saveFile(folder)), previous);
            }
        }

        c.repair(folder);
        // Nothing is filled in or marked again here: the flag and the data that survived the
        // failure must be enough for this save.
        EXPECT_TRUE(game.save());
        EXPECT_FALSE(game.m_dirty);
        CxGameEntity reloaded;
        ASSERT_TRUE(reloaded.load(0));
        EXPECT_EQ(savedDataDifference(expected, reloaded), "");
    }
}

}  // namespace
