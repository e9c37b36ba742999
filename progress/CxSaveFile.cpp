/*
 * Moves the progress model to and from a keyed store, group by group, and guards each group with a
 * digest over its plain values. Writing draws a seed, keys the store with it, fills in header,
 * rank set, Dura and stage groups, and flushes only if all succeeded. Reading first takes the
 * version and seed from plain keys, because the layout and the deciphering depend on them, then
 * loads the groups in the same order and stops at the first failure. The store is shared state:
 * each group sets its key prefix before touching its keys, and both directions end by purging it.
 */
#include "progress/CxSaveFile.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ccx/CCxValue64.h"
#include "progress/CxUserDefaultALC.h"
#include "progress/data/SaveDataKeys.h"
#include "progress/data/SaveVersionLayouts.h"
#include "stages/CxStageFactorySet.h"

namespace {

using StagePlay = CxGameEntity::StagePlay;
using DuraPlay = CxGameEntity::DuraPlay;
using CxRankRecord = CxGameEntity::CxRankRecord;

// The words of a digest, as the little-endian bytes the digest is taken over.
class DigestWords {
public:
    void add(unsigned word) {
        // Lowest byte first whatever the machine's own byte order, so a digest can be compared
        // across platforms: 0x01020304 is appended as 04 03 02 01.
        for (int i = 0; i < 4; ++i) m_bytes.push_back(static_cast<unsigned char>(word >> (8 * i)));
    }
    void add(const CxRankRecord& record) {
        add(record.synced);
        add(record.value);
    }
    const unsigned char* data() const { return m_bytes.data(); }
    unsigned size() const { return static_cast<unsigned>(m_bytes.size()); }

private:
    std::vector<unsigned char> m_bytes;
};

std::string stagePrefix(unsigned index) {
    char prefix[32] = {};
    // Index 7 gives "stg0007_". The padding is a minimum width, so an index above 9999 simply
    // makes a longer prefix, and 32 bytes still hold it.
    std::snprintf(prefix, sizeof prefix, "%s%04u_", savedata::kStagePrefix, index);
    return prefix;
}

// Four draws of the C library generator, 16 bits each, lowest part first.
ccx::CCxValue64 drawSeed() {
    unsigned parts[4];
    for (unsigned& part : parts) part = static_cast<unsigned>(lrand48()) & 0xFFFFu;
    ccx::CCxValue64 seed;
    // The parts are unsigned, so shifting one into the high half cannot overflow a sign bit: parts
    // 0x1234 and 0xABCD make 0xABCD1234.
    seed.low = parts[0] | (parts[1] << 16);
    seed.high = parts[2] | (parts[3] << 16);
    return seed;
}

}  // namespace

// Keeps a reference to the store object itself, so the entity must already own one, and must
// neither replace nor release it while this object is in use.
CxSaveFile::CxSaveFile(CxGameEntity& entity) : m_entity(entity), m_store(*entity.m_store) {}

// ---------------------------------------------------------------------------------------------
// Writing

bool CxSaveFile::write(const std::string& path) {
    // One seed serves both the keying of the store and the header; a reader could not restore the
    // ciphered values from any other.
    const ccx::CCxValue64 seed = drawSeed();
    bool ok = m_store.initWithFilePath(path.c_str(), false);
    m_store.setPassCode(CxGameEntity::getSavePassCode(), seed);
    // The chain stops at the first group that fails, and ok then also blocks the stage loop and
    // the flush.
    ok = ok && writeHeader(seed) && writeRankSet() && writeDuraPlay();
    const std::vector<StagePlay>& stages = m_entity.m_stagePlays;
    for (unsigned i = 0; ok && i < stages.size(); ++i) {
        // Reading files a record by the stage id inside it, not by its group's index, so a record
        // holding another stage's id would later overwrite that stage. Such a mismatch ends the
        // save.
        ok = static_cast<unsigned>(CxStageFactorySet::getStageIdFromIndex(i)) == stages[i].stageId &&
             writeStagePlay(i, stages[i]);
    }
    // The store replaces the file all at once, so a failed or interrupted save keeps the old one.
    ok = ok && m_store.flush();
    // Reached on failure too, so the store does not carry a half-filled group set into its next
    // use.
    m_store.purge();
    return ok;
}

