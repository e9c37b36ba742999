// Writing the save data when the system fails one of the calls a save makes: the previous save
// stays loadable with its values, the progress in memory stays as it was and is saved in full by
// the next save that goes through.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "FaultTestSupport.h"
#include "engine/FileUtils.h"
#include "progress/CxGameEntity.h"
#include "support/SaveFixtures.h"
#include "support/TempDir.h"

using ccx::FileWriteFault;
using ccx::FileWriteStep;
using testsupport::fillRichProgress;
using testsupport::readFile;
using testsupport::savedDataDifference;

namespace {

const char* stepName(FileWriteStep step) {
    switch (step) {
        case FileWriteStep::Create: return "create";
        case FileWriteStep::CopyPermissions: return "copy permissions";
        case FileWriteStep::Write: return "write";
        case FileWriteStep::Sync: return "sync";
        case FileWriteStep::Close: return "close";
        case FileWriteStep::Rename: return "rename";
        case FileWriteStep::OpenFolder: return "open folder";
        case FileWriteStep::SyncFolder: return "sync folder";
    }
    return "?";
}

// The steps after which the new file has replaced the old one.
bool isAfterRename(FileWriteStep step) {
    return step == FileWriteStep::OpenFolder || step == FileWriteStep::SyncFolder;
}

class SaveFaults : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setWritablePath(m_dir.path());
        srand48(4711);
        // The previous save: a first start that has made progress and saved it.
        ASSERT_TRUE(m_previous.load(0));
        fillRichProgress(m_previous, 1);
        m_previous.m_dirty = true;
        ASSERT_TRUE(m_previous.save());
        m_previousBytes = readFile(savePath());
        // The game started from that save and has made more progress since.
        ASSERT_TRUE(m_game.load(0));
        fillRichProgress(m_game, 2);
        m_game.m_dirty = true;
        ASSERT_TRUE(m_expected.load(0));
        fillRichProgress(m_expected, 2);
    }

    static std::string savePath() { return CxGameEntity::getSavePath(0); }

    // The steps of a clean save of the game over the previous save; the previous save is put back.
    std::vector<FileWriteStep> cleanSaveSteps() {
        std::vector<FileWriteStep> steps;
        {
            faulttest::WriteSteps recorder;
            EXPECT_TRUE(m_game.save());
            steps = recorder.steps();
        }
        putBackPreviousSave();
        m_game.m_dirty = true;
        return steps;
    }

    void putBackPreviousSave() { m_dir.write(CxGameEntity::getSaveFileName(0), m_previousBytes); }

    std::set<std::string> filesInFolder() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    // The save file loads with the values of `expected`.
    void expectSaveHolds(const CxGameEntity& expected) {
        CxGameEntity onDisk;
        ASSERT_TRUE(onDisk.load(0));
        EXPECT_EQ(savedDataDifference(expected, onDisk), "");
    }

    // A save that failed: reported once, naming the file; the progress in memory is untouched and
    // still to be saved; no temporary file is left behind.
    void expectFailedSave(faulttest::Diagnostics& diagnostics) {
        EXPECT_TRUE(m_game.m_dirty);
        EXPECT_EQ(savedDataDifference(m_expected, m_game), "") << "the progress in memory changed";
        ASSERT_EQ(diagnostics.messages().size(), 1u) << diagnostics.text();
        EXPECT_NE(diagnostics.messages()[0].find(savePath()), std::string::npos) << diagnostics.text();
        EXPECT_EQ(filesInFolder(), std::set<std::string>{CxGameEntity::getSaveFileName(0)});
    }

    // A save whose new file is in place though its folder could not be synced: it has gone through
    // and says so precisely, once, naming the file; no temporary file is left behind.
    void expectSavedButNotSynced(faulttest::Diagnostics& diagnostics, const std::string& path) {
        ASSERT_EQ(diagnostics.messages().size(), 1u) << diagnostics.text();
        const std::string& message = diagnostics.messages()[0];
        EXPECT_NE(message.find("'" + path + "' saved, but the folder could not be synced"), std::string::npos)
            << message;
        EXPECT_EQ(message.find("not written"), std::string::npos) << message;
    }

    // The next save, with nothing failing, writes everything.
    void expectNextSaveWritesEverything() {
        EXPECT_TRUE(m_game.save());
        EXPECT_FALSE(m_game.m_dirty);
        expectSaveHolds(m_expected);
        m_game.m_dirty = true;
    }

    testsupport::TempDir m_dir;
    CxGameEntity m_previous;
    CxGameEntity m_game;
    CxGameEntity m_expected;
    std::string m_previousBytes;
};

