/*
 * Drives CxGameEntity's saving, loading, backup and version migration against real files in a
 * temporary folder. The usual path is to fill an entity, write it with save() or LegacySaveWriter,
 * sometimes change one key through the XML, then load the file into a fresh entity and compare the
 * two with savedDataDifference, where an empty string means no difference. The folder is set on
 * the shared FileUtils instance before each test body runs, and every save path is resolved from
 * it. An entity has to go through load() before save() will write, which is why the tests that
 * fill one load the still absent slot 0 first.
 */
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "LegacySaveWriter.h"
#include "ccx/CCxFileUtil.h"
#include "engine/FileUtils.h"
#include "progress/CxGameEntity.h"
#include "progress/CxUserDefaultALC.h"
#include "stages/CxStageFactorySet.h"
#include "support/SaveFixtures.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using testsupport::fillRichProgress;
using testsupport::holdsResetData;
using testsupport::readFile;
using testsupport::savedDataDifference;

namespace {

// googletest builds a new fixture object for each test, so m_dir is a separate folder each time
// and no save file carries over from one test to the next.
class SaveDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The writable path belongs to the process-wide instance, so it has to be set again for
        // each test; otherwise getSavePath would still point into the previous test's folder.
        engine::FileUtils::getInstance()->setWritablePath(m_dir.path());
        // A fixed seed makes whatever draws from the drand48 family repeat the same sequence in
        // each run. It is set once per test, not per save, so two saves within one test still draw
        // on different parts of the sequence.
        srand48(20240611);
    }

    // Loads the (missing) slot 0 as a first start, then fills in a rich state.
    void prepareRich(CxGameEntity& e, unsigned salt = 0) {
        // save() returns false on an entity that was never loaded, so this load is a precondition
        // for the callers. A failed ASSERT here leaves only this helper; the calling test goes on,
        // marked as failed.
        ASSERT_TRUE(e.load(0));
        fillRichProgress(e, salt);
    }

    // Names of the direct entries of the folder, directories included. The set gives them a fixed
    // order, since directory_iterator promises none, so the result can be compared with a literal
    // set.
    std::set<std::string> filesInFolder() const {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_dir.path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    testsupport::TempDir m_dir;
};

// Changes the save file through its XML, as an editor would.
void editSave(const std::string& path, const std::function<void(tinyxml2::XMLElement* root)>& edit) {
    // Whitespace inside texts is kept as read, so that the edit is the only change to the stored
    // values.
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    ASSERT_EQ(doc.LoadFile(path.c_str()), tinyxml2::XML_SUCCESS);
    // An ASSERT that fails inside the edit ends only the edit: the file is still written below,
    // and the test is recorded as failed.
    edit(doc.RootElement());
    ASSERT_EQ(doc.SaveFile(path.c_str()), tinyxml2::XML_SUCCESS);
}

// Returns an edit that raises the stored decimal text of a key by one. For a ciphered key that
// changes the ciphered number, not the plain value by one. The pointer is captured, not the
// characters, so key must outlive the returned function; string literals do.
std::function<void(tinyxml2::XMLElement*)> addOne(const char* key) {
    return [key](tinyxml2::XMLElement* root) {
        tinyxml2::XMLElement* el = root->FirstChildElement(key);
        ASSERT_NE(el, nullptr) << key;
        // Read as long long so that the step past the int range cannot overflow: "2147483647"
        // becomes "2147483648".
        const long long value = std::strtoll(el->GetText(), nullptr, 10);
        el->SetText(std::to_string(value + 1).c_str());
    };
}

// Captures both pointers without copying the characters, so key and text must stay valid until the
// edit has run.
std::function<void(tinyxml2::XMLElement*)> setText(const char* key, const char* text) {
    return [key, text](tinyxml2::XMLElement* root) {
        tinyxml2::XMLElement* el = root->FirstChildElement(key);
        ASSERT_NE(el, nullptr) << key;
        el->SetText(text);
    };
}