bool CxSaveFile::writeHeader(const ccx::CCxValue64& seed) {
    const savedata::VersionLayout& layout = savedata::presentVersionLayout();
    CxUserDefaultALC& s = m_store;
    s.m_keyPrefix = savedata::kHeaderPrefix;
    const ccx::CCxValue64 digest = digestOfHeader(layout);
    s.setDirectIntegerForKey("game_version", layout.version);
    s.setDirectIntegerForKey("data_version", layout.version);
    // The seed is stored unciphered because a reader needs it before it can decipher anything.
    s.setDirectIntegerForKey("seed_L", seed.low);
    s.setDirectIntegerForKey("seed_H", seed.high);
    s.setDirectIntegerForKey("digest_L", digest.low);
    s.setDirectIntegerForKey("digest_H", digest.high);
    for (const savedata::HeaderEntry& entry : layout.header) {
        // An entry without a key stands for a board's rank record: it counts in the header digest,
        // but its values are written by writeRankSet.
        if (entry.key && !s.setCipheredIntegerForKey(entry.key, entry.field->get(m_entity))) return false;
    }
    return true;
}

bool CxSaveFile::writeRankSet() {
    const unsigned boards = savedata::presentVersionLayout().boardCount;
    CxUserDefaultALC& s = m_store;
    s.m_keyPrefix = savedata::kHeaderPrefix;
    const ccx::CCxValue64 digest = digestOfRankSet(boards);
    // The rank set shares the header's prefix, so its digest needs key names of its own; plain
    // "digest_L" would overwrite the header's.
    s.setDirectIntegerForKey("rank_digest_L", digest.low);
    s.setDirectIntegerForKey("rank_digest_H", digest.high);
    for (unsigned board = 0; board < boards; ++board) {
        if (!writeRankRecord(savedata::kBoardNames[board], m_entity.m_rankRecords[board])) return false;
    }
    return true;
}

bool CxSaveFile::writeRankRecord(const char* name, const CxRankRecord& record) {
    const std::string board = name;
    // For the board "total_score" the keys are "synced_total_score" and "record_total_score",
    // after the prefix the caller has set.
    return m_store.setCipheredIntegerForKey(("synced_" + board).c_str(), record.synced) &&
           m_store.setCipheredIntegerForKey(("record_" + board).c_str(), record.value);
}

bool CxSaveFile::writeDuraPlay() {
    const DuraPlay& play = m_entity.m_duraPlay;
    CxUserDefaultALC& s = m_store;
    s.m_keyPrefix = savedata::kDuraPrefix;
    const ccx::CCxValue64 digest = digestOfDuraPlay(play);
    s.setDirectIntegerForKey("digest_L", digest.low);
    s.setDirectIntegerForKey("digest_H", digest.high);
    for (const savedata::DuraKey& key : savedata::kDuraKeys) {
        if (!s.setCipheredIntegerForKey(key.name, play.*key.field)) return false;
    }
    return true;
}

