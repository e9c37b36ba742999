/*
 * Holds the player's progress in memory and applies the rules that change it: what is unlocked,
 * how a finished stage scores, how a Dura run spends its tries, and which leaderboard values wait
 * to be sent. A game runs through setStartVantoGame(), setStartStage(), then setCompletedStage()
 * or setFailedStage(), then setEndStage() and setEndVantoGame(); the middle steps work on the game
 * kind and stage index left by the earlier ones. Stage records are the source, and updateTotal()
 * derives the world and overall totals from them. Changes to progress raise m_dirty, which save()
 * uses to skip needless writes, while m_loaded and m_protected decide whether writing is allowed
 * at all.
 */
#include "progress/CxGameEntity.h"

#include <cstdlib>

#include "ccx/CCxAtomicFile.h"
#include "ccx/CCxFileUtil.h"
#include "engine/FileUtils.h"
#include "progress/CxSaveFile.h"
#include "progress/CxUserDefaultALC.h"
#include "progress/data/SaveDataKeys.h"
#include "stages/CxStageFactorySet.h"
#include "stages/CxStageWorld.h"

// sizeof counts the literal's terminating zero, hence the minus one.
static_assert(sizeof(ZELLRUN_SAVE_PASS_CODE) - 1 == 16, "the save pass code has 16 characters");

// Constructed during static initialization, so the world and stage counts its constructor asks for
// must be available before main() runs.
CxGameEntity CxGameEntity::m_thisGlobal;

namespace {

// Raises `field` to `value` when that is larger; tells whether it rose.
bool raise(unsigned& field, unsigned value) {
    // An equal value is not a rise, so matching a best does not queue a leaderboard record again.
    if (value <= field) return false;
    field = value;
    return true;
}

// Board indices of the leaderboard records.
constexpr unsigned kBoardTotalScore = 0;
constexpr unsigned kBoardTotalStar5 = 1;
constexpr unsigned kBoardWorld0Score = 2;  // then world 0 five stars, world 1 score and five stars
// World w uses boards 2 + 2w and 3 + 2w, so world 1 ends at board 5. A third world would land on 6
// and 7, which belong to the Dura run.
constexpr unsigned kWorldBoardCount = 2;   // worlds that have boards
constexpr unsigned kBoardDuraStage = 6;
constexpr unsigned kBoardDuraScore = 7;

}  // namespace

CxGameEntity::CxGameEntity()
    : m_store(new CxUserDefaultALC()),
      m_worldPlays(CxStageWorld::getWorldCount()),
      m_stagePlays(CxStageFactorySet::getStageCount()) {
    // Until a load sets this, save(int) refuses, so the defaults filled in below cannot replace a
    // file that has not been read yet.
    m_loaded = false;
    m_protected = false;
    resetAllData();
}

CxGameEntity::~CxGameEntity() = default;

// ---------------------------------------------------------------------------------------------
// Lifecycle and settings

void CxGameEntity::resetAllData() {
    // Resets the data but leaves m_loaded and m_protected alone; callers set those according to
    // why they reset. The vectors keep their size and only their entries are refilled.
    m_gameKind = kGameKindNone;
    m_worldIndex = -1;
    m_stageIndex = kNone;
    m_failedCount = 0;
    m_total = WorldPlay{};
    resetResult(m_result);
    m_reviewRequested = false;
    m_dirty = true;
    for (WorldPlay& world : m_worldPlays) world = WorldPlay{};
    // World 0 and, below, stage 0 must start open: a tour start refuses a locked stage, and
    // further stages open by completing one.
    if (!m_worldPlays.empty()) m_worldPlays[0].unlocked = 1;
    for (unsigned i = 0; i < m_stagePlays.size(); ++i) resetStagePlay(i, m_stagePlays[i]);
    if (!m_stagePlays.empty()) m_stagePlays[0].unlock = 1;
    m_duraPlay = DuraPlay{};
    m_bootCount = 0;
    m_requestReview = 0;
    m_enabledSound = 1;
    m_enabledMusic = 1;
    m_tweetedScore = 0;
    m_selectedStage = 0;
    resetRankRecordData();
}

void CxGameEntity::resetAllDataAndUnProtect() {
    resetAllData();
    m_protected = false;
}

void CxGameEntity::resetAllDataUnsaved() {
    resetAllDataAndUnProtect();
    // With the loaded flag down, save() fails until the next load, so this reset stays in memory
    // and the file on disk is untouched.
    m_loaded = false;
}