// Deletes every direct child of the root whose name begins with the prefix. A full key name works
// as a prefix too, but would also take longer keys that begin with it. The prefix is copied into
// the returned function, so a temporary may be passed.
std::function<void(tinyxml2::XMLElement*)> removeKeysStartingWith(const std::string& prefix) {
    return [prefix](tinyxml2::XMLElement* root) {
        int removed = 0;
        for (tinyxml2::XMLElement* el = root->FirstChildElement(); el;) {
            // Fetched before the deletion, because DeleteChild destroys el and its sibling link
            // with it.
            tinyxml2::XMLElement* next = el->NextSiblingElement();
            // With a start position of 0, rfind can match only at the beginning of the name, which
            // makes this a starts-with test.
            if (std::string(el->Name()).rfind(prefix, 0) == 0) {
                root->DeleteChild(el);
                ++removed;
            }
            el = next;
        }
        // A prefix that matches nothing would leave the save intact and the case would then test
        // an undamaged file.
        ASSERT_GT(removed, 0) << prefix;
    };
}

// An absent file counts as a successful load of reset data, not as a failure. It also leaves the
// entity dirty, which is what makes the first save() write the file.
TEST_F(SaveDataTest, FirstStartLoadsResetDataAndTheFirstSaveWritesEverything) {
    CxGameEntity e;
    EXPECT_FALSE(e.save(0)) << "no save before the first load";
    EXPECT_FALSE(e.isExistStore(0));
    ASSERT_TRUE(e.load(0));
    EXPECT_TRUE(e.m_loaded);
    EXPECT_FALSE(e.m_protected);
    EXPECT_TRUE(holdsResetData(e));
    EXPECT_TRUE(e.isUnlockStage(0));
    EXPECT_TRUE(e.m_dirty);

    ASSERT_TRUE(e.save());
    EXPECT_FALSE(e.m_dirty);
    EXPECT_TRUE(e.isExistStore(0));
    // Nothing changed: save() succeeds without writing.
    fs::remove(CxGameEntity::getSavePath(0));
    // The file was deleted behind the entity's back, so a true result with the file still absent
    // shows that save() goes by m_dirty and does not look at the disk.
    EXPECT_TRUE(e.save());
    EXPECT_FALSE(e.isExistStore(0));
}

// The file is read into a second entity, so the comparison sees only what went through the file
// and nothing left in memory.
TEST_F(SaveDataTest, RichStateRoundTrips) {
    CxGameEntity source;
    prepareRich(source);
    ASSERT_TRUE(source.save(0));

    CxGameEntity loaded;
    CxGameEntity::LoadReport report;
    ASSERT_TRUE(loaded.loadFile(CxGameEntity::getSavePath(0), &report));
    EXPECT_EQ(report.failure, CxGameEntity::LoadFailure::None);
    EXPECT_EQ(report.version, 0x00020002u);
    EXPECT_FALSE(report.rankSetReset);
    EXPECT_EQ(savedDataDifference(source, loaded), "");
    EXPECT_FALSE(loaded.m_dirty);
    EXPECT_FALSE(loaded.m_protected);
    // World and total records are rebuilt from the stage records.
    EXPECT_EQ(loaded.m_total.clearedCount, source.m_total.clearedCount);
    // Keeps the comparison above from passing on two zero totals.
    EXPECT_GT(loaded.m_total.clearedCount, 0u);
    EXPECT_EQ(loaded.m_total.score, source.m_total.score);
    EXPECT_EQ(loaded.m_worldPlays[1].stars, source.m_worldPlays[1].stars);
    EXPECT_EQ(loaded.m_worldPlays[1].unlocked, 1u);
}