bool CxSaveFile::writeStagePlay(unsigned index, const StagePlay& play) {
    CxUserDefaultALC& s = m_store;
    s.m_keyPrefix = stagePrefix(index);
    const ccx::CCxValue64 digest = digestOfStagePlay(play);
    // Lets a reader tell a stage that was never saved from one whose group is damaged.
    s.setDirectIntegerForKey("exist", savedata::kStageExistMark);
    s.setDirectIntegerForKey("digest_L", digest.low);
    s.setDirectIntegerForKey("digest_H", digest.high);
    for (const savedata::StageKey& key : savedata::kStageKeys) {
        if (!s.setCipheredIntegerForKey(key.name, play.*key.field)) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Reading

bool CxSaveFile::read(const std::string& path, CxGameEntity::LoadReport& r) {
    using LoadFailure = CxGameEntity::LoadFailure;
    bool ok = m_store.initWithFilePath(path.c_str(), true);
    if (!ok) r.failure = LoadFailure::Unreadable;
    const savedata::VersionLayout* layout = nullptr;
    if (ok) {
        CxUserDefaultALC& s = m_store;
        s.m_keyPrefix = savedata::kHeaderPrefix;
        ccx::CCxValue64 seed;
        // A missing key reads as 0. The number goes straight into the report, so it is known there
        // even when the version is refused.
        s.getDirectIntegerForKey(&r.version, "data_version");
        s.getDirectIntegerForKey(&seed.low, "seed_L");
        s.getDirectIntegerForKey(&seed.high, "seed_H");
        // Has to follow the seed reads and precede the first ciphered read in readHeader.
        s.setPassCode(CxGameEntity::getSavePassCode(), seed);
        layout = savedata::findVersionLayout(r.version);
        ok = layout != nullptr;
        if (!ok) r.failure = LoadFailure::Version;
    }
    if (ok) {
        ok = readHeader(*layout, r.rankSetReset);
        if (!ok) r.failure = LoadFailure::Header;
    }
    if (ok) {
        ok = readDuraPlay(*layout);
        if (!ok) r.failure = LoadFailure::Dura;
    }
    std::vector<StagePlay>& stages = m_entity.m_stagePlays;
    for (unsigned i = 0; ok && i < stages.size(); ++i) {
        // A fresh local record per group: nothing reaches the entity's stages until the digest has
        // matched and the id is known.
        StagePlay play{};
        const StageGroup group = readStagePlay(i, play);
        // A stage without a group, such as one added since the save, keeps the record the entity
        // already holds.
        if (group == StageGroup::Absent) continue;
        // Records follow their stage id: a stage may sit at another index than when it was saved.
        const int index = group == StageGroup::Loaded ? CxStageFactorySet::getStageIndexFromId(play.stageId) : -1;
        // Covers both a failed group and an intact one whose stage id no longer exists; either
        // refuses the whole file. The report gets the group's index in the file, i, not the
        // stage's present index.
        if (index < 0) {
            ok = false;
            r.failure = LoadFailure::Stage;
            r.stageIndex = i;
            break;
        }
        stages[static_cast<unsigned>(index)] = play;
    }
    m_store.purge();
    return ok;
}

bool CxSaveFile::readHeader(const savedata::VersionLayout& layout, bool& rankSetReset) {
    CxUserDefaultALC& s = m_store;
    s.m_keyPrefix = savedata::kHeaderPrefix;
    ccx::CCxValue64 stored;
    s.getDirectIntegerForKey(&stored.low, "digest_L");
    s.getDirectIntegerForKey(&stored.high, "digest_H");
    for (const savedata::HeaderEntry& entry : layout.header) {
        if (!entry.key) continue;
        unsigned value = 0;
        if (!s.getRestoredIntegerForKey(&value, entry.key)) return false;
        // For these entries anything other than 1 counts as off: 1 stays 1, while 0 and 2 both
        // become 0.
        if (entry.onlyOneSets) value = value == 1 ? 1 : 0;
        entry.field->set(m_entity, value);
    }

    // A failed rank set does not by itself fail the header; its records are reset and the caller
    // is told. This must come before the digest below, which takes in rank records for layout
    // entries without a key.
    rankSetReset = !readRankSet(layout);
    if (rankSetReset) m_entity.resetRankRecordData();
    // The check that catches missing ciphered keys, since those restore to an unrelated number and
    // still report success.
    return digestOfHeader(layout) == stored;
}

bool CxSaveFile::readRankSet(const savedata::VersionLayout& layout) {
    CxUserDefaultALC& s = m_store;
    s.m_keyPrefix = savedata::kHeaderPrefix;
    for (unsigned board = 0; board < layout.boardCount; ++board) {
        if (!readRankRecord(m_entity.m_rankRecords[board], savedata::kBoardNames[board])) return false;
    }
    // Versions without a rank digest have nothing to compare here, so their records are accepted
    // as read.
    if (!layout.rankSetDigest) return true;
    ccx::CCxValue64 stored;
    s.getDirectIntegerForKey(&stored.low, "rank_digest_L");
    s.getDirectIntegerForKey(&stored.high, "rank_digest_H");
    return digestOfRankSet(layout.boardCount) == stored;
}

bool CxSaveFile::readRankRecord(CxRankRecord& record, const char* name) {
    const std::string board = name;
    return m_store.getRestoredIntegerForKey(&record.synced, ("synced_" + board).c_str()) &&
           m_store.getRestoredIntegerForKey(&record.value, ("record_" + board).c_str());
}

bool CxSaveFile::readDuraPlay(const savedata::VersionLayout& layout) {
    DuraPlay& play = m_entity.m_duraPlay;
    CxUserDefaultALC& s = m_store;
    s.m_keyPrefix = savedata::kDuraPrefix;
    // A version without a Dura group: a file that carries a Dura digest all the same is a newer file
    // whose version number was damaged; taking it as old would drop its Dura records.
    if (!layout.duraGroup) return s.getStringForKey("dur_digest_L").empty();
    ccx::CCxValue64 stored;
    s.getDirectIntegerForKey(&stored.low, "digest_L");
    s.getDirectIntegerForKey(&stored.high, "digest_H");
    for (const savedata::DuraKey& key : savedata::kDuraKeys) {
        // Fields go directly into the entity, so a digest mismatch at the end leaves the Dura
        // record already changed.
        if (!s.getRestoredIntegerForKey(&(play.*key.field), key.name)) return false;
    }
    return digestOfDuraPlay(play) == stored;
}

CxSaveFile::StageGroup CxSaveFile::readStagePlay(unsigned index, StagePlay& play) {
    CxUserDefaultALC& s = m_store;
    const std::string prefix = stagePrefix(index);
    s.m_keyPrefix = prefix;
    unsigned exist = 0;
    s.getDirectIntegerForKey(&exist, "exist");
    // A missing mark reads as 0, so both an absent group and a damaged mark arrive here and are
    // told apart below.
    if (exist != savedata::kStageExistMark) {
        // Absent only when nothing of the group is there; a group with a damaged mark has failed.
        const char* const plainKeys[] = {"exist", "digest_L", "digest_H"};
        for (const char* key : plainKeys) {
            // Looks at the raw text under the full key, prefix included, because an integer read
            // gives 0 for a missing key and for a stored 0 alike. One leftover key is enough to
            // fail the group.
            if (!s.getStringForKey((prefix + key).c_str()).empty()) return StageGroup::Failed;
        }
        for (const savedata::StageKey& key : savedata::kStageKeys) {
            if (!s.getStringForKey((prefix + key.name).c_str()).empty()) return StageGroup::Failed;
        }
        return StageGroup::Absent;
    }
    ccx::CCxValue64 stored;
    s.getDirectIntegerForKey(&stored.low, "digest_L");
    s.getDirectIntegerForKey(&stored.high, "digest_H");
    for (const savedata::StageKey& key : savedata::kStageKeys) {
        if (!s.getRestoredIntegerForKey(&(play.*key.field), key.name)) return StageGroup::Failed;
    }
    return digestOfStagePlay(play) == stored ? StageGroup::Loaded : StageGroup::Failed;
}

// ---------------------------------------------------------------------------------------------
// The digests of the groups, over the plain values as little-endian words

ccx::CCxValue64 CxSaveFile::digestOfHeader(const savedata::VersionLayout& layout) const {
    DigestWords w;
    // The order of the layout's entries is part of the digest. A keyless entry adds two words,
    // synced then value, at its own place among the header fields.
    for (const savedata::HeaderEntry& entry : layout.header) {
        if (entry.key) {
            w.add(entry.field->get(m_entity));
        } else {
            w.add(m_entity.m_rankRecords[entry.board]);
        }
    }
    return m_store.getDigest(w.data(), w.size());
}

ccx::CCxValue64 CxSaveFile::digestOfRankSet(unsigned boardCount) const {
    DigestWords w;
    // Eight boards give 16 words, so 64 bytes; a version with fewer boards is digested over just
    // those it holds.
    for (unsigned board = 0; board < boardCount; ++board) w.add(m_entity.m_rankRecords[board]);
    return m_store.getDigest(w.data(), w.size());
}

ccx::CCxValue64 CxSaveFile::digestOfDuraPlay(const DuraPlay& play) const {
    DigestWords w;
    // The key table fixes the word order as well as the key names: 13 fields, 52 bytes. Reordering
    // or extending it changes the digest, and Dura groups already saved would stop matching.
    for (const savedata::DuraKey& key : savedata::kDuraKeys) w.add(play.*key.field);
    return m_store.getDigest(w.data(), w.size());
}

ccx::CCxValue64 CxSaveFile::digestOfStagePlay(const StagePlay& play) const {
    DigestWords w;
    // Six fields, 24 bytes, under the same constraint on table order. The stage id is among them,
    // so a damaged id fails the group instead of sending the record to another stage.
    for (const savedata::StageKey& key : savedata::kStageKeys) w.add(play.*key.field);
    return m_store.getDigest(w.data(), w.size());
}
