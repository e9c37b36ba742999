/*
 * Checks the animation tables of the carton characters against expected values written out here
 * and against the content pack. Each character has entries, and an entry pairs a comment style
 * with a command list that several entries may share. commandsOf walks one such list and censusOf
 * gathers a whole character's faces, keys, styles and lists, which the tests then compare with
 * kSheets, kCommentKeys or a list spelled out step by step. The last two tests also look up the
 * keys and faces in the pack's string tables and manifest, so they need ZELLRUN_CONTENT_DIR.
 */
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/pack/Manifest.h"
#include "content/pack/StringTable.h"
#include "physics/data/CartonCharacters.h"

namespace {

// The character sheet: per character its faces, entries, distinct command lists, entries per
// comment style and distinct comment keys.
struct CharacterSheet {
    std::vector<std::string> faces;  // without "cface_" and ".png"
    size_t entries;
    // Smaller than `entries` wherever entries share a list: the first row has 15 entries but 9
    // lists.
    size_t lists;
    // The counts of a row add up to its entries, as 9 + 6 = 15 in the third row. A changed entry
    // count needs a changed style count too.
    std::map<unsigned, size_t> styles;
    size_t keys;
};

// Row i describes kCartonCharacters[i], so the order matters. The last numbers add up to 253 while
// the game has 241 different keys, because some keys are used by more than one character.
const CharacterSheet kSheets[kCartonCharacterCount] = {
    {{"laugh001", "laugh002"}, 15, 9, {{kCommentEmit, 15}}, 15},
    {{"talk001", "talk002", "angry001"}, 10, 6, {{kCommentEmit, 10}}, 22},
    {{"think001", "think002"}, 15, 8, {{kCommentEmit, 9}, {kCommentRise, 6}}, 8},
    {{"boast001", "boast002"}, 10, 6, {{kCommentEmit, 6}, {kCommentShot, 4}}, 15},
    {{"calm001", "calm002"}, 9, 5, {{kCommentEmit, 9}}, 3},
    {{"boist001", "boist002"}, 10, 6, {{kCommentEmit, 10}}, 13},
    {{"tears001", "tears002", "tears003", "tears004"}, 9, 5, {{kCommentRise, 9}}, 7},
    {{"drowse001", "drowse002"}, 11, 8, {{kCommentRise, 11}}, 8},
    {{"moai001", "moai002"}, 10, 7, {{kCommentRise, 10}}, 12},
    {{"dull001", "dull002"}, 10, 6, {{kCommentRise, 6}, {kCommentEmit, 4}}, 5},
    {{"eat001", "eat002", "eat003"}, 10, 7, {{kCommentRise, 6}, {kCommentEmit, 4}}, 10},
    {{"shame001", "shame002", "shame003", "shame004"}, 13, 10, {{kCommentRise, 10}, {kCommentEmit, 3}}, 24},
    {{"medit001", "medit002"}, 15, 9, {{kCommentRise, 15}}, 17},
    {{"knob001", "knob002"}, 7, 5, {{kCommentRise, 7}}, 9},
    {{"shout001", "shout002", "shout003"}, 11, 8, {{kCommentRise, 6}, {kCommentShot, 4}, {kCommentEmit, 1}}, 25},
    {{"rage001", "rage002", "rage003", "rage004"}, 6, 4, {{kCommentRise, 4}, {kCommentEmit, 2}}, 15},
    {{"expect001", "expect002"}, 16, 10, {{kCommentRise, 8}, {kCommentEmit, 8}}, 8},
    {{"joke001", "joke002", "joke003", "joke004"}, 7, 5, {{kCommentRise, 4}, {kCommentEmit, 3}}, 37},
};

// Every comment key the characters use, all of them.
const char* const kCommentKeys =
    "msg_385kei msg_agaaga msg_aitatata msg_akubideru msg_al_a msg_al_b msg_al_c msg_al_d msg_al_e msg_al_f "
    "msg_are msg_ariena msg_arienasu msg_aruw msg_asuga msg_atamani msg_ataru msg_atoha msg_atu msg_awww "
    "msg_baitono msg_be msg_be1 msg_be2 msg_be3 msg_betuni msg_bokuha msg_bokuno msg_bokunodot msg_booo msg_buhi "
    "msg_buhyahi msg_buputu msg_butubutu1 msg_butubutu2 msg_char_dogfoot msg_char_guruguru msg_cho msg_cosine "
    "msg_damedemo msg_dareda msg_datesa msg_dekirumon msg_desyo msg_dewww msg_donatu msg_dotdotdot msg_dousite "
    "msg_ehehe msg_etu msg_fukahi msg_fukin msg_fune msg_futonda msg_futonga msg_fuwa msg_gameha msg_gawww "
    "msg_gibu msg_gora msg_gowww msg_gozawww msg_guhihe msg_guhyahya msg_gukuku msg_guruji msg_gyaha msg_gyahihi "
    "msg_haa msg_hahaha msg_hahha msg_hanadakara msg_hanaga msg_hanawo msg_hauun msg_hayaokiha msg_hehe msg_hei "
    "msg_hekoma msg_hidari msg_higgusu msg_hihi msg_hihihi msg_himomata msg_hitomi msg_hitoyo msg_hitoyoni "
    "msg_hohe msg_horane msg_houkai msg_ienaiyo msg_iikana msg_imada msg_indodesu msg_isuta msg_itai msg_itajyan "
    "msg_itanoha msg_itemiru msg_itijikan msg_itiniti msg_iwww msg_jikanda msg_kaerukara msg_karedesu msg_kiitemo "
    "msg_kokoha msg_konosuika msg_koreha msg_koremasu msg_kya msg_kyaha msg_kyouga msg_maawww msg_mada "
    "msg_madaikeso msg_magaaru msg_maji msg_matari msg_mawww msg_mekyaku msg_mesiga msg_mewo msg_mewww msg_migi "
    "msg_mogumgu msg_monorisu msg_mowww msg_muri msg_murige msg_murimuri msg_na1 msg_na2 msg_na3 msg_naa msg_nai "
    "msg_naikara msg_naikedo msg_nainai msg_nanda msg_nano msg_nawake msg_nawww msg_nazeni msg_nekomimidesu "
    "msg_nemi msg_neoko msg_newww1 msg_newww2 msg_nihihi msg_nna msg_nto msg_nuhehe msg_nwww1 msg_nwww2 "
    "msg_okonano msg_omoro msg_orebakka msg_oreka msg_oshisyatuta msg_ositemo msg_owww msg_pikurusu msg_purindot "
    "msg_rasutoha msg_reezundesu msg_ri msg_riwww msg_sanmonno msg_sewww msg_ships msg_simaumadesu msg_sine "
    "msg_sintou msg_siwww msg_sli msg_sodayone msg_sonoreberu msg_sore msg_soredot msg_soreha msg_sotu "
    "msg_soyukoto msg_sui msg_sureba msg_suwww1 msg_suwww2 msg_suzusi msg_syakin msg_syatate msg_syatuta "
    "msg_tabetai msg_tabetenaiyo msg_tangent msg_tanosi msg_tapu msg_tehepoyo msg_tetuyaka msg_tewww msg_tigausi "
    "msg_titi msg_tojireba msg_tokuw msg_towww msg_tufun msg_tuiteru msg_tukamu msg_tumaranai msg_tyomoro "
    "msg_uhihi msg_ukerusi msg_umai msg_umaso msg_utyuni msg_uwww msg_wakannai msg_www msg_xxx1 msg_xxx2 msg_xxx20 "
    "msg_xxx21 msg_xxx22 msg_xxx23 msg_xxx3 msg_xxx4 msg_yabe msg_yakyuu msg_yamere msg_yapari msg_yasuika "
    "msg_yasuikawww msg_yatte msg_yokumite msg_yonderuno msg_yooyuu msg_yoropiku msg_yowww msg_yoyujyan "
    "msg_yoyuyoyu msg_zenseha msg_zzzz";

// Splits at white space, so the pieces of kCommentKeys need the blank at the end of each line;
// without it two keys would merge into one. A key written twice collapses in the set.
std::set<std::string> words(const char* text) {
    std::istringstream in(text);
    std::set<std::string> set;
    for (std::string word; in >> word;) set.insert(word);
    return set;
}

std::string frameOf(const std::string& face) {
    return "cface_" + face + ".png";
}

// The commands of one list, up to and including the first that does not hand over to the next.
std::vector<const CxAnimCommand*> commandsOf(const CxAnimCommand* first) {
    std::vector<const CxAnimCommand*> list;
    // The table gives no length, so the walk relies on every list having a command whose control
    // is not kAnimControlNext; otherwise it would run on past the array. The result points into
    // the table and copies nothing.
    for (const CxAnimCommand* c = first;; ++c) {
        list.push_back(c);
        if (c->control != kAnimControlNext) return list;
    }
}

// What the tables hold for one character, counted the way the sheet counts.
struct Census {
    std::set<std::string> frames;
    std::map<const CxAnimCommand*, size_t> lists;  // list -> entries naming it
    std::map<unsigned, size_t> styles;
    std::set<std::string> keys;
};

// A list shared by several entries is walked once for each of them. The sets absorb the repeats,
// while the maps count every entry.
Census censusOf(const CxAnimChar& character) {
    Census census;
    for (uint32_t i = 0; i < character.count; ++i) {
        const CxAnimEntry& entry = character.entries[i];
        ++census.styles[entry.style];
        // The key is the list's address, so two lists with equal commands at different places
        // count as two.
        ++census.lists[entry.commands];
        for (const CxAnimCommand* c : commandsOf(entry.commands)) {
            if (c->kind == kAnimKindFace) census.frames.insert(c->argument);
            if (c->kind == kAnimKindComment) census.keys.insert(c->argument);
        }
    }
    return census;
}

std::string contentDir() {
    const char* dir = std::getenv("ZELLRUN_CONTENT_DIR");
    // The slash is added here so that callers can append a file name directly. An unset variable
    // gives an empty string, which the tests that need the pack turn into a failure with a hint.
    return dir ? std::string(dir) + "/" : std::string();
}

TEST(CartonCharacters, MatchTheCharacterSheetRowByRow) {
    for (size_t i = 0; i < kCartonCharacterCount; ++i) {
        SCOPED_TRACE("character " + std::to_string(i));
        const CharacterSheet& sheet = kSheets[i];
        const Census census = censusOf(kCartonCharacters[i]);
        std::set<std::string> frames;
        for (const std::string& face : sheet.faces) frames.insert(frameOf(face));
        EXPECT_EQ(census.frames, frames);
        EXPECT_EQ(kCartonCharacters[i].count, sheet.entries);
        EXPECT_EQ(census.lists.size(), sheet.lists);
        // Comparing the whole maps also catches a style that the sheet does not mention for this
        // character.
        EXPECT_EQ(census.styles, sheet.styles);
        // Only the number is compared here; the next test checks the names, over all characters
        // together.
        EXPECT_EQ(census.keys.size(), sheet.keys);
    }
}

TEST(CartonCharacters, UseExactlyTheFacesAndCommentKeysOfTheGame) {
    std::set<std::string> frames, keys, sheetFrames;
    for (size_t i = 0; i < kCartonCharacterCount; ++i) {
        const Census census = censusOf(kCartonCharacters[i]);
        frames.insert(census.frames.begin(), census.frames.end());
        keys.insert(census.keys.begin(), census.keys.end());
        for (const std::string& face : kSheets[i].faces) sheetFrames.insert(frameOf(face));
    }
    // Guards the sheet itself: a face name entered twice, in one row or in two, would bring the
    // set below 47.
    EXPECT_EQ(sheetFrames.size(), 47u);
    EXPECT_EQ(frames, sheetFrames);
    const std::set<std::string> expectedKeys = words(kCommentKeys);
    // Checks the written list before it is used, since a doubled or merged key would change its
    // size.
    EXPECT_EQ(expectedKeys.size(), 241u);
    // Set equality works both ways: it fails for a key no character uses as well as for one
    // missing from the list.
    EXPECT_EQ(keys, expectedKeys);
}

// Every list hands over command by command and ends with one command that picks a new animation;
// it takes some time in all, so a tick always ends.
TEST(CartonCharacters, EveryListRunsOnAndEndsByPickingANewAnimation) {
    for (size_t i = 0; i < kCartonCharacterCount; ++i) {
        for (const auto& list : censusOf(kCartonCharacters[i]).lists) {
            SCOPED_TRACE("character " + std::to_string(i));
            const std::vector<const CxAnimCommand*> commands = commandsOf(list.first);
            // commandsOf stops at the first control other than kAnimControlNext, whatever it is,
            // so the last command still has to be checked for the right one.
            EXPECT_EQ(commands.back()->control, kAnimControlNewAnim);
            float total = 0;
            for (const CxAnimCommand* c : commands) {
                ASSERT_NE(c->argument, nullptr);
                const std::string argument = c->argument;
                if (c->kind == kAnimKindFace) {
                    // Searching backwards from position 0 can only match at the very start, so the
                    // result is 0 for the prefix and npos otherwise.
                    EXPECT_EQ(argument.rfind("cface_", 0), 0u) << argument;
                } else {
                    // Only two kinds are allowed, so whatever is not a face must be a comment.
                    EXPECT_EQ(c->kind, kAnimKindComment) << argument;
                    EXPECT_EQ(argument.rfind("msg_", 0), 0u) << argument;
                }
                // Zero is a valid duration for a single command: in the recital below, a face with
                // 0 leads straight on to the comment after it. Only the sum over the list must be
                // above zero.
                EXPECT_GE(c->duration, 0.0f) << argument;
                total += c->duration;
            }
            EXPECT_GT(total, 0.0f);
        }
    }
}

// A step has no control value, because sameList derives it from the step's place in the list.
struct Step {
    float duration;
    uint32_t kind;
    const char* argument;
};

bool sameList(const CxAnimCommand* first, const std::vector<Step>& steps) {
    const std::vector<const CxAnimCommand*> commands = commandsOf(first);
    // Comparing the lengths first keeps commands[i] within range in the loop.
    if (commands.size() != steps.size()) return false;
    for (size_t i = 0; i < steps.size(); ++i) {
        const CxAnimCommand& c = *commands[i];
        // With six steps, the first five must hand over to the next and the sixth must pick a new
        // animation.
        const uint32_t control = i + 1 == steps.size() ? kAnimControlNewAnim : kAnimControlNext;
        // Durations are compared for exact equality, so an expected step must give the same float
        // value as the table, not a rounded one.
        if (c.duration != steps[i].duration || c.kind != steps[i].kind || c.control != control ||
            std::string(c.argument) != steps[i].argument) {
            return false;
        }
    }
    return true;
}

// The styles of the entries that name `list`.
std::multiset<unsigned> stylesNaming(const CxAnimChar& character, const CxAnimCommand* list) {
    // A multiset keeps repeats, so the result shows how many entries name the list as well as
    // their styles.
    std::multiset<unsigned> styles;
    for (uint32_t i = 0; i < character.count; ++i) {
        if (character.entries[i].commands == list) styles.insert(character.entries[i].style);
    }
    return styles;
}

TEST(CartonCharacters, TheLaughingCharacterGigglesFacesOnlyInOneOfItsTwoFavouriteLists) {
    const std::vector<Step> giggle = {
        {1.0f, kAnimKindFace, "cface_laugh001.png"}, {0.1f, kAnimKindFace, "cface_laugh002.png"},
        {0.2f, kAnimKindFace, "cface_laugh001.png"}, {0.1f, kAnimKindFace, "cface_laugh002.png"},
        {0.2f, kAnimKindFace, "cface_laugh001.png"}, {0.5f, kAnimKindFace, "cface_laugh002.png"},
    };
    const CxAnimChar& laugh = kCartonCharacters[0];
    const Census census = censusOf(laugh);
    size_t giggles = 0, favourites = 0;
    for (const auto& list : census.lists) {
        // The value is the number of entries naming the list. With the sheet's 15 entries and 9
        // lists, two lists of 4 take 8 entries and leave 7 for the other 7 lists, one each.
        if (list.second == 4) ++favourites;
        EXPECT_LE(list.second, 4u);
        // The skip comes after the two checks above, so those cover every list and not just the
        // giggle.
        if (!sameList(list.first, giggle)) continue;
        ++giggles;
        // Four equal styles also prove that the giggle is one of the two favourites, since exactly
        // four entries must name it.
        const std::multiset<unsigned> allEmit = {kCommentEmit, kCommentEmit, kCommentEmit, kCommentEmit};
        EXPECT_EQ(stylesNaming(laugh, list.first), allEmit);
    }
    // Two copies of the giggle at different addresses would count as 2 and fail, as would any
    // change to a face, a duration or the order.
    EXPECT_EQ(giggles, 1u);
    EXPECT_EQ(favourites, 2u);
}

TEST(CartonCharacters, TheTalkingCharacterRecitesTrigonometryAndLosesItsTemper) {
    const std::vector<Step> recital = {
        {0.0f, kAnimKindFace, "cface_talk001.png"},  {1.0f, kAnimKindComment, "msg_sine"},
        {0.0f, kAnimKindFace, "cface_talk002.png"},  {1.0f, kAnimKindComment, "msg_cosine"},
        {0.0f, kAnimKindFace, "cface_talk001.png"},  {1.0f, kAnimKindComment, "msg_tangent"},
        {0.0f, kAnimKindFace, "cface_angry001.png"}, {1.8f, kAnimKindComment, "msg_gora"},
        {1.0f, kAnimKindFace, "cface_talk002.png"},
    };
    const CxAnimChar& talk = kCartonCharacters[1];
    size_t recitals = 0;
    for (const auto& list : censusOf(talk).lists) {
        if (!sameList(list.first, recital)) continue;
        ++recitals;
        // Unlike the giggle, the number of entries naming the recital is left open; only their
        // style is fixed.
        for (unsigned style : stylesNaming(talk, list.first)) EXPECT_EQ(style, kCommentEmit);
    }
    EXPECT_EQ(recitals, 1u);
}

TEST(CartonCharacters, EveryCommentHasATextInBothStringTables) {
    const std::string dir = contentDir();
    ASSERT_FALSE(dir.empty()) << "content pack missing: set ZELLRUN_CONTENT_DIR";
    for (const char* file : {"string.xml", "string-ja.xml"}) {
        // A fresh table for each file keeps a text found in one language from hiding its absence
        // in the other.
        content::StringTable table;
        std::string error;
        ASSERT_TRUE(content::readStringTable(dir + file, table, error)) << file << ": " << error;
        for (const std::string& key : words(kCommentKeys)) {
            // Looking up with find leaves the table unchanged and tells a missing key from an
            // empty text; both fail.
            auto it = table.find(key);
            EXPECT_TRUE(it != table.end() && !it->second.empty()) << file << " has no text for " << key;
        }
    }
}

TEST(CartonCharacters, EveryFaceIsAFrameOfTheCartonAtlas) {
    const std::string dir = contentDir();
    ASSERT_FALSE(dir.empty()) << "content pack missing: set ZELLRUN_CONTENT_DIR";
    content::Manifest manifest;
    std::vector<std::string> errors;
    ASSERT_TRUE(content::readManifestFile(dir + "manifest", manifest, errors));
    std::set<std::string> cartonFrames;
    for (const content::ManifestAtlas& atlas : manifest.atlases) {
        // A frame of the same name in another atlas does not count. If the manifest lacks this
        // atlas, the set stays empty and every face is reported.
        if (atlas.name != "game_carton.plist") continue;
        for (const content::ManifestFrame& frame : atlas.frames) cartonFrames.insert(frame.name);
    }
    for (size_t i = 0; i < kCartonCharacterCount; ++i) {
        for (const std::string& frame : censusOf(kCartonCharacters[i]).frames) {
            // In a set the count is 0 or 1, so this is a plain test for presence. The faces come
            // from the command tables and not from the sheet, so a wrong sheet cannot hide a
            // missing picture.
            EXPECT_EQ(cartonFrames.count(frame), 1u) << frame << " is not in game_carton.plist";
        }
    }
}

}  // namespace
