/*
 * Fills a CxUserDefaultALC store with an entity's values under the keys of a chosen data version,
 * then flushes it once at the end. The version decides which keys are written, which words enter
 * each digest and in what order. Header, rank set, Dura and stage groups follow one another, and
 * the store's key prefix is state they share: the rank set stays under the header's prefix, while
 * each later group sets its own first. Digests are taken over the plain values, not the ciphered
 * texts.
 */
#include "LegacySaveWriter.h"

#include <cstdio>

#include "progress/CxUserDefaultALC.h"

namespace {

constexpr unsigned k10 = 0x00010000, k11 = 0x00010001, k12 = 0x00010002, k13 = 0x00010003;
constexpr unsigned k20 = 0x00020000, k21 = 0x00020001, k22 = 0x00020002;

// The position here is also the index into m_rankRecords, so a reordered name would store one
// board's record under another board's key.
const char* const kBoards[8] = {"total_score",   "total_star5",   "world00_score", "world00_star5",
                                "world01_score", "world01_star5", "dura_stage",    "dura_score"};

class Words {
public:
    Words& operator<<(unsigned w) {
        // Low byte first, whatever the host's byte order: 0x00010002 is appended as 02 00 01 00.
        for (int i = 0; i < 4; ++i) m_bytes.push_back(static_cast<unsigned char>(w >> (8 * i)));
        return *this;
    }
    Words& operator<<(const CxGameEntity::CxRankRecord& r) { return *this << r.synced << r.value; }
    ccx::CCxValue64 digest(const CxUserDefaultALC& store) const {
        return store.getDigest(m_bytes.data(), static_cast<unsigned>(m_bytes.size()));
    }

private:
    std::vector<unsigned char> m_bytes;
};

ccx::CCxValue64 headerDigest(const CxUserDefaultALC& s, unsigned version, const CxGameEntity& e) {
    const CxGameEntity::CxRankRecord* r = e.m_rankRecords;
    const unsigned selected = static_cast<unsigned>(e.m_selectedStage);
    const unsigned shown0 = e.m_worldPlays[0].shownEnding;
    const unsigned shown1 = e.m_worldPlays[1].shownEnding;
    Words w;
    w << e.m_bootCount << e.m_enabledSound << e.m_enabledMusic << e.m_tweetedScore;
    // From 2.1 on the rank records have a digest of their own, made in write(), so this returns
    // before r[0] is added.
    if (version >= k21) {
        w << selected << e.m_requestReview << shown0 << shown1;
        return w.digest(s);
    }
    w << r[0];
    if (version >= k11) w << selected;
    if (version == k12 || version == k13) w << r[1] << shown0;
    if (version == k13) w << e.m_requestReview;
    if (version == k20) {
        w << r[1] << e.m_requestReview << r[2] << r[3] << r[4] << r[5] << shown0 << shown1;
    }
    return w.digest(s);
}

// The newest threshold is tested first because 2.2 would pass the lower ones too. The result
// counts from the start of kBoards, so 1.2 stores the first two boards.
unsigned boardCount(unsigned version) {
    if (version >= k22) return 8;
    if (version >= k20) return 6;
    if (version >= k12) return 2;
    return 1;
}

}  // namespace

std::vector<LegacySaveWriter::StageGroup> LegacySaveWriter::stageGroupsOf(const CxGameEntity& source) {
    std::vector<StageGroup> groups;
    for (unsigned i = 0; i < source.m_stagePlays.size(); ++i) groups.push_back({i, source.m_stagePlays[i]});
    return groups;
}

