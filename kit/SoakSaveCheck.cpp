/*
 * Notices writes to the save slots by comparing each file's stamp with the one kept from the
 * previous look, then loads every changed file into a fresh CxGameEntity. The constructor takes
 * the first stamps and check() replaces them one by one, so the calls must follow one another on
 * the same object. A slot written from the model is also compared value by value with the progress
 * in memory. Findings go as text into the caller's list, at most one per slot for each call unless
 * a rank set failed as well.
 */
#include "kit/SoakSaveCheck.h"

#include <sys/stat.h>

#include "progress/CxGameEntity.h"

namespace {

// The slots the game writes: the save data, the start-up backup, the backup page's, the snapshot.
constexpr int kSaveSlot = 0;
constexpr int kWrittenSlots[] = {kSaveSlot, 1, 2, 3};
// Slots written from the model itself rather than copied from the save file.
bool isWrittenFromModel(int slot) {
    // Slots 1 and 3 repeat what the save file held, which may be older than the progress in
    // memory, so check() loads them without comparing.
    return slot == kSaveSlot || slot == 2;
}

const char* failureName(CxGameEntity::LoadFailure failure) {
    using F = CxGameEntity::LoadFailure;
    switch (failure) {
    case F::None: return "none";
    case F::Unreadable: return "the file is empty or not well-formed";
    case F::Version: return "unknown data version";
    case F::Header: return "the header does not match its digest";
    case F::Dura: return "the Dura group does not match its digest";
    case F::Stage: return "a stage group does not match its digest or names an unknown stage";
    }
    return "?";
}

// The first saved value in which the two differ, named; empty when all are equal.
std::string firstDifference(const CxGameEntity& a, const CxGameEntity& b) {
    // Equal values give an empty string, which lets the chain below stop at the first difference.
    // For example, "sound" with 1 and 0 gives "sound 1 vs 0".
    auto differs = [](const char* name, unsigned x, unsigned y) {
        return x == y ? std::string() : std::string(name) + " " + std::to_string(x) + " vs " + std::to_string(y);
    };
    std::string d;
    if (!(d = differs("boot count", a.m_bootCount, b.m_bootCount)).empty()) return d;
    if (!(d = differs("sound", a.m_enabledSound, b.m_enabledSound)).empty()) return d;
    if (!(d = differs("music", a.m_enabledMusic, b.m_enabledMusic)).empty()) return d;
    if (!(d = differs("selected stage", unsigned(a.m_selectedStage), unsigned(b.m_selectedStage))).empty()) return d;
    if (!(d = differs("review state", a.m_requestReview, b.m_requestReview)).empty()) return d;
    // Runs to a's size and indexes b with it, so both entities must hold equally many worlds; the
    // stage loop below relies on the same.
    for (size_t w = 0; w < a.m_worldPlays.size(); ++w) {
        if (!(d = differs("shown ending", a.m_worldPlays[w].shownEnding, b.m_worldPlays[w].shownEnding)).empty())
            return "world " + std::to_string(w) + " " + d;
    }
    for (unsigned r = 0; r < CxGameEntity::kRankBoardCount; ++r) {
        const CxGameEntity::CxRankRecord& x = a.m_rankRecords[r];
        const CxGameEntity::CxRankRecord& y = b.m_rankRecords[r];
        if (x.synced != y.synced || x.value != y.value) return "rank record " + std::to_string(r);
    }
    const CxGameEntity::DuraPlay& x = a.m_duraPlay;
    const CxGameEntity::DuraPlay& y = b.m_duraPlay;
    // Both arrays must list the fields in the same order, because a difference is named only by
    // its index: "Dura value 3" is highTotalRank.
    const unsigned duraA[] = {x.playCount, x.highClearStage, x.highTotalScore, x.highTotalRank, x.preHighClearStage,
                              x.preHighTotalScore, x.preHighTotalRank, x.curTryCount, x.curSuccessCount,
                              x.curLeftOwnGame, x.curClearStage, x.curTotalScore, x.curTotalRank};
    const unsigned duraB[] = {y.playCount, y.highClearStage, y.highTotalScore, y.highTotalRank, y.preHighClearStage,
                              y.preHighTotalScore, y.preHighTotalRank, y.curTryCount, y.curSuccessCount,
                              y.curLeftOwnGame, y.curClearStage, y.curTotalScore, y.curTotalRank};
    for (size_t i = 0; i < sizeof duraA / sizeof *duraA; ++i) {
        if (duraA[i] != duraB[i]) return "Dura value " + std::to_string(i);
    }
    for (size_t i = 0; i < a.m_stagePlays.size(); ++i) {
        const CxGameEntity::StagePlay& s = a.m_stagePlays[i];
        const CxGameEntity::StagePlay& t = b.m_stagePlays[i];
        if (s.stageId != t.stageId || s.playCount != t.playCount || s.clearCount != t.clearCount ||
            s.unlock != t.unlock || s.highScore != t.highScore || s.highRank != t.highRank)
            return "stage " + std::to_string(i) + " record";
    }
    return "";
}

}  // namespace

// Files already present become the starting point, so only later changes count as writes. Stamps
// are pushed in slot order, which ties m_stamps[i] to m_slots[i].
SoakSaveCheck::SoakSaveCheck() : m_slots(std::begin(kWrittenSlots), std::end(kWrittenSlots)) {
    for (int slot : m_slots) m_stamps.push_back(stampOf(CxGameEntity::getSavePath(slot)));
}

SoakSaveCheck::Stamp SoakSaveCheck::stampOf(const std::string& path) {
    Stamp stamp;
    struct stat st;
    // Any failure of stat, not just a missing file, leaves the default stamp and so counts as
    // absent.
    if (::stat(path.c_str(), &st) != 0) return stamp;
    stamp.exists = true;
    stamp.inode = st.st_ino;
    // Whole seconds and the remainder are joined into one number: 2 s and 5 ns become 2000000005.
    // Two writes within one second can thus still differ.
    stamp.modified = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    stamp.size = st.st_size;
    return stamp;
}

void SoakSaveCheck::check(const CxGameEntity& model, bool compare, std::vector<std::string>& violations) {
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const std::string path = CxGameEntity::getSavePath(m_slots[i]);
        const Stamp stamp = stampOf(path);
        if (stamp == m_stamps[i]) continue;
        // Kept before the file is judged, so a bad file is reported once per write instead of
        // after every frame.
        m_stamps[i] = stamp;
        const std::string name = CxGameEntity::getSaveFileName(m_slots[i]);
        // The stamps differ, so a file absent now was there at the previous look; a slot that was
        // never written does not get here.
        if (!stamp.exists) {
            violations.push_back(name + " disappeared");
            continue;
        }
        // Counted before loading, so a save that turns out to be unreadable is still a save.
        if (m_slots[i] == kSaveSlot) ++m_saves;
        CxGameEntity reader;
        CxGameEntity::LoadReport report;
        if (!reader.loadFile(path, &report)) {
            violations.push_back(name + " was written but does not load: " + failureName(report.failure));
            continue;
        }
        // The load can succeed although the rank set was reset, so this needs a test of its own.
        if (report.rankSetReset) violations.push_back(name + " was written with a rank set that fails its digest");
        if (!compare || !isWrittenFromModel(m_slots[i])) continue;
        // The file's values go in first, which makes "x vs y" read as file vs memory.
        const std::string difference = firstDifference(reader, model);
        if (!difference.empty())
            violations.push_back(name + " does not hold the progress in memory: " + difference + " (file vs memory)");
    }
}