void CxGameEntity::setEnabledSound(bool enabled) {
    m_enabledSound = enabled ? 1 : 0;
    m_dirty = true;
}

void CxGameEntity::setEnabledMusic(bool enabled) {
    m_enabledMusic = enabled ? 1 : 0;
    m_dirty = true;
}

void CxGameEntity::incBootCount() {
    ++m_bootCount;
    // Lowers the flag raised by setRequestedReview(), so the prompt may come up again after each
    // counted boot.
    m_reviewRequested = false;
    m_dirty = true;
}

bool CxGameEntity::isFirstStart() const { return m_stagePlays.empty() || m_stagePlays[0].clearCount == 0; }

bool CxGameEntity::isVisibleValueMode() const { return m_total.clearedCount >= 20; }

// ---------------------------------------------------------------------------------------------
// Review prompt

bool CxGameEntity::isNeedRequestReview() const {
    // m_requestReview is a counter and a state in one: up to 10 it counts requests, while 10000
    // (shown) and 10010 (denied) lie above the limit and so end the prompting for good. The
    // counter itself stops at 11, which has the same effect.
    return m_requestReview <= 10 && !m_reviewRequested && m_total.clearedCount >= 8 && getPlayCount() >= 40;
}

void CxGameEntity::setRequestedReview() { m_reviewRequested = true; }

void CxGameEntity::incRequestReview() {
    if (m_requestReview > 10) return;
    ++m_requestReview;
    m_dirty = true;
}

void CxGameEntity::setShownReview() {
    m_requestReview = 10000;
    m_dirty = true;
}

bool CxGameEntity::isShownReview() const { return m_requestReview == 10000; }

void CxGameEntity::setDeniedReview() {
    // A prompt already marked as shown stays so: 10000 is above 9999 and returns here.
    if (m_requestReview > 9999) return;
    m_requestReview = 10010;
    m_dirty = true;
}

// ---------------------------------------------------------------------------------------------
// Advertisements and the pass button

bool CxGameEntity::isVisibleAdOnFailed() const {
    // True at 5, 10, 15 failures and so on. The lower bound is needed because 0 % 5 is also 0.
    return m_gameKind == kGameKindTour && m_failedCount > 4 && m_failedCount % 5 == 0;
}

bool CxGameEntity::isVisibleAdOnResult() const {
    if (m_gameKind != kGameKindTour || m_total.clearedCount < 6) return false;
    // The remainder is 0 to 9 and 0 to 6 pass, so the answer is yes about seven times in ten. Each
    // call draws again; ask once per result and keep the answer.
    return lrand48() % 10 <= 6;
}

void CxGameEntity::incFailedCount() { ++m_failedCount; }

// Completing or ending a stage does not clear the count, so it runs on across stages until this or
// resetAllData() is called.
void CxGameEntity::resetFailedCount() { m_failedCount = 0; }

bool CxGameEntity::isVisiblePass() const {
    // With no next stage, getNextStage() gives -1, which the cast turns into the largest unsigned
    // value; isUnlockStage() rejects it as out of range.
    return m_failedCount >= 4 && isUnlockStage(static_cast<unsigned>(getNextStage()));
}

// ---------------------------------------------------------------------------------------------
// Worlds and stages

const CxGameEntity::WorldPlay* CxGameEntity::getWorldPlay(unsigned world) const {
    return world < m_worldPlays.size() ? &m_worldPlays[world] : nullptr;
}

bool CxGameEntity::isUnlockWorld(unsigned world) const {
    const WorldPlay* play = getWorldPlay(world);
    return play && play->unlocked == 1;
}

bool CxGameEntity::isClearedWorld(unsigned world) const {
    const CxStageWorldMeta* meta = CxStageWorld::getMeta(world);
    if (!meta) return false;
    // lastIndex is inclusive. A world reaching past the stage table is never cleared, because
    // getStagePlay() returns null there.
    for (unsigned i = meta->firstIndex; i <= meta->lastIndex; ++i) {
        const StagePlay* play = getStagePlay(i);
        if (!play || play->clearCount == 0 || play->highRank == 0 || play->unlock == 0) return false;
    }
    return true;
}