TEST_F(SaveFaults, AFailureAtAnyCallBeforeTheRenameKeepsThePreviousSaveAndTheProgressInMemory) {
    const std::vector<FileWriteStep> clean = cleanSaveSteps();
    // Every kind of call is among those that fail in turn.
    const std::set<FileWriteStep> kinds(clean.begin(), clean.end());
    EXPECT_EQ(kinds.size(), 8u);
    for (size_t k = 1; k <= clean.size(); ++k) {
        SCOPED_TRACE("call " + std::to_string(k) + " (" + stepName(clean[k - 1]) + ") fails");
        putBackPreviousSave();
        faulttest::Diagnostics diagnostics;
        const bool inPlace = isAfterRename(clean[k - 1]);
        {
            faulttest::WriteSteps faults({{k, FileWriteFault::Fail}});
            // Once the new file has replaced the old one the save has gone through.
            EXPECT_EQ(m_game.save(), inPlace);
            // After a failure only the close that releases the new file follows.
            const std::vector<FileWriteStep>& made = faults.steps();
            EXPECT_TRUE(made.size() == k || (made.size() == k + 1 && made.back() == FileWriteStep::Close))
                << "the save went on after a failed call";
        }
        if (inPlace) {
            expectSavedButNotSynced(diagnostics, savePath());
            EXPECT_FALSE(m_game.m_dirty);
            EXPECT_EQ(filesInFolder(), std::set<std::string>{CxGameEntity::getSaveFileName(0)});
            expectSaveHolds(m_expected);
            m_game.m_dirty = true;
        } else {
            expectFailedSave(diagnostics);
            EXPECT_EQ(readFile(savePath()), m_previousBytes);
            expectSaveHolds(m_previous);
        }
        expectNextSaveWritesEverything();
    }
}

TEST_F(SaveFaults, ShortWritesAreFinishedAndAFailureAfterOneKeepsThePreviousSave) {
    const std::vector<FileWriteStep> clean = cleanSaveSteps();
    for (size_t k = 1; k <= clean.size(); ++k) {
        if (clean[k - 1] != FileWriteStep::Write) continue;
        SCOPED_TRACE("call " + std::to_string(k) + " writes part of the bytes");
        {
            // The system takes half of what is left, three times over; the rest follows.
            faulttest::WriteSteps faults(
                {{k, FileWriteFault::Short}, {k + 1, FileWriteFault::Short}, {k + 2, FileWriteFault::Short}});
            EXPECT_TRUE(m_game.save());
            EXPECT_EQ(faults.steps().size(), clean.size() + 3);
        }
        expectSaveHolds(m_expected);
        m_game.m_dirty = true;

        // The disk fills up after part of the bytes.
        putBackPreviousSave();
        faulttest::Diagnostics diagnostics;
        {
            faulttest::WriteSteps faults({{k, FileWriteFault::Short}, {k + 1, FileWriteFault::Fail}});
            EXPECT_FALSE(m_game.save());
        }
        expectFailedSave(diagnostics);
        EXPECT_EQ(readFile(savePath()), m_previousBytes);
        expectNextSaveWritesEverything();
    }
}

TEST_F(SaveFaults, AFailedBackupCopyKeepsThePreviousBackupAndACopyInPlaceIsWritten) {
    const std::string backupPath = CxGameEntity::getSavePath(1);
    const std::string oldBackup = "<?xml version=\"1.0\"?><userDefaultRoot/>";
    std::vector<FileWriteStep> clean;
    {
        m_dir.write(CxGameEntity::getSaveFileName(1), oldBackup);
        faulttest::WriteSteps recorder;
        ASSERT_TRUE(m_game.saveBackup(1));
        clean = recorder.steps();
    }
    ASSERT_FALSE(clean.empty());
    for (size_t k = 1; k <= clean.size(); ++k) {
        SCOPED_TRACE("call " + std::to_string(k) + " (" + stepName(clean[k - 1]) + ") fails");
        m_dir.write(CxGameEntity::getSaveFileName(1), oldBackup);
        faulttest::Diagnostics diagnostics;
        const bool inPlace = isAfterRename(clean[k - 1]);
        {
            faulttest::WriteSteps faults({{k, FileWriteFault::Fail}});
            // A copy that is in place is reported as written.
            EXPECT_EQ(m_game.saveBackup(1), inPlace);
        }
        ASSERT_EQ(diagnostics.messages().size(), 1u) << diagnostics.text();
        EXPECT_NE(diagnostics.messages()[0].find(backupPath), std::string::npos) << diagnostics.text();
        if (inPlace) expectSavedButNotSynced(diagnostics, backupPath);
        EXPECT_EQ(readFile(backupPath), inPlace ? m_previousBytes : oldBackup);
        EXPECT_EQ(readFile(savePath()), m_previousBytes) << "the save itself changed";
        EXPECT_EQ(filesInFolder().size(), 2u) << "a temporary file was left";
        EXPECT_TRUE(m_game.saveBackup(1));
        EXPECT_EQ(readFile(backupPath), m_previousBytes);
    }
}

}  // namespace
