#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>

#include "engine/FileUtils.h"
#include "progress/CxGameEntity.h"
#include "support/SaveFixtures.h"
#include "support/TempDir.h"

using testsupport::fillRichProgress;
using testsupport::holdsResetData;
using testsupport::readFile;
using testsupport::savedDataDifference;

namespace {

class SaveRobustnessTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setWritablePath(m_dir.path());
        srand48(77);
        ASSERT_TRUE(m_source.load(0));
        fillRichProgress(m_source);
        ASSERT_TRUE(m_source.save(0));
        m_original = readFile(CxGameEntity::getSavePath(0));
        ASSERT_GT(m_original.size(), 10000u);
    }

    // Loads `bytes` as the save file: either the load fails and leaves reset, protected data, or
    // it succeeds with the saved data (a damaged rank set may only reset the leaderboard records).
    void expectFailsOrRight(const std::string& bytes, const std::string& what) {
        m_dir.write("UserDefault.xml", bytes);
        CxGameEntity e;
        CxGameEntity::LoadReport report;
        if (!e.loadFile(CxGameEntity::getSavePath(0), &report)) {
            EXPECT_TRUE(e.m_protected) << what;
            EXPECT_TRUE(holdsResetData(e)) << what;
            return;
        }
        EXPECT_EQ(savedDataDifference(m_source, e, report.rankSetReset), "") << what;
        if (report.rankSetReset) {
            for (const CxGameEntity::CxRankRecord& r : e.m_rankRecords) EXPECT_EQ(r.value, 0u) << what;
        }
    }

    testsupport::TempDir m_dir;
    CxGameEntity m_source;
    std::string m_original;
};

TEST_F(SaveRobustnessTest, TruncatedFileNeverLoadsWrongData) {
    std::mt19937 random(1);
    const size_t size = m_original.size();
    // The first and last bytes one by one, and offsets spread over the rest.
    for (size_t cut = 0; cut < 40; ++cut) expectFailsOrRight(m_original.substr(0, cut), "cut at " + std::to_string(cut));
    for (size_t cut = size - 40; cut < size; ++cut) {
        expectFailsOrRight(m_original.substr(0, cut), "cut at " + std::to_string(cut));
    }
    for (int i = 0; i < 300; ++i) {
        const size_t cut = random() % size;
        expectFailsOrRight(m_original.substr(0, cut), "cut at " + std::to_string(cut));
    }
}

TEST_F(SaveRobustnessTest, FlippedBytesNeverLoadWrongData) {
    std::mt19937 random(2);
    for (int i = 0; i < 1200; ++i) {
        // A third of the flips in the header and the rank set, where one group guards many values.
        const size_t span = i % 3 == 0 ? 1500 : m_original.size();
        const size_t at = random() % span;
        const unsigned char mask = static_cast<unsigned char>(1 + random() % 255);
        std::string damaged = m_original;
        damaged[at] = static_cast<char>(damaged[at] ^ mask);
        expectFailsOrRight(damaged, "byte " + std::to_string(at) + " ^ " + std::to_string(mask));
    }
}

// Waits until `count` file events arrived on the (non-blocking) watch, or a second passed without one.
void waitForFileEvents(int watch, int count) {
    alignas(inotify_event) char buffer[4096];
    for (int seen = 0; seen < count;) {
        pollfd p = {watch, POLLIN, 0};
        if (poll(&p, 1, 1000) <= 0) return;
        const ssize_t n = read(watch, buffer, sizeof buffer);
        for (ssize_t at = 0; at < n; ++seen) {
            const inotify_event* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

// A save killed at any moment leaves a file that loads, with the data of one complete save. The
// kills are aimed at the writing of the file: they follow a few file events in the save folder.
TEST_F(SaveRobustnessTest, KilledSaveLeavesTheOldOrTheNewFile) {
    std::mt19937 random(3);
    unsigned lastSeen = m_source.m_bootCount;
    m_source.m_stagePlays[5].highScore = lastSeen;
    m_source.m_duraPlay.playCount = lastSeen;
    ASSERT_TRUE(m_source.save(0));
    const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, m_dir.path().c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_CLOSE_WRITE), 0);

    for (int round = 0; round < 40; ++round) {
        alignas(inotify_event) char stale[4096];
        while (read(watch, stale, sizeof stale) > 0) {
        }  // drop what earlier rounds left
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CxGameEntity e;
            if (!e.load(0)) _exit(2);
            for (unsigned k = e.m_bootCount + 1; k < e.m_bootCount + 10000; ++k) {
                e.m_bootCount = k;
                e.m_stagePlays[5].highScore = k;
                e.m_duraPlay.playCount = k;
                e.save(0);
            }
            _exit(0);
        }
        if (round % 4 == 0) {
            usleep(static_cast<useconds_t>(random() % 200000));
        } else {
            waitForFileEvents(watch, 1 + static_cast<int>(random() % 12));
            usleep(static_cast<useconds_t>(random() % 1500));
        }
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended on its own";

        CxGameEntity e;
        ASSERT_TRUE(e.load(0)) << "round " << round;
        const unsigned k = e.m_bootCount;
        EXPECT_EQ(e.m_stagePlays[5].highScore, k) << "round " << round;
        EXPECT_EQ(e.m_duraPlay.playCount, k) << "round " << round;
        EXPECT_GE(k, lastSeen) << "round " << round;
        lastSeen = k;
        m_source.m_bootCount = k;
        m_source.m_stagePlays[5].highScore = k;
        m_source.m_duraPlay.playCount = k;
        EXPECT_EQ(savedDataDifference(m_source, e), "") << "round " << round;
    }
    close(watch);
    EXPECT_GT(lastSeen, 37u) << "no save completed in any round";
}

}  // namespace