bool CxGameEntity::unlockWorld() {
    bool opened = false;
    for (unsigned w = 0; w < m_worldPlays.size(); ++w) {
        WorldPlay& world = m_worldPlays[w];
        if (world.unlocked) continue;
        // World 1 opens at 50 cleared stages of world 0. The count is the one updateTotal()
        // stored, so that must run first for the latest clear to be included. Worlds after 1 are
        // not opened here.
        const bool eligible = w == 0 || (w == 1 && m_worldPlays[0].clearedCount >= 50);
        const CxStageWorldMeta* meta = CxStageWorld::getMeta(w);
        if (!eligible || !meta || meta->firstIndex >= m_stagePlays.size()) continue;
        // The world's first stage opens together with the world; otherwise the world could be
        // entered with nothing to play.
        m_stagePlays[meta->firstIndex].unlock = 1;
        world.unlocked = 1;
        m_dirty = true;
        opened = true;
    }
    return opened;
}

const CxGameEntity::StagePlay* CxGameEntity::getStagePlay(unsigned index) const {
    return index < m_stagePlays.size() ? &m_stagePlays[index] : nullptr;
}

bool CxGameEntity::isUnlockStage(unsigned index) const {
    const StagePlay* play = getStagePlay(index);
    return play && play->unlock == 1;
}

bool CxGameEntity::unlockStage(unsigned index) {
    if (index >= m_stagePlays.size()) return false;
    if (!isUnlockStage(index)) {
        m_stagePlays[index].unlock = 1;
        m_dirty = true;
    }
    // True means the stage exists, whether or not it was already unlocked.
    return true;
}

int CxGameEntity::getNextStage() const {
    // Stage indices run on across worlds, so the last stage of one world is followed by the first
    // of the next. With 3 stages, index 1 gives 2 and index 2 gives -1.
    if (m_stageIndex == kNone || m_stageIndex + 1 >= m_stagePlays.size()) return -1;
    return static_cast<int>(m_stageIndex + 1);
}

unsigned CxGameEntity::getPlayCount() const {
    unsigned count = 0;
    for (const StagePlay& play : m_stagePlays) count += play.playCount;
    return count;
}

void CxGameEntity::setSelectedStage(unsigned index) {
    // Dura stages do not move the selection, and choosing the same stage again does not mark the
    // data for saving.
    if (m_gameKind != kGameKindTour || static_cast<int>(index) == m_selectedStage) return;
    // The title shows the selected stage's world; a stage ahead of its world's opening (the first
    // stage of world 1, unlocked by clearing the last of world 0) is not selected until it opens.
    const int world = CxStageWorld::getWorldIndex(index);
    if (world < 0 || !isUnlockWorld(static_cast<unsigned>(world))) return;
    m_selectedStage = static_cast<int>(index);
    m_dirty = true;
}

// ---------------------------------------------------------------------------------------------
// Game and stage flow

bool CxGameEntity::setStartVantoGame(unsigned kind) {
    if (kind != kGameKindTour && kind != kGameKindDura) return false;
    m_gameKind = static_cast<int>(kind);
    return true;
}

void CxGameEntity::setEndVantoGame() {
    // A Dura run that can be continued survives leaving the game. Any other is wiped, which brings
    // curTryCount back to 0, the sign by which setStartStage() recognises a new run.
    if (m_gameKind == kGameKindDura && !isContinueDuraGame()) clearPresentDuraRun();
    m_gameKind = kGameKindNone;
}

bool CxGameEntity::setStartStage(unsigned index) {
    if (index >= m_stagePlays.size()) return false;
    if (m_gameKind == kGameKindTour) {
        StagePlay& play = m_stagePlays[index];
        if (play.unlock != 1) return false;
        ++play.playCount;
        m_dirty = true;
    } else if (m_gameKind == kGameKindDura) {
        DuraPlay& dura = m_duraPlay;
        if (index == 0 && dura.curTryCount == 0) {
            // Must come before the assignments below, since it zeroes the same counters. The pre
            // values then freeze the bests as they stood before the run, because the high values
            // already rise with every stage cleared.
            clearPresentDuraRun();
            ++dura.playCount;
            dura.curTryCount = 1;
            dura.curLeftOwnGame = 1;
            dura.preHighClearStage = dura.highClearStage;
            dura.preHighTotalScore = dura.highTotalScore;
            dura.preHighTotalRank = dura.highTotalRank;
            m_dirty = true;
        } else {
            // Judged by the previous stage index and success count, so m_stageIndex must not be
            // changed before this. After failing stage 3 with one own game left, the restart takes
            // it to 0; after another failure the start is refused. Moving on after a clear costs
            // nothing.
            if (isRetryOnDuraGame()) {
                if (dura.curLeftOwnGame == 0) return false;
                --dura.curLeftOwnGame;
            }
            ++dura.curTryCount;
            m_dirty = true;
        }
    } else {
        return false;
    }
    // Reached only by an accepted start; a refused one leaves the earlier stage current.
    m_stageIndex = index;
    m_worldIndex = CxStageWorld::getWorldIndex(index);
    return true;
}

