/*
 * Builds a richly filled save entity and compares two entities field by field, so that a test can
 * save one, load it elsewhere and read what changed. The comparison collects its lines in one
 * stream, and an empty result means equality. The reset check rests on that same comparison, with
 * a default-constructed entity as its reference.
 */
#include "support/SaveFixtures.h"

#include <sstream>

namespace testsupport {

// The salt is added to the counters, not to flags or the selected stage: salts 0 and 1 give boot
// counts 37 and 38, so two filled entities can be told apart.
void fillRichProgress(CxGameEntity& e, unsigned salt) {
    e.m_bootCount = 37 + salt;
    e.m_enabledSound = 0;
    e.m_enabledMusic = 1;
    e.m_tweetedScore = 1234 + salt;
    e.m_selectedStage = 57;
    e.m_requestReview = 3;
    e.m_worldPlays[0].shownEnding = 1;
    e.m_worldPlays[1].shownEnding = 1;
    for (unsigned b = 0; b < CxGameEntity::kRankBoardCount; ++b) {
        e.m_rankRecords[b] = {b % 2, 1000 * (b + 1) + salt};
    }
    // Replaces the 6000 + salt from the loop, so it must come after it. Read as a signed 32-bit
    // number it is -2147483643.
    e.m_rankRecords[5].value = 0x80000005u;  // written as a negative decimal
    // Values are assigned by position, so the order of the members in DuraPlay decides which one
    // gets which number.
    e.m_duraPlay = {12, 40, 900, 120, 38, 850, 110, 7, 2, 3, 17, 300, 45 + salt};
    for (unsigned i = 0; i < e.m_stagePlays.size(); ++i) {
        CxGameEntity::StagePlay& p = e.m_stagePlays[i];
        // Play counts differ from stage to stage, which exposes shifted records, while the other
        // fields cycle within small ranges. With salt 0, stage 10 gets 31 plays, 2 clears, high
        // score 70 % 61 = 9 and rank 4.
        p.playCount = 3 * i + 1 + salt;
        p.clearCount = i % 4;
        p.unlock = i < 130 ? 1 : 0;
        p.highScore = (7 * i) % 61;
        p.highRank = i % 6;
    }
    // The largest 32-bit unsigned value takes the place of 421 + salt, to cover the top of the
    // range.
    e.m_stagePlays[140].playCount = 0xFFFFFFFFu;
    // Comes last, once the stage records have their final values.
    e.updateTotal(false);
}

namespace {

class Differences {
public:
    // Widening to long long keeps large unsigned 32-bit values positive. A negative index marks a
    // field that is not in an array; otherwise a line reads like "stage highScore[10]: expected 9,
    // got 0".
    void check(const char* what, long long expected, long long actual, int index = -1) {
        if (expected == actual) return;
        m_out << what;
        if (index >= 0) m_out << "[" << index << "]";
        m_out << ": expected " << expected << ", got " << actual << "\n";
    }
    std::string str() const { return m_out.str(); }

private:
    std::ostringstream m_out;
};

}  // namespace

std::string savedDataDifference(const CxGameEntity& a, const CxGameEntity& b, bool ignoreRankRecords) {
    Differences d;
    d.check("bootCount", a.m_bootCount, b.m_bootCount);
    d.check("enabledSound", a.m_enabledSound, b.m_enabledSound);
    d.check("enabledMusic", a.m_enabledMusic, b.m_enabledMusic);
    d.check("tweetedScore", a.m_tweetedScore, b.m_tweetedScore);
    d.check("selectedStage", a.m_selectedStage, b.m_selectedStage);
    d.check("requestReview", a.m_requestReview, b.m_requestReview);
    // The bounds here and in the stage loop come from `a`, so `b` must hold at least as many
    // records.
    for (unsigned w = 0; w < a.m_worldPlays.size(); ++w) {
        d.check("world shownEnding", a.m_worldPlays[w].shownEnding, b.m_worldPlays[w].shownEnding, w);
    }
    if (!ignoreRankRecords) {
        for (unsigned r = 0; r < CxGameEntity::kRankBoardCount; ++r) {
            d.check("rank synced", a.m_rankRecords[r].synced, b.m_rankRecords[r].synced, r);
            d.check("rank value", a.m_rankRecords[r].value, b.m_rankRecords[r].value, r);
        }
    }
    const CxGameEntity::DuraPlay& x = a.m_duraPlay;
    const CxGameEntity::DuraPlay& y = b.m_duraPlay;
    d.check("dura playCount", x.playCount, y.playCount);
    d.check("dura highClearStage", x.highClearStage, y.highClearStage);
    d.check("dura highTotalScore", x.highTotalScore, y.highTotalScore);
    d.check("dura highTotalRank", x.highTotalRank, y.highTotalRank);
    d.check("dura preHighClearStage", x.preHighClearStage, y.preHighClearStage);
    d.check("dura preHighTotalScore", x.preHighTotalScore, y.preHighTotalScore);
    d.check("dura preHighTotalRank", x.preHighTotalRank, y.preHighTotalRank);
    d.check("dura curTryCount", x.curTryCount, y.curTryCount);
    d.check("dura curSuccessCount", x.curSuccessCount, y.curSuccessCount);
    d.check("dura curLeftOwnGame", x.curLeftOwnGame, y.curLeftOwnGame);
    d.check("dura curClearStage", x.curClearStage, y.curClearStage);
    d.check("dura curTotalScore", x.curTotalScore, y.curTotalScore);
    d.check("dura curTotalRank", x.curTotalRank, y.curTotalRank);
    for (unsigned i = 0; i < a.m_stagePlays.size(); ++i) {
        const CxGameEntity::StagePlay& p = a.m_stagePlays[i];
        const CxGameEntity::StagePlay& q = b.m_stagePlays[i];
        const int at = static_cast<int>(i);
        d.check("stage stageId", p.stageId, q.stageId, at);
        d.check("stage playCount", p.playCount, q.playCount, at);
        d.check("stage clearCount", p.clearCount, q.clearCount, at);
        d.check("stage unlock", p.unlock, q.unlock, at);
        d.check("stage highScore", p.highScore, q.highScore, at);
        d.check("stage highRank", p.highRank, q.highRank, at);
    }
    return d.str();
}

bool holdsResetData(const CxGameEntity& e) {
    CxGameEntity fresh;
    // The totals and the unlocked flags are outside the field comparison, so they are tested here:
    // nothing cleared, world 0 open and world 1 closed.
    return savedDataDifference(fresh, e).empty() && e.m_total.clearedCount == 0 && e.m_total.score == 0 &&
           e.m_worldPlays[0].unlocked == 1 && e.m_worldPlays[1].unlocked == 0;
}

}  // namespace testsupport