// Saves the same data twice and walks both files key by key. The new seed must change each
// ciphered text, while versions, digests and stage marks must stay, which shows that the digests
// do not depend on the seed.
TEST_F(SaveDataTest, SecondSaveDiffersOnlyInSeedAndCipheredTexts) {
    CxGameEntity e;
    prepareRich(e);
    const std::string first = m_dir.file("first.xml");
    const std::string second = m_dir.file("second.xml");
    ASSERT_TRUE(e.save(0));
    fs::copy_file(CxGameEntity::getSavePath(0), first);
    ASSERT_TRUE(e.save(0));
    fs::copy_file(CxGameEntity::getSavePath(0), second);

    tinyxml2::XMLDocument a, b;
    ASSERT_EQ(a.LoadFile(first.c_str()), tinyxml2::XML_SUCCESS);
    ASSERT_EQ(b.LoadFile(second.c_str()), tinyxml2::XML_SUCCESS);
    // The direct keys: the seed changes, everything else (versions, digests, marks) stays.
    const std::set<std::string> direct = {"hdr_game_version", "hdr_data_version", "hdr_digest_L", "hdr_digest_H",
                                          "hdr_rank_digest_L", "hdr_rank_digest_H", "dur_digest_L", "dur_digest_H"};
    // The fixed names cover the header, rank set and Dura keys; the two substring tests cover the
    // mark and the digest halves of each stage group, whose names carry the stage number.
    auto isDirect = [&](const std::string& name) {
        return direct.count(name) || name.find("_exist") != std::string::npos || name.find("_digest_") != std::string::npos;
    };
    int count = 0, ciphered = 0;
    const tinyxml2::XMLElement* x = a.RootElement()->FirstChildElement();
    const tinyxml2::XMLElement* y = b.RootElement()->FirstChildElement();
    // Both lists advance together and the loop ends at the shorter one, so the two null checks
    // after it are what prove that the files hold equally many keys.
    for (; x && y; x = x->NextSiblingElement(), y = y->NextSiblingElement(), ++count) {
        const std::string name = x->Name();
        ASSERT_EQ(name, y->Name()) << "keys keep their order";
        const std::string tx = x->GetText(), ty = y->GetText();
        if (name == "hdr_seed_L" || name == "hdr_seed_H") {
            EXPECT_NE(tx, ty) << name;
        } else if (isDirect(name)) {
            EXPECT_EQ(tx, ty) << name;
        } else {
            EXPECT_NE(tx, ty) << name;
            ++ciphered;
        }
    }
    EXPECT_EQ(x, nullptr);
    EXPECT_EQ(y, nullptr);
    // 6 + 8 header, 2 + 16 rank set, 2 + 13 Dura, 147 × 9 stage keys.
    EXPECT_EQ(count, 14 + 18 + 15 + 147 * 9);
    // 8 + 16 + 13 + 882 = 919 ciphered keys out of 1370. The other 451 are the 10 direct header,
    // rank set and Dura keys, the two seed words among them, and 3 keys in each of the 147 stage
    // groups.
    EXPECT_EQ(ciphered, 8 + 16 + 13 + 147 * 6);
}

// How far damage reaches: the whole load is refused, only the rank records are zeroed, or only the
// record of stage 10 comes back as unplayed.
enum class Outcome { Fails, RankRecordsReset, Stage10Reset };

// One change to a good save and the result expected from loading it; what names the case in
// failure messages.
struct TamperCase {
    const char* what;
    std::function<void(tinyxml2::XMLElement*)> edit;
    Outcome outcome;
};