// Returns false when the store cannot be opened, a ciphered value is not accepted or the flush
// fails.
bool LegacySaveWriter::write(const std::string& path, unsigned version, const CxGameEntity& e,
                             const std::vector<StageGroup>& stages, ccx::CCxValue64 seed) {
    CxUserDefaultALC s;
    if (!s.initWithFilePath(path.c_str(), false)) return false;
    s.setPassCode(CxGameEntity::getSavePassCode(), seed);
    bool ok = true;
    auto ciphered = [&](const std::string& name, unsigned value) {
        // The call stands left of && so that later keys are still set after one has failed, while
        // ok stays false.
        ok = s.setCipheredIntegerForKey(name.c_str(), value) && ok;
    };

    s.m_keyPrefix = "hdr_";
    const ccx::CCxValue64 digest = headerDigest(s, version, e);
    s.setDirectIntegerForKey("game_version", version);
    s.setDirectIntegerForKey("data_version", version);
    s.setDirectIntegerForKey("seed_L", seed.low);
    s.setDirectIntegerForKey("seed_H", seed.high);
    s.setDirectIntegerForKey("digest_L", digest.low);
    s.setDirectIntegerForKey("digest_H", digest.high);
    ciphered("boot_count", e.m_bootCount);
    ciphered("enabled_sound", e.m_enabledSound);
    ciphered("enabled_music", e.m_enabledMusic);
    ciphered("tweeted_score", e.m_tweetedScore);
    if (version >= k11) ciphered("selected_stage", static_cast<unsigned>(e.m_selectedStage));
    // Versions 1.2 and 1.3 keep one ending flag, for world 0; from 2.0 each world has its own key.
    if (version == k12 || version == k13) ciphered("shown_ending", e.m_worldPlays[0].shownEnding);
    if (version == k13 || version >= k20) ciphered("request_review", e.m_requestReview);
    if (version >= k20) {
        ciphered("world00_shown_ending", e.m_worldPlays[0].shownEnding);
        ciphered("world01_shown_ending", e.m_worldPlays[1].shownEnding);
    }

    if (version >= k21) {
        Words w;
        for (unsigned b = 0; b < boardCount(version); ++b) w << e.m_rankRecords[b];
        const ccx::CCxValue64 rankDigest = w.digest(s);
        s.setDirectIntegerForKey("rank_digest_L", rankDigest.low);
        s.setDirectIntegerForKey("rank_digest_H", rankDigest.high);
    }
    for (unsigned b = 0; b < boardCount(version); ++b) {
        ciphered(std::string("synced_") + kBoards[b], e.m_rankRecords[b].synced);
        ciphered(std::string("record_") + kBoards[b], e.m_rankRecords[b].value);
    }

    if (version >= k22) {
        const CxGameEntity::DuraPlay& d = e.m_duraPlay;
        // Values and names are paired by index, and the digest follows the order of the values, so
        // both lists must change together.
        const unsigned values[13] = {d.playCount,         d.highClearStage,    d.highTotalScore, d.highTotalRank,
                                     d.preHighClearStage, d.preHighTotalScore, d.preHighTotalRank,
                                     d.curTryCount,       d.curSuccessCount,   d.curLeftOwnGame, d.curClearStage,
                                     d.curTotalScore,     d.curTotalRank};
        const char* const names[13] = {"play_count",          "high_clear_stage",    "high_total_score",
                                       "high_total_rank",     "pre_high_clear_stage", "pre_high_total_score",
                                       "pre_high_total_rank", "cur_try_count",       "cur_success_count",
                                       "cur_left_own_game",   "cur_clear_stage",     "cur_total_score",
                                       "cur_total_rank"};
        Words w;
        for (unsigned v : values) w << v;
        const ccx::CCxValue64 duraDigest = w.digest(s);
        s.m_keyPrefix = "dur_";
        s.setDirectIntegerForKey("digest_L", duraDigest.low);
        s.setDirectIntegerForKey("digest_H", duraDigest.high);
        for (int i = 0; i < 13; ++i) ciphered(names[i], values[i]);
    }

    for (const StageGroup& g : stages) {
        const CxGameEntity::StagePlay& p = g.play;
        char prefix[16];
        // Index 10 gives "stg0010_". Even a ten-digit index needs only 15 bytes with its
        // terminator.
        std::snprintf(prefix, sizeof prefix, "stg%04u_", g.groupIndex);
        Words w;
        w << p.stageId << p.playCount << p.clearCount << p.unlock << p.highScore << p.highRank;
        const ccx::CCxValue64 stageDigest = w.digest(s);
        s.m_keyPrefix = prefix;
        s.setDirectIntegerForKey("exist", 999);
        s.setDirectIntegerForKey("digest_L", stageDigest.low);
        s.setDirectIntegerForKey("digest_H", stageDigest.high);
        ciphered("stage_id", p.stageId);
        ciphered("play_count", p.playCount);
        ciphered("clear_count", p.clearCount);
        ciphered("unlock", p.unlock);
        ciphered("high_score", p.highScore);
        ciphered("high_rank", p.highRank);
    }
    // A failed ciphered value skips the flush, but the store is purged either way.
    ok = ok && s.flush();
    s.purge();
    return ok;
}