void CxGameEntity::setEndStage() {
    m_worldIndex = -1;
    m_stageIndex = kNone;
    resetResult(m_result);
}

void CxGameEntity::setFailedStage() {
    if (m_gameKind != kGameKindDura) return;
    // A success count of 0 is what makes the next start a retry that costs an own game. Tour
    // failures change nothing here.
    m_duraPlay.curSuccessCount = 0;
    m_dirty = true;
}

void CxGameEntity::setCompletedStage(unsigned touchCount) {
    if (m_gameKind == kGameKindTour) {
        setCompletedStageOnTour(touchCount);
    } else if (m_gameKind == kGameKindDura) {
        setCompletedStageOnDura(touchCount);
    }
}

unsigned CxGameEntity::getScoreRank(unsigned& rank, unsigned touchCount) const {
    const CxStageMeta* meta = CxStageFactorySet::getStageMeta(m_stageIndex);
    // Leaves rank untouched, so callers set it to 0 beforehand.
    if (!meta) return 0;
    const unsigned par = meta->touchPar;
    const unsigned full = meta->scoreOnStar5;
    // Also keeps the unsigned subtraction below from wrapping around.
    if (touchCount > par + full) {
        rank = 1;
        return 0;
    }
    // Each touch costs one point. With par 5 and full 20: 5 touches score 20 with rank 5, 3
    // touches score 22, 6 score 19 with rank 4 (3800 / 1000 + 1), 15 score 10 with rank 3, and 25
    // score 0 with rank 1. Beyond the par the score is below full, so the formula cannot reach 5.
    const unsigned score = par + full - touchCount;
    // Past the par, full > 0 here: touchCount > par and touchCount <= par + full.
    rank = touchCount <= par ? 5 : ((score * 4000) / full) / 1000 + 1;
    return score;
}

void CxGameEntity::setCompletedStageOnTour(unsigned touchCount) {
    if (m_stageIndex >= m_stagePlays.size() || !isUnlockStage(m_stageIndex)) return;
    StagePlay& play = m_stagePlays[m_stageIndex];
    unsigned rank = 0;
    const unsigned score = getScoreRank(rank, touchCount);

    resetResult(m_result);
    m_result.touchCount = touchCount;
    m_result.score = score;
    m_result.rank = rank;
    // The old bests must be copied before they are raised below, or a new record could not be told
    // from an old one.
    m_result.prevHighScore = play.highScore;
    m_result.prevHighRank = play.highRank;

    raise(play.highScore, score);
    raise(play.highRank, rank);
    ++play.clearCount;

    // How many stages past this one open. In world 0, clearing stage 4 opens 5, 6 and 7; if 6 is a
    // tutorial stage it opens but 7 stays locked, so the tutorial cannot be skipped.
    unsigned ahead = 0;
    if (m_worldIndex == 0) {
        ahead = 3;
    } else if (m_worldIndex == 1) {
        ahead = isClearedWorld(0) ? 2 : 1;
    }
    for (unsigned k = 1; k <= ahead; ++k) {
        const unsigned index = m_stageIndex + k;
        if (index >= m_stagePlays.size()) continue;
        m_stagePlays[index].unlock = 1;
        if (CxStageFactorySet::isTutorialStage(index)) break;
    }

    // Before unlockWorld(), which reads the cleared count refreshed here; in the other order the
    // 50th clear would not open world 1 until a later one.
    updateTotal(true);
    unlockWorld();
    m_dirty = true;
}