// Each group of keys has its own digest, and the group decides the result: header, Dura and stage
// damage refuses the load, while rank set damage costs only the rank records.
TEST_F(SaveDataTest, TamperingIsCaughtGroupByGroup) {
    // Version texts are decimal: 131074 is 0x00020002, the present version, so 131075 is one past
    // it and 131073 is 2.1. A stage group removed as a whole reads as a stage without a record,
    // but a group that lost only its mark, or whose mark is not 999, is refused.
    const TamperCase cases[] = {
        {"seed low word", addOne("hdr_seed_L"), Outcome::Fails},
        {"seed high word", addOne("hdr_seed_H"), Outcome::Fails},
        {"header ciphered text", addOne("hdr_boot_count"), Outcome::Fails},
        {"header world flag", addOne("hdr_world01_shown_ending"), Outcome::Fails},
        {"header digest", addOne("hdr_digest_H"), Outcome::Fails},
        {"missing data version", removeKeysStartingWith("hdr_data_version"), Outcome::Fails},
        {"unknown data version", setText("hdr_data_version", "131075"), Outcome::Fails},
        {"Dura ciphered text", addOne("dur_cur_total_rank"), Outcome::Fails},
        {"Dura digest", addOne("dur_digest_L"), Outcome::Fails},
        {"stage ciphered text", addOne("stg0010_high_score"), Outcome::Fails},
        {"stage id text", addOne("stg0146_stage_id"), Outcome::Fails},
        {"stage digest", addOne("stg0010_digest_H"), Outcome::Fails},
        {"rank record text", addOne("hdr_record_dura_score"), Outcome::RankRecordsReset},
        {"rank synced text", addOne("hdr_synced_total_score"), Outcome::RankRecordsReset},
        {"rank digest", addOne("hdr_rank_digest_L"), Outcome::RankRecordsReset},
        {"deleted stage group", removeKeysStartingWith("stg0010_"), Outcome::Stage10Reset},
        // Damage that would otherwise pass as older or absent data.
        {"version lowered to 2.1", setText("hdr_data_version", "131073"), Outcome::Fails},
        {"stage mark changed", setText("stg0010_exist", "998"), Outcome::Fails},
        {"stage mark deleted", removeKeysStartingWith("stg0010_exist"), Outcome::Fails},
    };
    CxGameEntity source;
    prepareRich(source);
    ASSERT_TRUE(source.save(0));
    const std::string path = CxGameEntity::getSavePath(0);
    const std::string original = readFile(path);

    for (const TamperCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Slot 0 is put back to the good bytes before each edit, so a case carries its own damage
        // only and not that of the cases before it.
        m_dir.write("UserDefault.xml", original);
        editSave(path, c.edit);
        const std::string tampered = readFile(path);
        ASSERT_NE(tampered, original);

        CxGameEntity e;
        const bool loaded = e.load(0);
        switch (c.outcome) {
            case Outcome::Fails:
                EXPECT_FALSE(loaded);
                EXPECT_TRUE(e.m_protected);
                EXPECT_TRUE(holdsResetData(e));
                EXPECT_FALSE(e.save(0));
                // A clean entity's save() returns true without writing, so the flag is set to make
                // sure that the refusal comes from m_protected.
                e.m_dirty = true;
                EXPECT_FALSE(e.save());
                EXPECT_EQ(readFile(path), tampered) << "a protected save leaves the file alone";
                // Resetting is the way out of protection: after it the same entity may overwrite
                // the refused file.
                e.resetAllDataAndUnProtect();
                EXPECT_TRUE(e.save(0));
                break;
            case Outcome::RankRecordsReset:
                EXPECT_TRUE(loaded);
                // The rank records are left to the loop below, which expects each of them to be
                // zero.
                EXPECT_EQ(savedDataDifference(source, e, true), "");
                for (const CxGameEntity::CxRankRecord& r : e.m_rankRecords) {
                    EXPECT_EQ(r.synced, 0u);
                    EXPECT_EQ(r.value, 0u);
                }
                break;
            case Outcome::Stage10Reset: {
                EXPECT_TRUE(loaded);
                // The stage keeps its id, and the five remaining fields are zero.
                CxGameEntity::StagePlay expected = {source.m_stagePlays[10].stageId, 0, 0, 0, 0, 0};
                const CxGameEntity::StagePlay kept = source.m_stagePlays[10];
                // source is changed for the comparison and put back afterwards, since it is shared
                // by all cases. The check between is an EXPECT, so a difference does not skip the
                // restore.
                source.m_stagePlays[10] = expected;
                EXPECT_EQ(savedDataDifference(source, e), "");
                source.m_stagePlays[10] = kept;
                break;
            }
        }
    }
}

// The stage id inside a record, not the number in its key prefix, decides which stage the record
// is loaded into.
TEST_F(SaveDataTest, StageRecordsFollowTheirIds) {
    CxGameEntity source;
    prepareRich(source);
    const std::string path = CxGameEntity::getSavePath(0);

    // The record saved at index 10 belongs to the stage that now sits at index 20.
    std::vector<LegacySaveWriter::StageGroup> groups = LegacySaveWriter::stageGroupsOf(source);
    // Only the record is swapped; groupIndex stays, so the data of stage index 20 is written under
    // "stg0010_".
    groups[10].play = source.m_stagePlays[20];
    // The original group 20 is dropped so that its id occurs once in the file. Index 20 can then
    // be filled only from group 10, and index 10 is left without a record.
    groups.erase(groups.begin() + 20);
    ASSERT_TRUE(LegacySaveWriter::write(path, 0x00020002, source, groups));
    CxGameEntity moved;
    ASSERT_TRUE(moved.load(0));
    const CxGameEntity::StagePlay kept = source.m_stagePlays[10];
    source.m_stagePlays[10] = {kept.stageId, 0, 0, 0, 0, 0};
    EXPECT_EQ(savedDataDifference(source, moved), "");
    source.m_stagePlays[10] = kept;

    // An id the catalogue does not know fails the load.
    groups = LegacySaveWriter::stageGroupsOf(source);
    // The test needs an id that the catalogue lacks; -1 confirms that 10 is still one, should
    // stages be added later.
    ASSERT_EQ(CxStageFactorySet::getStageIndexFromId(10), -1);
    groups[10].play.stageId = 10;
    ASSERT_TRUE(LegacySaveWriter::write(path, 0x00020002, source, groups));
    CxGameEntity unknown;
    CxGameEntity::LoadReport report;
    EXPECT_FALSE(unknown.loadFile(path, &report));
    EXPECT_EQ(report.failure, CxGameEntity::LoadFailure::Stage);
    EXPECT_EQ(report.stageIndex, 10u);
    EXPECT_TRUE(unknown.m_protected);
}

