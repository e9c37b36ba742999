// The entry points through which the desktop host and the replay player set up the progress to
// open any stage in: an unlock whatever the progress, a reset that is never saved, a Dura run under way.
#include <gtest/gtest.h>

#include <set>

#include "engine/FileUtils.h"
#include "progress/CxGameEntity.h"
#include "support/SaveFixtures.h"
#include "support/TempDir.h"

namespace {

// Only an unlock value of exactly 1 counts as open. Returning the whole set lets a test catch
// stages opened by mistake as well as the one it asked for.
std::set<unsigned> unlockedStages(const CxGameEntity& e) {
    std::set<unsigned> out;
    for (unsigned i = 0; i < e.m_stagePlays.size(); ++i) {
        if (e.m_stagePlays[i].unlock == 1) out.insert(i);
    }
    return out;
}

// Stage 0 is in the expected sets without being unlocked here, because a new entity already has it
// open. Index 146 is accepted and 147 refused, which pins the upper bound.
TEST(TrialProgress, UnlockStageOpensJustThatStage) {
    CxGameEntity e;
    e.m_dirty = false;
    EXPECT_TRUE(e.unlockStage(50));
    EXPECT_EQ(unlockedStages(e), (std::set<unsigned>{0, 50}));
    EXPECT_TRUE(e.m_dirty) << "the opened stage is saved with the rest";

    // Cleared again so that a repeated unlock which marked the data as changed would show.
    e.m_dirty = false;
    EXPECT_TRUE(e.unlockStage(50));
    EXPECT_FALSE(e.m_dirty) << "an open stage is left as it is";
    EXPECT_TRUE(e.unlockStage(146));
    EXPECT_FALSE(e.unlockStage(147));
    EXPECT_EQ(unlockedStages(e), (std::set<unsigned>{0, 50, 146}));

    ASSERT_TRUE(e.setStartVantoGame(CxGameEntity::kGameKindTour));
    EXPECT_TRUE(e.setStartStage(50));
}

TEST(TrialProgress, UnsavedResetIsNeverWritten) {
    testsupport::TempDir dir;
    engine::FileUtils::getInstance()->setWritablePath(dir.path());
    CxGameEntity e;
    ASSERT_TRUE(e.load(0));
    testsupport::fillRichProgress(e);
    // Set by hand so that the reset has a flag to clear. As it is false afterwards, the refused
    // saves below cannot be due to it.
    e.m_protected = true;

    e.resetAllDataUnsaved();
    EXPECT_TRUE(testsupport::holdsResetData(e));
    EXPECT_FALSE(e.m_protected);
    EXPECT_FALSE(e.save(0));
    EXPECT_FALSE(e.save());
    EXPECT_FALSE(e.isExistStore(0));

    // The folder holds no save file at this point, so this load succeeds as a first start and also
    // lifts the refusal to save.
    ASSERT_TRUE(e.load(0));
    EXPECT_TRUE(e.save(0)) << "a load makes the data savable again";
}

TEST(TrialProgress, DuraRunUnderWayStartsPastTheFirstStageForFree) {
    CxGameEntity fresh;
    ASSERT_TRUE(fresh.setStartVantoGame(CxGameEntity::kGameKindDura));
    EXPECT_FALSE(fresh.setStartStage(12)) << "without a run, a start past the first stage is a retry with no own game";

    CxGameEntity e;
    ASSERT_TRUE(e.setStartVantoGame(CxGameEntity::kGameKindDura));
    // Cleared after the game kind is chosen, so the flag checked next can only come from
    // setDuraRunUnderWay.
    e.m_dirty = false;
    e.setDuraRunUnderWay();
    EXPECT_TRUE(e.m_dirty);
    ASSERT_TRUE(e.setStartStage(12));
    EXPECT_EQ(e.m_duraPlay.curLeftOwnGame, 1u);
    EXPECT_EQ(e.m_duraPlay.curTryCount, 2u);
    EXPECT_EQ(e.m_duraPlay.playCount, 0u) << "no new run was counted";
    // The failed stage is ended before it is started again; this second start takes curLeftOwnGame
    // from 1 to 0, where the first left it at 1.
    e.setFailedStage();
    e.setEndStage();
    ASSERT_TRUE(e.setStartStage(12)) << "the retry spends the own game";
    EXPECT_EQ(e.m_duraPlay.curLeftOwnGame, 0u);
}

}  // namespace