void CxGameEntity::setCompletedStageOnDura(unsigned touchCount) {
    if (m_stageIndex >= m_stagePlays.size()) return;
    DuraPlay& dura = m_duraPlay;
    unsigned rank = 0;
    const unsigned score = getScoreRank(rank, touchCount);

    ++dura.curSuccessCount;
    // One more than the index, so it counts the stages passed and is also the index of the stage
    // to play next: clearing index 6 gives 7.
    dura.curClearStage = m_stageIndex + 1;
    dura.curTotalScore += score;
    dura.curTotalRank += rank;

    resetResult(m_result);
    m_result.touchCount = touchCount;
    m_result.clearStage = dura.curClearStage;
    m_result.score = dura.curTotalScore;
    m_result.rank = rank;
    m_result.prevHighClearStage = dura.highClearStage;
    m_result.prevHighScore = dura.highTotalScore;
    m_result.prevHighRank = 0;
    m_result.stageScore = score;
    m_result.gainedOwnGame = rank == 5 ? 1 : 0;

    raise(dura.highClearStage, dura.curClearStage);
    raise(dura.highTotalScore, dura.curTotalScore);
    raise(dura.highTotalRank, dura.curTotalRank);
    // A five-star clear earns one own game, which a later retry can spend.
    if (rank == 5) ++dura.curLeftOwnGame;

    // The leading 0 marks the record as not yet sent. Unlike the tour boards, these are queued
    // after every clear, even when the best did not rise.
    m_rankRecords[kBoardDuraStage] = {0, dura.highClearStage};
    m_rankRecords[kBoardDuraScore] = {0, dura.highTotalScore};
    m_dirty = true;
}

bool CxGameEntity::updateTotal(bool updateRecords) {
    bool changed = false;
    WorldPlay running{};
    for (unsigned w = 0; w < m_worldPlays.size(); ++w) {
        WorldPlay& world = m_worldPlays[w];
        WorldPlay sum{};
        const CxStageWorldMeta* meta = CxStageWorld::getMeta(w);
        if (meta) {
            for (unsigned i = meta->firstIndex; i <= meta->lastIndex && i < m_stagePlays.size(); ++i) {
                const StagePlay& play = m_stagePlays[i];
                // Stages not yet cleared add nothing, so tryCount covers only the tries at cleared
                // stages.
                if (!isClearedStagePlay(play)) continue;
                sum.score += play.highScore;
                if (play.highRank == 5) ++sum.star5;
                sum.stars += play.highRank;
                ++sum.clearedCount;
                sum.tryCount += play.playCount;
            }
        }
        // Each result goes into its own variable because joining the calls with || would stop at
        // the first rise and leave the other fields stale. Totals only go up: a smaller sum leaves
        // the stored value as it is.
        const bool scoreRose = raise(world.score, sum.score);
        const bool star5Rose = raise(world.star5, sum.star5);
        const bool starsRose = raise(world.stars, sum.stars);
        const bool clearedRose = raise(world.clearedCount, sum.clearedCount);
        const bool triesRose = raise(world.tryCount, sum.tryCount);
        changed = changed || scoreRose || star5Rose || starsRose || clearedRose || triesRose;
        if (updateRecords && w < kWorldBoardCount) {
            const unsigned board = kBoardWorld0Score + 2 * w;
            if (scoreRose) m_rankRecords[board] = {0, world.score};
            if (star5Rose) m_rankRecords[board + 1] = {0, world.star5};
        }
        // A cleared stage proves the world was open, so it is unlocked here even if the threshold
        // in unlockWorld() is not met.
        if (world.unlocked == 0 && sum.clearedCount > 0) {
            world.unlocked = 1;
            changed = true;
        }
        // Adds the stored world values, not the fresh sums, so the overall total agrees with the
        // worlds even where a stored value is the higher one.
        running.score += world.score;
        running.star5 += world.star5;
        running.stars += world.stars;
        running.clearedCount += world.clearedCount;
        running.tryCount += world.tryCount;
    }
    const bool scoreRose = raise(m_total.score, running.score);
    const bool star5Rose = raise(m_total.star5, running.star5);
    const bool starsRose = raise(m_total.stars, running.stars);
    const bool clearedRose = raise(m_total.clearedCount, running.clearedCount);
    const bool triesRose = raise(m_total.tryCount, running.tryCount);
    if (updateRecords) {
        if (scoreRose) m_rankRecords[kBoardTotalScore] = {0, m_total.score};
        if (star5Rose) m_rankRecords[kBoardTotalStar5] = {0, m_total.star5};
    }
    return changed || scoreRose || star5Rose || starsRose || clearedRose || triesRose;
}