// What a data version stored. Fields it did not store must come out of the load with their reset
// values.
struct VersionCase {
    unsigned version;
    bool selectedStage;
    bool requestReview;
    unsigned worldFlags;  // world ending flags stored: 0 none, 1 world 0 only, 2 both
    unsigned boards;
    bool dura;
};

// Builds the expected entity from a fresh one by copying just the fields that the version stored,
// then compares it twice: after loading the old file, and after saving and loading again in the
// present version.
TEST_F(SaveDataTest, OlderVersionsLoadWithMigration) {
    const VersionCase cases[] = {
        {0x00010000, false, false, 0, 1, false}, {0x00010001, true, false, 0, 1, false},
        {0x00010002, true, false, 1, 2, false},  {0x00010003, true, true, 1, 2, false},
        {0x00020000, true, true, 2, 6, false},   {0x00020001, true, true, 2, 6, false},
        {0x00020002, true, true, 2, 8, true},
    };
    CxGameEntity source;
    prepareRich(source);
    const std::string path = CxGameEntity::getSavePath(0);
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << std::hex << c.version);
        ASSERT_TRUE(LegacySaveWriter::write(path, c.version, source, LegacySaveWriter::stageGroupsOf(source)));

        CxGameEntity expected;
        expected.m_bootCount = source.m_bootCount;
        expected.m_enabledSound = source.m_enabledSound;
        expected.m_enabledMusic = source.m_enabledMusic;
        expected.m_tweetedScore = source.m_tweetedScore;
        if (c.selectedStage) expected.m_selectedStage = source.m_selectedStage;
        if (c.requestReview) expected.m_requestReview = source.m_requestReview;
        // The count is used as an upper bound: version 1.2 has 1, so world 0's flag is copied and
        // world 1's keeps its default.
        for (unsigned w = 0; w < c.worldFlags; ++w) expected.m_worldPlays[w].shownEnding = source.m_worldPlays[w].shownEnding;
        // Boards were added at the end of the list, so a version with 2 boards fills records 0 and
        // 1 and leaves the others at their defaults.
        for (unsigned b = 0; b < c.boards; ++b) expected.m_rankRecords[b] = source.m_rankRecords[b];
        if (c.dura) expected.m_duraPlay = source.m_duraPlay;
        expected.m_stagePlays = source.m_stagePlays;

        CxGameEntity loaded;
        CxGameEntity::LoadReport report;
        ASSERT_TRUE(loaded.loadFile(path, &report)) << static_cast<int>(report.failure);
        EXPECT_FALSE(report.rankSetReset);
        EXPECT_EQ(savedDataDifference(expected, loaded), "");

        // Saving migrates the data to the present version.
        ASSERT_TRUE(loaded.save(0));
        // A third entity reads the migrated file, so the values checked come from the disk and not
        // from the entity that saved them.
        CxGameEntity again;
        ASSERT_TRUE(again.loadFile(path, &report));
        EXPECT_EQ(report.version, 0x00020002u);
        EXPECT_EQ(savedDataDifference(expected, again), "");
    }
}

// Version 1.2 stores a flag for world 0 only, so world 1's flag must be 0 after the load whatever
// the source holds for it.
TEST_F(SaveDataTest, OldVersionWorldFlagMapsOnlyTheValueOne) {
    CxGameEntity source;
    prepareRich(source);
    source.m_worldPlays[0].shownEnding = 0;
    const std::string path = CxGameEntity::getSavePath(0);
    ASSERT_TRUE(LegacySaveWriter::write(path, 0x00010002, source, LegacySaveWriter::stageGroupsOf(source)));
    CxGameEntity loaded;
    ASSERT_TRUE(loaded.load(0));
    EXPECT_EQ(loaded.m_worldPlays[0].shownEnding, 0u);
    EXPECT_EQ(loaded.m_worldPlays[1].shownEnding, 0u);
}

