// An endurance run left at any point and the program killed after the background save: the next
// start must give back exactly the run the player left, and offer to continue it only when it can
// go on. The progress model is driven with the calls the title and the game scene make.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/FileUtils.h"
#include "progress/CxGameEntity.h"
#include "stages/CxStageFactorySet.h"
#include "support/SaveFixtures.h"
#include "support/TempDir.h"

namespace {

// The model's calls of one player's session, as the title and the game scene make them.
class DuraSession {
public:
    explicit DuraSession(CxGameEntity& model) : m(model) {}

    // The title's endurance button (or the continue question's answer).
    bool enterRun(bool startAnew) {
        if (startAnew || !m.isContinueDuraGame()) m.resetDuraGame();
        return m.setStartVantoGame(CxGameEntity::kGameKindDura) && startStage(m.m_duraPlay.curClearStage);
    }
    // A game scene starting its stage.
    bool startStage(unsigned stage) {
        if (!m.setStartStage(stage)) return false;
        m.setSelectedStage(stage);
        return true;
    }
    // The stage cleared with the grabs that give `rank`; the scene saves at once.
    void clear(unsigned rank) {
        m.resetFailedCount();
        m.setCompletedStage(grabsForRank(rank));
        const int next = m.getNextStage();
        if (next != -1) m.setSelectedStage(static_cast<unsigned>(next));
        ASSERT_TRUE(m.save());
    }
    // A normal carton fell: the failed screen comes up.
    void fail() {
        m.incFailedCount();
        m.setFailedStage();
    }
    // The retry button of the failed screen.
    bool retry() {
        const unsigned stage = m.m_stageIndex;
        m.setEndStage();
        return startStage(stage);
    }
    // The next button of the result screen.
    bool next() {
        const int stage = m.getNextStage();
        m.setEndStage();
        m.resetFailedCount();
        return stage >= 0 && startStage(static_cast<unsigned>(stage));
    }
    // Back to the title from the result or failed screen, or (`giveUp`) from the pause panel.
    void leaveToTitle(bool giveUp) {
        if (giveUp) m.setFailedStage();
        m.setEndStage();
        m.resetFailedCount();
        m.setEndVantoGame();
    }
    // The ending reached from the last result, and its back button.
    void showEnding() {
        ASSERT_TRUE(m.isEnableEnding());
        m.setEndStage();
    }
    void leaveEnding() { m.setEndVantoGame(); }
    // Clears every stage from the present one to the last with five stars.
    void clearToTheEnd() {
        for (;;) {
            clear(5);
            if (m.getNextStage() == -1) return;
            ASSERT_TRUE(next());
        }
    }

private:
    // The fewest grabs on the present stage that give `rank`.
    unsigned grabsForRank(unsigned rank) const {
        const CxStageMeta* meta = CxStageFactorySet::getStageMeta(m.m_stageIndex);
        EXPECT_NE(meta, nullptr) << "stage " << m.m_stageIndex;
        if (!meta) return 0;
        for (unsigned grabs = 0; grabs <= meta->touchPar + meta->scoreOnStar5 + 1; ++grabs) {
            unsigned got = 0;
            m.getScoreRank(got, grabs);
            if (got == rank) return grabs;
        }
        ADD_FAILURE() << "no grab count gives rank " << rank << " on stage " << m.m_stageIndex;
        return 0;
    }

