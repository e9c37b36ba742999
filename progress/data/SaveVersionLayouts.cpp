/*
 * Ties each header key of a save file to a getter and setter pair on the game entity, then strings
 * these pairs into one ordered table per data version. The entries hold pointers to the shared
 * field constants, so the same entity value can appear in several versions and even under
 * different key names. Code that handles a save looks up the row for the file's version and walks
 * its header table; code that writes takes the last row. The tables are constant once static
 * initialisation has run.
 */
#include "progress/data/SaveVersionLayouts.h"

#include "progress/data/SaveDataKeys.h"

namespace savedata {

namespace {

using Entity = CxGameEntity;

// The lambdas capture nothing, which is what lets them convert to the plain function pointers of
// HeaderField.
const HeaderField kBootCount = {
    [](const Entity& e) { return e.m_bootCount; },
    [](Entity& e, unsigned value) { e.m_bootCount = value; },
};
const HeaderField kEnabledSound = {
    [](const Entity& e) { return e.m_enabledSound; },
    [](Entity& e, unsigned value) { e.m_enabledSound = value; },
};
const HeaderField kEnabledMusic = {
    [](const Entity& e) { return e.m_enabledMusic; },
    [](Entity& e, unsigned value) { e.m_enabledMusic = value; },
};
const HeaderField kTweetedScore = {
    [](const Entity& e) { return e.m_tweetedScore; },
    [](Entity& e, unsigned value) { e.m_tweetedScore = value; },
};
// The entity keeps this as a signed int while header values are unsigned, hence the casts both
// ways. With 32-bit ints, -1 goes out as 4294967295 and comes back as -1.
const HeaderField kSelectedStage = {
    [](const Entity& e) { return static_cast<unsigned>(e.m_selectedStage); },
    [](Entity& e, unsigned value) { e.m_selectedStage = static_cast<int>(value); },
};
const HeaderField kRequestReview = {
    [](const Entity& e) { return e.m_requestReview; },
    [](Entity& e, unsigned value) { e.m_requestReview = value; },
};
// Serves two key names: "shown_ending" in kVersion12 and kVersion13, and "world00_shown_ending"
// from kVersion20 on. An older save's flag therefore lands in world 0.
const HeaderField kWorld0ShownEnding = {
    [](const Entity& e) { return e.m_worldPlays[0].shownEnding; },
    [](Entity& e, unsigned value) { e.m_worldPlays[0].shownEnding = value; },
};
const HeaderField kWorld1ShownEnding = {
    [](const Entity& e) { return e.m_worldPlays[1].shownEnding; },
    [](Entity& e, unsigned value) { e.m_worldPlays[1].shownEnding = value; },
};

HeaderEntry key(const char* name, const HeaderField& field) { return {name, &field, 0, false}; }
// For a flag that must end up as 0 or 1: a stored 1 gives 1, while a stored 2 gives 0.
HeaderEntry keyWhereOnlyOneSets(const char* name, const HeaderField& field) { return {name, &field, 0, true}; }
// Carries neither a name nor a field, so code walking a table must test for the null key before
// using the field.
HeaderEntry board(unsigned index) { return {nullptr, nullptr, index, false}; }

// Since 2.1 the boards have left the header digest for the rank set's own; 2.2 keeps the header.
const std::vector<HeaderEntry> kHeaderSince21 = {
    key("boot_count", kBootCount),         key("enabled_sound", kEnabledSound),
    key("enabled_music", kEnabledMusic),   key("tweeted_score", kTweetedScore),
    key("selected_stage", kSelectedStage), key("request_review", kRequestReview),
    key("world00_shown_ending", kWorld0ShownEnding), key("world01_shown_ending", kWorld1ShownEnding),
};

}  // namespace

// Row order matters, as the last row is the present version. Entry order within a row matters too,
// since the digest follows it: kVersion20 has request_review between boards 1 and 2, not at the
// end as in kVersion13. Up to kVersion20 the boards listed match the board count, for example
// boards 0 to 5 with a count of 6. The last two rows copy kHeaderSince21, which must stay defined
// above this array to be initialised first.
const VersionLayout kVersionLayouts[kVersionCount] = {
    {kVersion10,
     {key("boot_count", kBootCount), key("enabled_sound", kEnabledSound), key("enabled_music", kEnabledMusic),
      key("tweeted_score", kTweetedScore), board(0)},
     1, false, false},
    {kVersion11,
     {key("boot_count", kBootCount), key("enabled_sound", kEnabledSound), key("enabled_music", kEnabledMusic),
      key("tweeted_score", kTweetedScore), board(0), key("selected_stage", kSelectedStage)},
     1, false, false},
    {kVersion12,
     {key("boot_count", kBootCount), key("enabled_sound", kEnabledSound), key("enabled_music", kEnabledMusic),
      key("tweeted_score", kTweetedScore), board(0), key("selected_stage", kSelectedStage), board(1),
      keyWhereOnlyOneSets("shown_ending", kWorld0ShownEnding)},
     2, false, false},
    {kVersion13,
     {key("boot_count", kBootCount), key("enabled_sound", kEnabledSound), key("enabled_music", kEnabledMusic),
      key("tweeted_score", kTweetedScore), board(0), key("selected_stage", kSelectedStage), board(1),
      keyWhereOnlyOneSets("shown_ending", kWorld0ShownEnding), key("request_review", kRequestReview)},
     2, false, false},
    {kVersion20,
     {key("boot_count", kBootCount), key("enabled_sound", kEnabledSound), key("enabled_music", kEnabledMusic),
      key("tweeted_score", kTweetedScore), board(0), key("selected_stage", kSelectedStage), board(1),
      key("request_review", kRequestReview), board(2), board(3), board(4), board(5),
      key("world00_shown_ending", kWorld0ShownEnding), key("world01_shown_ending", kWorld1ShownEnding)},
     6, false, false},
    {kVersion21, kHeaderSince21, 6, true, false},
    {kVersion22, kHeaderSince21, kBoardCount, true, true},
};

const VersionLayout* findVersionLayout(unsigned version) {
    for (const VersionLayout& layout : kVersionLayouts) {
        // Only an exact match counts; a version lying between two known ones gets no neighbouring
        // layout.
        if (layout.version == version) return &layout;
    }
    return nullptr;
}

// A new version has to be appended as the last row, with kVersionCount raised, for this to return
// it.
const VersionLayout& presentVersionLayout() { return kVersionLayouts[kVersionCount - 1]; }

}  // namespace savedata