// A stored flag other than 1 clears world 0's flag, and the header digest is taken over the flag
// as read: a file whose "shown_ending" holds 2 under a digest of 0 loads.
TEST_F(SaveDataTest, OldVersionWorldFlagOtherThanOneReadsAsClear) {
    CxGameEntity source;
    prepareRich(source);
    // The writer takes the header digest over this 0. The reader turns the stored 2 into 0 as
    // well, so the digest still matches.
    source.m_worldPlays[0].shownEnding = 0;
    const std::string path = CxGameEntity::getSavePath(0);
    // The writer and the cipher below must use the same seed, or the replaced text would not
    // decipher to 2.
    const ccx::CCxValue64 seed = {0x1234abcd, 0x0badf00d};
    ASSERT_TRUE(LegacySaveWriter::write(path, 0x00010003, source, LegacySaveWriter::stageGroupsOf(source), seed));
    CxUserDefaultALC cipher;
    cipher.setPassCode(CxGameEntity::getSavePassCode(), seed);
    unsigned two = 0;
    // After this call the variable holds the ciphered form of 2, not 2 itself.
    ASSERT_TRUE(cipher.getCipheredInteger(&two, 2));
    // The number is written as a signed int, so a ciphered word of 0xFFFFFFFE would become "-2".
    // The temporary string lives until the end of this statement, and editSave runs the edit
    // within it; keeping the edit for later would leave a dangling pointer.
    editSave(path, setText("hdr_shown_ending", std::to_string(static_cast<int>(two)).c_str()));

    CxGameEntity loaded;
    ASSERT_TRUE(loaded.load(0));
    EXPECT_EQ(loaded.m_worldPlays[0].shownEnding, 0u);
    EXPECT_EQ(loaded.m_requestReview, source.m_requestReview) << "the header is read on past the flag";
}

struct RankSetTamperCase {
    unsigned version;
    bool loads;  // the rank set has a digest of its own, which resets only the rank records
};

// Up to 2.0 the header digest covers the boards, so a changed board fails the load; from 2.1 the
// rank set's own digest catches it and only the rank records are lost.
TEST_F(SaveDataTest, ChangedRankSetByVersion) {
    const RankSetTamperCase cases[] = {
        {0x00010000, false}, {0x00010003, false}, {0x00020000, false}, {0x00020001, true}, {0x00020002, true},
    };
    CxGameEntity source;
    prepareRich(source);
    const std::string path = CxGameEntity::getSavePath(0);
    for (const RankSetTamperCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << std::hex << c.version);
        ASSERT_TRUE(LegacySaveWriter::write(path, c.version, source, LegacySaveWriter::stageGroupsOf(source)));
        editSave(path, addOne("hdr_record_total_score"));
        CxGameEntity loaded;
        CxGameEntity::LoadReport report;
        // loads gives both expectations: where the file loads, the rank set must be reported as
        // reset, and where it fails, the flag must stay false.
        EXPECT_EQ(loaded.loadFile(path, &report), c.loads);
        EXPECT_EQ(report.rankSetReset, c.loads);
        if (c.loads) {
            // The boot count shows that header data outside the rank set survives the reset.
            EXPECT_EQ(loaded.m_bootCount, source.m_bootCount);
            for (const CxGameEntity::CxRankRecord& r : loaded.m_rankRecords) {
                EXPECT_EQ(r.synced, 0u);
                EXPECT_EQ(r.value, 0u);
            }
        } else {
            EXPECT_EQ(report.failure, CxGameEntity::LoadFailure::Header);
        }
    }
}

// Slots 0 to 6 have fixed names, with slots 3 and 6 sharing one. Any other slot gives an empty
// name and an empty path, never the bare folder.
TEST_F(SaveDataTest, SlotsAndFileNames) {
    const char* const names[] = {"UserDefault.xml",
                                 "UserDefault_bkon_fba00000.xml",
                                 "UserDefault_bkon_fb100001.xml",
                                 "UserDefault_bkon_00020002.xml",
                                 "UserDefault_bkon_00020000.xml",
                                 "UserDefault_bkon_00020001.xml",
                                 "UserDefault_bkon_00020002.xml"};
    for (int slot = 0; slot < 7; ++slot) {
        EXPECT_EQ(CxGameEntity::getSaveFileName(slot), names[slot]);
        // Folder and name are joined without a separator, so the folder path has to end with its
        // own.
        EXPECT_EQ(CxGameEntity::getSavePath(slot), m_dir.path() + names[slot]);
    }
    EXPECT_EQ(CxGameEntity::getSaveFileName(7), "");
    EXPECT_EQ(CxGameEntity::getSaveFileName(-1), "");
    EXPECT_EQ(CxGameEntity::getSavePath(7), "");
    CxGameEntity e;
    // Loaded first, so that the refusal below is due to the slot number and not to an entity that
    // was never loaded.
    ASSERT_TRUE(e.load(0));
    EXPECT_FALSE(e.save(7));
    EXPECT_FALSE(e.isExistStore(7));
}

