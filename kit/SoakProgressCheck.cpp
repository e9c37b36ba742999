/*
 * Compares a progress model with its state at the previous check and with the unlock rules, adding
 * a line of text for each breach. recordValues() flattens the model into one list of numbers and
 * recordName() turns a position in it back into words, so these two and the field tables must
 * change together. rebase() has to come before the first check(), since it sets the baseline and
 * sizes the per-stage flags that check() indexes.
 */
#include "kit/SoakProgressCheck.h"

#include "progress/CxGameEntity.h"
#include "stages/CxStageFactorySet.h"
#include "stages/CxStageWorld.h"

namespace {

// The values that never fall, in a fixed order; recordName() names them.
const char* const kWorldFields[] = {"shownEnding", "score", "star5", "stars", "clearedCount", "tryCount", "unlocked"};
const char* const kStageFields[] = {"playCount", "clearCount", "unlock", "highScore", "highRank"};
const char* const kDuraFields[] = {"playCount", "highClearStage", "highTotalScore", "highTotalRank"};
constexpr size_t kTotalCount = 5;  // the world fields without shownEnding and unlocked
constexpr size_t kWorldCount = sizeof kWorldFields / sizeof *kWorldFields;
constexpr size_t kStageCount = sizeof kStageFields / sizeof *kStageFields;
constexpr size_t kDuraCount = sizeof kDuraFields / sizeof *kDuraFields;

void appendWorld(const CxGameEntity::WorldPlay& w, std::vector<unsigned>& out) {
    out.insert(out.end(), {w.shownEnding, w.score, w.star5, w.stars, w.clearedCount, w.tryCount, w.unlocked});
}

std::vector<unsigned> recordValues(const CxGameEntity& model) {
    std::vector<unsigned> out;
    const CxGameEntity::WorldPlay& t = model.m_total;
    out.insert(out.end(), {t.score, t.star5, t.stars, t.clearedCount, t.tryCount});
    for (const CxGameEntity::WorldPlay& w : model.m_worldPlays) appendWorld(w, out);
    for (const CxGameEntity::StagePlay& s : model.m_stagePlays)
        out.insert(out.end(), {s.playCount, s.clearCount, s.unlock, s.highScore, s.highRank});
    const CxGameEntity::DuraPlay& d = model.m_duraPlay;
    out.insert(out.end(), {d.playCount, d.highClearStage, d.highTotalScore, d.highTotalRank});
    out.push_back(model.m_bootCount);
    return out;
}

// Peels off the sections in the order recordValues() wrote them, leaving `i` relative to the next
// one. Position 6 is past the 5 totals and becomes 1, which is "world 0 score". The totals lack
// shownEnding, hence the shift by one in their names.
std::string recordName(const CxGameEntity& model, size_t i) {
    if (i < kTotalCount) return std::string("total ") + kWorldFields[i + 1];
    i -= kTotalCount;
    if (i < model.m_worldPlays.size() * kWorldCount)
        return "world " + std::to_string(i / kWorldCount) + " " + kWorldFields[i % kWorldCount];
    i -= model.m_worldPlays.size() * kWorldCount;
    if (i < model.m_stagePlays.size() * kStageCount)
        return "stage " + std::to_string(i / kStageCount) + " " + kStageFields[i % kStageCount];
    i -= model.m_stagePlays.size() * kStageCount;
    if (i < kDuraCount) return std::string("Dura ") + kDuraFields[i];
    return "boot count";
}

// How many stages ahead a clear of stage `index` unlocks.
unsigned unlocksAhead(const CxGameEntity& model, unsigned index) {
    const int world = CxStageWorld::getWorldIndex(index);
    if (world == 0) return 3;
    if (world == 1) return model.isClearedWorld(0) ? 2 : 1;
    return 0;
}

bool isWorldFirstStage(const CxGameEntity& model, unsigned index) {
    for (unsigned w = 0; w < CxStageWorld::getWorldCount(); ++w) {
        if (CxStageWorld::getMeta(w)->firstIndex == index && model.isUnlockWorld(w)) return true;
    }
    return false;
}

// Looks back up to three stages for a cleared one whose reach covers the distance. For stage 12, a
// clear of 11 needs a reach of 1 and a clear of 10 a reach of 2, but if 11 is a tutorial stage the
// search ends before 10 is tried. A tutorial stage can itself be unlocked by the stage just before
// it.
bool isUnlockAllowed(const CxGameEntity& model, unsigned index) {
    if (index == 0 || isWorldFirstStage(model, index)) return true;
    for (unsigned k = 1; k <= 3 && k <= index; ++k) {
        const unsigned from = index - k;
        if (k > 1 && CxStageFactorySet::isTutorialStage(from + 1)) break;  // the run of unlocks stops there
        if (model.m_stagePlays[from].clearCount > 0 && k <= unlocksAhead(model, from)) return true;
    }
    return false;
}

bool isWorld1OpenAllowed(const CxGameEntity& model) {
    if (model.m_worldPlays[0].clearedCount >= 50) return true;
    const CxStageWorldMeta* world1 = CxStageWorld::getMeta(1);
    for (unsigned i = world1->firstIndex; i <= world1->lastIndex; ++i) {
        const CxGameEntity::StagePlay& s = model.m_stagePlays[i];
        // A stage of world 1 counts as cleared only when rank, starts and clears are all nonzero
        // and its unlock value is exactly 1.
        if (s.highRank && s.playCount && s.clearCount && s.unlock == 1) return true;
    }
    return false;
}

}  // namespace

void SoakProgressCheck::rebase(const CxGameEntity& model) {
    m_values = recordValues(model);
    // Clearing the flags means that a breach still present in the new progress is reported afresh
    // at the next check.
    m_unlockReported.assign(model.m_stagePlays.size(), false);
    m_worldReported = false;
}

void SoakProgressCheck::check(const CxGameEntity& model, std::vector<std::string>& violations) {
    const std::vector<unsigned> values = recordValues(model);
    for (size_t i = 0; i < values.size() && i < m_values.size(); ++i) {
        if (values[i] < m_values[i]) {
            violations.push_back(recordName(model, i) + " fell from " + std::to_string(m_values[i]) + " to " +
                                 std::to_string(values[i]));
        }
    }
    // The fallen value becomes the new baseline, so a drop from 10 to 7 is reported once and not
    // again while the value stays at 7.
    m_values = values;

    for (unsigned i = 0; i < model.m_stagePlays.size(); ++i) {
        const bool wrong = model.m_stagePlays[i].unlock != 0 && !isUnlockAllowed(model, i);
        if (wrong && !m_unlockReported[i]) {
            violations.push_back("stage " + std::to_string(i) +
                                 " is unlocked but no cleared stage before it and no open world unlocks it");
        }
        m_unlockReported[i] = wrong;
    }
    // Only the change from allowed to not allowed adds a line; the flag stays set while the breach
    // lasts.
    const bool wrongWorld = model.isUnlockWorld(1) && !isWorld1OpenAllowed(model);
    if (wrongWorld && !m_worldReported)
        violations.push_back("world 1 is open with fewer than 50 stages of world 0 cleared and none of its own");
    m_worldReported = wrongWorld;
}
