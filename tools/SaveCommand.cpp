// zellrun-tool save dump FILE | save verify FILE: reads a save file the way the game loads it and
// prints its progress, or why it does not load. Never writes anything.
#include <cstdio>
#include <string>
#include <vector>

#include "ccx/CCxUserDefault.h"
#include "engine/FileRead.h"
#include "progress/CxGameEntity.h"
#include "progress/data/SaveDataKeys.h"
#include "tools/ToolCommands.h"

namespace {

// The high 16 bits and the low 16 bits are printed as two decimal numbers, so 0x00010002 gives
// "1.2".
std::string versionText(unsigned version) {
    char text[32];
    std::snprintf(text, sizeof text, "%u.%u", version >> 16, version & 0xFFFFu);
    return text;
}

// Returns the text with its surrounding quotes, ready to print as a JSON value. Bytes from 0x80 up
// pass through unchanged, so a UTF-8 path stays UTF-8.
std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            // The cast matters where char is signed: without it the bytes of a UTF-8 character
            // would be negative, count as below 0x20 and be escaped as control characters.
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The reason a load failed, in one line.
std::string failureText(const CxGameEntity::LoadReport& r) {
    using F = CxGameEntity::LoadFailure;
    // There is no default case, so a compiler can warn when a new failure has no text. The return
    // after the switch covers a value outside the enumerators.
    switch (r.failure) {
        case F::None: return "";
        case F::Unreadable: return "parse error: the file is empty or not well-formed XML";
        case F::Version: {
            char hex[16];
            std::snprintf(hex, sizeof hex, "0x%08x", r.version);
            return std::string("version: unknown data version ") + hex;
        }
        case F::Header:
            return std::string("header: the values do not match the header digest") +
                   (r.rankSetReset ? " (the rank set failed too)" : "");
        case F::Dura: return "Dura: the values do not match the Dura digest or the data version";
        case F::Stage:
            return "stage " + std::to_string(r.stageIndex) +
                   ": the group does not match its digest or names an unknown stage id";
    }
    return "";
}

// Called only after a successful load. The JSON is put together by hand, so the commas depend on
// the print order, and key names from the savedata tables go out unescaped: they must hold no
// quote or backslash.
void printDump(const std::string& file, const CxGameEntity& e, const CxGameEntity::LoadReport& r) {
    std::printf("{\n  \"file\": %s,\n  \"data_version\": \"%s\",\n", jsonString(file).c_str(),
                versionText(r.version).c_str());
    std::printf("  \"header\": {\n");
    std::printf("    \"boot_count\": %u,\n    \"enabled_sound\": %u,\n    \"enabled_music\": %u,\n", e.m_bootCount,
                e.m_enabledSound, e.m_enabledMusic);
    std::printf("    \"tweeted_score\": %u,\n    \"selected_stage\": %d,\n    \"request_review\": %u,\n",
                e.m_tweetedScore, e.m_selectedStage, e.m_requestReview);
    std::printf("    \"world00_shown_ending\": %u,\n    \"world01_shown_ending\": %u\n  },\n",
                e.m_worldPlays[0].shownEnding, e.m_worldPlays[1].shownEnding);

    // "reset" is printed first and without a comma, which lets each board after it start with one.
    std::printf("  \"rank_set\": {\n    \"reset\": %s", r.rankSetReset ? "true" : "false");
    for (unsigned b = 0; b < savedata::kBoardCount; ++b) {
        std::printf(",\n    \"%s\": {\"synced\": %u, \"record\": %u}", savedata::kBoardNames[b], e.m_rankRecords[b].synced,
                    e.m_rankRecords[b].value);
    }
    std::printf("\n  },\n  \"dura\": {");
    for (unsigned k = 0; k < savedata::kDuraKeyCount; ++k) {
        // The table pairs a name with a pointer to member, so a key added to it shows up here
        // without a change. Its field must suit %u.
        std::printf("%s\n    \"%s\": %u", k ? "," : "", savedata::kDuraKeys[k].name, e.m_duraPlay.*savedata::kDuraKeys[k].field);
    }
    std::printf("\n  },\n  \"stages\": [");
    for (unsigned i = 0; i < e.m_stagePlays.size(); ++i) {
        std::printf("%s\n    {\"index\": %u", i ? "," : "", i);
        // The index already opened the object, so each key can start with a comma.
        for (const savedata::StageKey& key : savedata::kStageKeys) {
            std::printf(", \"%s\": %u", key.name, e.m_stagePlays[i].*key.field);
        }
        std::printf("}");
    }
    std::printf("\n  ]\n}\n");
}

// Returns the exit status for bad arguments, 2, which keeps them apart from a file that does not
// load, 1.
int usage() {
    std::fprintf(stderr, "usage: zellrun-tool save dump FILE | zellrun-tool save verify FILE\n");
    return 2;
}

}  // namespace

int runSaveCommand(const ToolArgs& args) {
    // The size is tested first, so both arguments exist before they are indexed.
    if (args.size() != 2 || (args[0] != "dump" && args[0] != "verify")) return usage();
    const std::string& file = args[1];
    // A missing file would load as a first start, and one the game cannot read as damaged; here
    // either is an error that says what is wrong with the file.
    std::vector<unsigned char> bytes;
    std::string error;
    // This read is only a check: the bytes are not used again, and loadFile below is given the
    // path, not the buffer.
    if (!engine::readRegularFile(file, ccx::CCxUserDefault::kMaxFileBytes, bytes, error)) {
        std::fprintf(stderr, "zellrun-tool save: %s\n", error.c_str());
        return 1;
    }
    CxGameEntity entity;
    CxGameEntity::LoadReport report;
    if (!entity.loadFile(file, &report)) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), failureText(report).c_str());
        return 1;
    }
    if (args[0] == "dump") {
        printDump(file, entity, report);
    } else {
        // A failed rank set alone does not fail the load, so verify mentions it and still exits
        // with 0.
        std::printf("%s: loads, data version %s%s\n", file.c_str(), versionText(report.version).c_str(),
                    report.rankSetReset ? " (the rank set failed its digest: the leaderboard records would be reset)"
                                        : "");
    }
    return 0;
}