TEST_F(SaveDataTest, BackupsCopyTheSaveAndRestore) {
    CxGameEntity e;
    prepareRich(e);
    // A backup copies the file of slot 0, not the data in memory, so a filled but unsaved entity
    // has nothing to back up.
    EXPECT_FALSE(e.saveBackup(1)) << "no save file yet";
    ASSERT_TRUE(e.save(0));
    const std::string saved = readFile(CxGameEntity::getSavePath(0));

    EXPECT_TRUE(e.saveBackup(3));
    EXPECT_FALSE(e.saveBackup(3)) << "the snapshot is taken once";
    EXPECT_TRUE(e.isExistStore(6)) << "slots 3 and 6 are the same file";
    EXPECT_TRUE(e.saveBackup(1));
    EXPECT_TRUE(e.saveBackup(1)) << "the start-up copy is refreshed";
    EXPECT_FALSE(e.saveBackup(0));
    EXPECT_FALSE(e.saveBackup(4));
    EXPECT_FALSE(e.saveBackup(6));
    EXPECT_EQ(readFile(CxGameEntity::getSavePath(1)), saved);
    EXPECT_FALSE(e.isExistStore(4));
    // Unlike saveBackup, save() with a slot number writes the entity itself to that slot, with no
    // need for a copy from slot 0.
    ASSERT_TRUE(e.save(2));
    EXPECT_TRUE(e.isExistStore(2));

    // Play on, then restore the snapshot through slot 6.
    CxGameEntity snapshot;
    // Filled with the same salt as e was at the time of the backup, so it holds the values that
    // the snapshot file should give back. This relies on fillRichProgress giving equal data for
    // equal salts.
    prepareRich(snapshot);
    fillRichProgress(e, 5);
    ASSERT_TRUE(e.save(0));
    ASSERT_TRUE(e.loadBackup(6));
    // Slot 0 still holds the later progress at this point. The flag makes the plain save() below
    // write the restored data there, which the restarted entity then confirms.
    EXPECT_TRUE(e.m_dirty);
    EXPECT_FALSE(e.m_protected);
    EXPECT_EQ(savedDataDifference(snapshot, e), "");
    ASSERT_TRUE(e.save());
    CxGameEntity restarted;
    ASSERT_TRUE(restarted.load(0));
    EXPECT_EQ(savedDataDifference(snapshot, restarted), "");

    // A damaged backup leaves the data reset and protected until the player resets.
    m_dir.write(CxGameEntity::getSaveFileName(1), "<userDefaultRoot><hdr_data_version>");
    // Kept to show that the failed restore and the refused save leave slot 0 as it was.
    const std::string before = readFile(CxGameEntity::getSavePath(0));
    EXPECT_FALSE(e.loadBackup(1));
    EXPECT_TRUE(e.m_protected);
    EXPECT_TRUE(holdsResetData(e));
    EXPECT_FALSE(e.save());
    EXPECT_EQ(readFile(CxGameEntity::getSavePath(0)), before);
    e.resetAllDataAndUnProtect();
    EXPECT_TRUE(e.save());
}