bool CxGameEntity::isEnableEnding() const {
    if (m_gameKind == kGameKindTour) {
        // Depends on the current stage, so ask before setEndStage(); afterwards both kinds of game
        // answer false.
        return m_worldIndex == 0 && m_worldPlays[0].shownEnding == 0 && isClearedWorld(0);
    }
    if (m_gameKind == kGameKindDura) return m_stageIndex != kNone && getNextStage() == -1;
    return false;
}

int CxGameEntity::setShownTourEnding() {
    if (m_gameKind != kGameKindTour || m_worldIndex != 0) return -1;
    m_worldPlays[0].shownEnding = 1;
    m_dirty = true;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Dura run

bool CxGameEntity::isUnlockDuraGame() const { return m_total.clearedCount >= 8; }

bool CxGameEntity::isRetryOnDuraGame() const {
    // Stage 0 can be repeated free of charge. After setEndStage() the index is kNone, not 0, so
    // resuming a run whose last attempt failed counts as a retry too.
    return m_gameKind == kGameKindDura && m_stageIndex != 0 && m_duraPlay.curSuccessCount == 0;
}

bool CxGameEntity::isContinueDuraGame() const {
    // A run that cleared the last stage is finished: there is no stage left to resume at.
    const DuraPlay& dura = m_duraPlay;
    // With 10 stages, a run that cleared 9 resumes at index 9, while one that cleared 10 does not.
    return dura.curLeftOwnGame != 0 && dura.curClearStage != 0 && dura.curClearStage < m_stagePlays.size();
}

// Also true before a run has begun, and during a try that used up the last own game.
bool CxGameEntity::isGameOverDuraGame() const { return m_duraPlay.curLeftOwnGame == 0; }

void CxGameEntity::resetDuraGame() { clearPresentDuraRun(); }

void CxGameEntity::setDuraRunUnderWay() {
    DuraPlay& dura = m_duraPlay;
    // A non-zero try count keeps a start at stage 0 from wiping the run, and the success count of
    // 1 below keeps the first start from being charged as a retry.
    dura.curTryCount = 1;
    dura.curSuccessCount = 1;
    dura.curLeftOwnGame = 1;
    m_dirty = true;
}

void CxGameEntity::clearPresentDuraRun() {
    DuraPlay& dura = m_duraPlay;
    // Only the present run is cleared; playCount and the bests stay.
    dura.curTryCount = 0;
    dura.curSuccessCount = 0;
    dura.curLeftOwnGame = 0;
    dura.curClearStage = 0;
    dura.curTotalScore = 0;
    dura.curTotalRank = 0;
    m_dirty = true;
}

// ---------------------------------------------------------------------------------------------
// Leaderboard values

void CxGameEntity::updateRankRecord() {
    // The order must follow the board indices, as the position in this array is the board number.
    const unsigned values[kRankBoardCount] = {
        m_total.score,
        m_total.star5,
        m_worldPlays.size() > 0 ? m_worldPlays[0].score : 0,
        m_worldPlays.size() > 0 ? m_worldPlays[0].star5 : 0,
        m_worldPlays.size() > 1 ? m_worldPlays[1].score : 0,
        m_worldPlays.size() > 1 ? m_worldPlays[1].star5 : 0,
        m_duraPlay.highClearStage,
        m_duraPlay.highTotalScore,
    };
    for (unsigned board = 0; board < kRankBoardCount; ++board) {
        // Queues the value again even if it was sent before. A zero leaves the board's record as
        // it was.
        if (values[board] != 0) m_rankRecords[board] = {0, values[board]};
    }
    m_dirty = true;
}

int CxGameEntity::getRecordForRanking(unsigned board) const {
    // Zero tells the caller there is nothing to send.
    if (board >= kRankBoardCount || m_rankRecords[board].synced == 1) return 0;
    return static_cast<int>(m_rankRecords[board].value);
}

bool CxGameEntity::setSyncedRecordForRanking(unsigned board, unsigned) {
    if (board >= kRankBoardCount) return false;
    // The value goes as well, so the board stays silent until a later result queues a new record.
    m_rankRecords[board] = {1, 0};
    m_dirty = true;
    return true;
}

int CxGameEntity::getRecordForRanking2nd(unsigned which) const {
    // Read from the totals, so the answer stays available after the board record has been sent.
    if (which == 0) return static_cast<int>(m_total.score);
    if (which == 1) return static_cast<int>(m_total.star5);
    return 0;
}

void CxGameEntity::resetRankRecordData() {
    for (CxRankRecord& record : m_rankRecords) record = {0, 0};
}

// ---------------------------------------------------------------------------------------------
// Helpers

void CxGameEntity::resetResult(Result& result) {
    result = Result{};
    // A finished stage can score 0, so an empty result is marked with kNone instead.
    result.score = kNone;
}

void CxGameEntity::resetStagePlay(unsigned index, StagePlay& play) const {
    play = StagePlay{};
    play.stageId = static_cast<unsigned>(CxStageFactorySet::getStageIdFromIndex(index));
}

bool CxGameEntity::isClearedStagePlay(const StagePlay& play) {
    return play.highRank != 0 && play.playCount != 0 && play.clearCount != 0 && play.unlock == 1;
}

// ---------------------------------------------------------------------------------------------
// Save slots, loading and backups (the file itself is CxSaveFile's)

const char* CxGameEntity::getSavePassCode() { return ZELLRUN_SAVE_PASS_CODE; }

std::string CxGameEntity::getSaveFileName(int slot) {
    // An unknown slot gives an empty name, which getSavePath() passes on as an empty path and
    // save(int) refuses.
    if (slot < 0 || slot >= savedata::kSlotCount) return {};
    return savedata::kSlotFileNames[slot];
}

std::string CxGameEntity::getSavePath(int slot) {
    const std::string name = getSaveFileName(slot);
    if (name.empty()) return {};
    return engine::FileUtils::getInstance()->getWritablePath() + name;
}

bool CxGameEntity::isExistStore(int slot) const {
    const std::string path = getSavePath(slot);
    return !path.empty() && engine::FileUtils::getInstance()->fileExists(path);
}

bool CxGameEntity::save() {
    // Nothing to write counts as success. The flag drops only after a successful write, so a
    // failed save is tried again at the next call.
    if (!m_dirty) return true;
    if (!save(0)) return false;
    m_dirty = false;
    return true;
}

bool CxGameEntity::save(int slot) {
    // Protection follows a failed read: it keeps the defaults put in memory from overwriting a
    // file that may still be recoverable.
    if (m_protected || !m_loaded) return false;
    const std::string path = getSavePath(slot);
    if (path.empty()) return false;
    return CxSaveFile(*this).write(path);
}

bool CxGameEntity::load(int slot) { return loadFile(getSavePath(slot)); }

bool CxGameEntity::loadFile(const std::string& path, LoadReport* report) {
    LoadReport local;
    LoadReport& r = report ? *report : local;
    r = LoadReport{};
    if (path.empty() || !engine::FileUtils::getInstance()->fileExists(path)) {
        // No file is a normal first start, not an error. The reset leaves m_dirty raised, so the
        // next save() creates the file.
        resetAllData();
        m_loaded = true;
        return true;
    }

    const bool ok = CxSaveFile(*this).read(path, r);
    // Brings the totals in line with the stage records just read, without queueing leaderboard
    // records for old results.
    if (ok) updateTotal(false);
    m_dirty = false;
    if (!ok) {
        // Replaces whatever the failed read left in memory. This raises m_dirty again, but
        // m_protected, set next, blocks the write.
        resetAllData();
        m_protected = true;
    }
    m_loaded = true;
    return ok;
}

bool CxGameEntity::saveBackup(int slot) {
    // Slot 0 is the live save and cannot be its own backup. Files are copied, not the data in
    // memory, so changes not yet saved are missing from the backup.
    if (slot < 1 || slot > 3) return false;
    return ccx::CCxFileUtil::copy(getSavePath(slot).c_str(), getSavePath(0).c_str(), slot < 3);
}

void CxGameEntity::removeStaleSaveFiles() const {
    for (int slot = 0; slot < savedata::kSlotCount; ++slot) {
        const std::string path = getSavePath(slot);
        if (!path.empty()) ccx::removeStaleTemporaryFiles(path);
    }
}

bool CxGameEntity::loadBackup(int slot) {
    // Protection has to be lifted first, since loadFile() does not clear it and a restored backup
    // could then not be saved.
    resetAllDataAndUnProtect();
    const bool ok = load(slot);
    // Slot 0 does not hold the restored data yet, so the next save() must write it. If the load
    // failed, protection is back on and that write is refused.
    m_dirty = true;
    return ok;
}