    CxGameEntity& m;
};

struct RestartCase {
    const char* leftAt;
    std::function<void(DuraSession&)> play;
    // The run as the player left it.
    unsigned leftOwnGames;
    unsigned clearedStages;
    unsigned successesSinceFailure;
    bool continuable;
};

void PrintTo(const RestartCase& c, std::ostream* os) { *os << "left " << c.leftAt; }

const RestartCase kRestartCases[] = {
    {"on the result screen of stage 0",
     [](DuraSession& s) { ASSERT_TRUE(s.enterRun(true)); s.clear(5); },
     2, 1, 1, true},
    {"for the title from the result screen of stage 0",
     [](DuraSession& s) { ASSERT_TRUE(s.enterRun(true)); s.clear(5); s.leaveToTitle(false); },
     2, 1, 1, true},
    {"on the failed screen of stage 1",
     [](DuraSession& s) { ASSERT_TRUE(s.enterRun(true)); s.clear(5); ASSERT_TRUE(s.next()); s.fail(); },
     2, 1, 0, true},
    {"playing the retry of stage 1",
     [](DuraSession& s) {
         ASSERT_TRUE(s.enterRun(true)); s.clear(5); ASSERT_TRUE(s.next()); s.fail(); ASSERT_TRUE(s.retry());
     },
     1, 1, 0, true},
    {"for the title after failing stage 1",
     [](DuraSession& s) {
         ASSERT_TRUE(s.enterRun(true)); s.clear(5); ASSERT_TRUE(s.next()); s.fail(); s.leaveToTitle(false);
     },
     2, 1, 0, true},
    {"for the title by giving up stage 1",
     [](DuraSession& s) { ASSERT_TRUE(s.enterRun(true)); s.clear(5); ASSERT_TRUE(s.next()); s.leaveToTitle(true); },
     2, 1, 0, true},
    {"on the game-over screen of stage 1",
     [](DuraSession& s) {
         ASSERT_TRUE(s.enterRun(true)); s.clear(1); ASSERT_TRUE(s.next()); s.fail(); ASSERT_TRUE(s.retry());
         s.fail();
     },
     0, 1, 0, false},
    {"for the title after game over",
     [](DuraSession& s) {
         ASSERT_TRUE(s.enterRun(true)); s.clear(1); ASSERT_TRUE(s.next()); s.fail(); ASSERT_TRUE(s.retry());
         s.fail(); s.leaveToTitle(false);
     },
     0, 0, 0, false},
    {"in the ending",
     [](DuraSession& s) { ASSERT_TRUE(s.enterRun(true)); s.clearToTheEnd(); s.showEnding(); },
     148, 147, 147, false},
    {"for the title after the ending",
     [](DuraSession& s) {
         ASSERT_TRUE(s.enterRun(true)); s.clearToTheEnd(); s.showEnding(); s.leaveEnding();
     },
     0, 0, 0, false},
};

class DuraRunRestart : public ::testing::TestWithParam<RestartCase> {
protected:
    void SetUp() override { engine::FileUtils::getInstance()->setWritablePath(m_dir.path()); }
    testsupport::TempDir m_dir;
};

TEST_P(DuraRunRestart, TheBackgroundSaveKeepsTheRunAsTheTitleFindsIt) {
    const RestartCase& c = GetParam();
    CxGameEntity left;
    ASSERT_TRUE(left.load(0));
    for (unsigned i = 0; i < 8; ++i) left.m_stagePlays[i] = {left.m_stagePlays[i].stageId, 1, 1, 1, 10, 5};
    left.updateTotal(false);
    ASSERT_TRUE(left.isUnlockDuraGame());
    ASSERT_TRUE(left.save());

    DuraSession session(left);
    c.play(session);
    ASSERT_FALSE(HasFatalFailure());
    const CxGameEntity::DuraPlay& run = left.m_duraPlay;
    EXPECT_EQ(run.curLeftOwnGame, c.leftOwnGames);
    EXPECT_EQ(run.curClearStage, c.clearedStages);
    EXPECT_EQ(run.curSuccessCount, c.successesSinceFailure);
    EXPECT_EQ(run.playCount, 1u);
    EXPECT_EQ(left.isContinueDuraGame(), c.continuable);

    ASSERT_TRUE(left.save()) << "the background save";
    CxGameEntity restarted;
    ASSERT_TRUE(restarted.load(0));
    EXPECT_EQ(testsupport::savedDataDifference(left, restarted), "");
    EXPECT_EQ(restarted.isContinueDuraGame(), c.continuable);

    // The title's endurance button then starts the same stage at the same cost as it does for the
    // player who went back to the title instead of being killed.
    DuraSession(left).leaveToTitle(false);
    ASSERT_TRUE(DuraSession(left).enterRun(false));
    ASSERT_TRUE(DuraSession(restarted).enterRun(false));
    EXPECT_EQ(restarted.m_stageIndex, left.m_stageIndex);
    EXPECT_EQ(testsupport::savedDataDifference(left, restarted), "");
}

INSTANTIATE_TEST_SUITE_P(LeftAt, DuraRunRestart, ::testing::ValuesIn(kRestartCases));

}  // namespace