// readData and copy treat an empty file like an absent one: both report false. copy takes the
// destination first and the source second, and its last argument allows an existing destination to
// be replaced.
TEST_F(SaveDataTest, FileUtilReadsAndCopiesWholeFiles) {
    std::vector<unsigned char> bytes = {1, 2, 3};
    EXPECT_FALSE(ccx::CCxFileUtil::readData(m_dir.file("missing").c_str(), &bytes));
    // The vector held three bytes before the call, so a failed read clears it and does not leave
    // old content behind.
    EXPECT_TRUE(bytes.empty());
    m_dir.write("empty", "");
    EXPECT_FALSE(ccx::CCxFileUtil::readData(m_dir.file("empty").c_str(), &bytes));
    EXPECT_FALSE(ccx::CCxFileUtil::copy(m_dir.file("to").c_str(), m_dir.file("empty").c_str(), true));
    EXPECT_FALSE(ccx::CCxFileUtil::copy(m_dir.file("to").c_str(), m_dir.file("missing").c_str(), true));

    // The explicit length of 3 keeps the zero byte; built from the literal alone the string would
    // end after "a". The copy must not stop at that byte either.
    m_dir.write("from", std::string("a\0b", 3));
    ASSERT_TRUE(ccx::CCxFileUtil::readData(m_dir.file("from").c_str(), &bytes));
    EXPECT_EQ(bytes, (std::vector<unsigned char>{'a', 0, 'b'}));
    EXPECT_TRUE(ccx::CCxFileUtil::copy(m_dir.file("to").c_str(), m_dir.file("from").c_str(), false));
    EXPECT_EQ(readFile(m_dir.file("to")), std::string("a\0b", 3));
    m_dir.write("from", "new");
    EXPECT_FALSE(ccx::CCxFileUtil::copy(m_dir.file("to").c_str(), m_dir.file("from").c_str(), false));
    EXPECT_EQ(readFile(m_dir.file("to")), std::string("a\0b", 3));
    EXPECT_TRUE(ccx::CCxFileUtil::copy(m_dir.file("to").c_str(), m_dir.file("from").c_str(), true));
    EXPECT_EQ(readFile(m_dir.file("to")), "new");
}

// The folder is created only after prepareRich, whose load needs slot 0 to be absent. When the
// write fails, the entity stays dirty, so the change is still pending for a later save().
TEST_F(SaveDataTest, FailedWriteReportsFalseAndLeavesNoTemporaryFile) {
    CxGameEntity e;
    prepareRich(e);
    // A folder where the save file should be: the file cannot be replaced.
    fs::create_directory(CxGameEntity::getSavePath(0));
    EXPECT_FALSE(e.save(0));
    EXPECT_FALSE(e.save());
    EXPECT_TRUE(e.m_dirty);
    // The one entry is the folder itself, so no partly written file is left beside it.
    EXPECT_EQ(filesInFolder(), std::set<std::string>{"UserDefault.xml"});
    EXPECT_TRUE(fs::is_directory(CxGameEntity::getSavePath(0)));
    EXPECT_FALSE(e.saveBackup(1)) << "the copy has no file to read";
}

// Checks the file with a parser other than tinyxml2, which the edits above rely on, along with the
// key counts and the order of the first and last key.
TEST_F(SaveDataTest, SavedFileIsWellFormedXml) {
    CxGameEntity e;
    prepareRich(e);
    ASSERT_TRUE(e.save(0));
    const std::string path = CxGameEntity::getSavePath(0);
    // Tested first, so that an absent tool is reported as such and not as a malformed save.
    ASSERT_EQ(std::system("command -v xmllint >/dev/null"), 0) << "xmllint (libxml2-utils) is needed";
    EXPECT_EQ(std::system(("xmllint --noout '" + path + "'").c_str()), 0);

    const std::string out = m_dir.file("xpath.txt");
    // Runs one XPath query and returns its printed result. The expression and the paths stand in
    // single quotes for the shell, so they must not contain any; string literals in the XPath use
    // double quotes.
    auto xpath = [&](const std::string& expr) {
        const std::string cmd = "xmllint --xpath '" + expr + "' '" + path + "' > '" + out + "' 2>/dev/null";
        // An EXPECT, because ASSERT returns without a value and cannot be used in a lambda that
        // returns a string.
        EXPECT_EQ(std::system(cmd.c_str()), 0) << expr;
        std::string text = readFile(out);
        // The output may end with a line break, which would spoil the exact comparisons below.
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    };
    EXPECT_EQ(xpath("count(/userDefaultRoot/*)"), std::to_string(14 + 18 + 15 + 147 * 9));
    EXPECT_EQ(xpath("string(/userDefaultRoot/hdr_data_version)"), "131074");
    EXPECT_EQ(xpath("string(/userDefaultRoot/hdr_game_version)"), "131074");
    EXPECT_EQ(xpath("name(/userDefaultRoot/*[1])"), "hdr_game_version");
    // Groups are numbered from 0, so the last of the 147 is 146.
    EXPECT_EQ(xpath("string(/userDefaultRoot/stg0146_exist)"), "999");
    EXPECT_EQ(xpath("count(/userDefaultRoot/*[starts-with(name(), \"dur_\")])"), "15");
    EXPECT_EQ(xpath("name(/userDefaultRoot/*[last()])"), "stg0146_high_rank");
}

}  // namespace
