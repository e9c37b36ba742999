/*
 * Reads a stage set from its line-based text form into a Set. parseSet strips comments, splits
 * each line into words and acts on the first one: the set line comes first, then stage lines in
 * order, each followed by its fields. The Given flags track which fields the current stage has,
 * and closeStage checks them when the next stage begins or the text ends. The first error stops
 * the reading, with its line number in the message.
 */
#include "stages/gen/StageSetText.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/WholeNumber.h"

namespace stagetext {

namespace {

// Set ids are at most three digits, as the file names give them.
constexpr uint64_t kLastSetId = 999;
// Touch par and five-star score fit the tables' 32-bit fields.
constexpr uint64_t kLastCount = UINT32_MAX;

constexpr const char* kSpace = " \t";

// The words of a line without its comment, split at spaces.
std::vector<std::string> wordsOf(const std::string& content) {
    std::istringstream in(content);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The text of a line after its first `skip` words, without the spaces around it.
std::string textAfter(const std::string& content, int skip) {
    // With skip 2, "set 4 The pot " gives "The pot": each round steps over one word and the gap
    // behind it. Working on the text and not on the split words keeps the inner spacing of a name
    // or note.
    size_t at = content.find_first_not_of(kSpace);
    for (int i = 0; i < skip && at != std::string::npos; ++i) {
        at = content.find_first_of(kSpace, at);
        if (at != std::string::npos) at = content.find_first_not_of(kSpace, at);
    }
    if (at == std::string::npos) return "";
    return content.substr(at, content.find_last_not_of(kSpace) + 1 - at);
}

// A decimal number with an optional sign and point, nothing else, within the range of a float.
bool readFloat(const std::string& text, float& value) {
    // The character check comes first because strtof would also take "inf", "nan", hexadecimal and
    // exponents; "1e3" is refused here.
    if (text.empty() || text.find_first_not_of("+-.0123456789") != std::string::npos) return false;
    // strtof sets errno on a range error but does not clear it on success, so an older error would
    // otherwise be taken for this one.
    errno = 0;
    char* end = nullptr;
    const float read = std::strtof(text.c_str(), &end);
    // Text left over means a malformed number: for "1.2.3" strtof stops after "1.2".
    if (errno != 0 || end != text.c_str() + text.size()) return false;
    value = read;
    return true;
}

// hi must fit in 32 bits, or the cast could cut the number short. On failure value is left as it
// was.
bool readWhole(const std::string& text, uint64_t hi, uint32_t& value) {
    uint64_t read = 0;
    if (!engine::parseWholeNumber(text, 0, hi, read)) return false;
    value = static_cast<uint32_t>(read);
    return true;
}

// What a stage has been given so far, to refuse a field given twice or left out.
struct Given {
    // Flags are needed because the values cannot show whether they were read: 0 is an accepted par
    // and 0 0 an accepted origin.
    bool origin = false;
    bool par = false;
    bool star5 = false;
    bool note = false;
};

// The first field the stage lacks; empty when it is complete.
std::string missingField(const Given& given, const Stage& stage) {
    if (!given.origin) return "origin";
    if (!given.par) return "par";
    if (!given.star5) return "star5";
    // Cartons may repeat, so the list itself shows whether there are any. A note is optional and
    // is not checked here.
    if (stage.cartons.empty()) return "carton";
    return "";
}

}  // namespace

std::string fileNameOf(uint32_t setId) {
    char name[32];
    // Pads to three digits: set 4 becomes "set004.txt".
    std::snprintf(name, sizeof name, "set%03u.txt", setId);
    return name;
}

bool parseSet(const std::string& text, Set& set, std::string& error) {
    // Filled in place of the caller's set, which is assigned just at the very end and so stays
    // unchanged when parsing fails.
    Set read;
    bool haveSet = false;
    Given given;
    int stageLine = 0;  // where the stage being read began
    auto fail = [&error](int lineNumber, const std::string& what) {
        error = "line " + std::to_string(lineNumber) + ": " + what;
        return false;
    };
    // Reports the line where the incomplete stage began, not the later line where the gap was
    // noticed. Before the first stage there is nothing to check.
    auto closeStage = [&]() {
        if (read.stages.empty()) return true;
        const std::string missing = missingField(given, read.stages.back());
        if (missing.empty()) return true;
        return fail(stageLine, "stage " + std::to_string(read.stages.size() - 1) + " has no " + missing);
    };

    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        // getline leaves the carriage return of a CRLF ending in place, and textAfter does not
        // trim it, so a name or note would end with it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Without a '#' find gives npos and substr keeps the whole line. A name or note cannot
        // contain '#'.
        const std::string content = line.substr(0, line.find('#'));  // '#' starts a comment
        const std::vector<std::string> words = wordsOf(content);
        if (words.empty()) continue;
        const std::string& key = words[0];
        if (key == "set") {
            if (haveSet) return fail(lineNumber, "a second set line");
            uint32_t id = 0;
            // At least three words, not exactly three, since a name may have several.
            if (words.size() < 3 || !readWhole(words[1], kLastSetId, id))
                return fail(lineNumber, "set takes a set id from 0 to 999 and a name");
            read.setId = id;
            read.name = textAfter(content, 2);
            haveSet = true;
            continue;
        }
        if (!haveSet) return fail(lineNumber, "the file starts with its set line");
        if (key == "stage") {
            uint32_t sub = 0;
            if (words.size() != 2 || !readWhole(words[1], kLastCount, sub))
                return fail(lineNumber, "stage takes its sub-index");
            // Checks the previous stage while it is still the last in the list and its flags are
            // still set; both change below.
            if (!closeStage()) return false;
            // The index must equal the number of stages read so far, which rules out gaps, repeats
            // and a start other than 0.
            if (sub != read.stages.size())
                return fail(lineNumber, "stage " + std::to_string(sub) + " where stage " +
                                            std::to_string(read.stages.size()) + " comes next");
            read.stages.emplace_back();
            given = Given();
            stageLine = lineNumber;
            continue;
        }
        if (read.stages.empty()) return fail(lineNumber, "'" + key + "' before the first stage line");
        Stage& stage = read.stages.back();
        if (key == "origin") {
            if (given.origin) return fail(lineNumber, "a second origin");
            if (words.size() != 3 || !readFloat(words[1], stage.originX) || !readFloat(words[2], stage.originY))
                return fail(lineNumber, "origin takes x and y in metres");
            given.origin = true;
        } else if (key == "par") {
            if (given.par) return fail(lineNumber, "a second par");
            if (words.size() != 2 || !readWhole(words[1], kLastCount, stage.touchPar))
                return fail(lineNumber, "par takes a whole number of grabs");
            given.par = true;
        } else if (key == "star5") {
            if (given.star5) return fail(lineNumber, "a second star5");
            if (words.size() != 2 || !readWhole(words[1], kLastCount, stage.scoreOnStar5))
                return fail(lineNumber, "star5 takes a whole score");
            given.star5 = true;
        } else if (key == "note") {
            if (given.note) return fail(lineNumber, "a second note");
            if (words.size() < 2) return fail(lineNumber, "note takes a line of text");
            stage.note = textAfter(content, 1);
            given.note = true;
        } else if (key == "carton") {
            CxStageCarton carton{};
            // The class id has to be read before it is compared with the lower bound, which
            // readWhole does not check. Id 0 is kept out because it marks the end of a carton list
            // in the compiled tables.
            if (words.size() != 5 || !readWhole(words[1], kLastClassId, carton.classId) ||
                carton.classId < kFirstClassId || !readFloat(words[2], carton.x) || !readFloat(words[3], carton.y) ||
                !readFloat(words[4], carton.angle))
                return fail(lineNumber, "carton takes a class id from 1 to 8, x and y in metres and an angle in degrees");
            stage.cartons.push_back(carton);
        } else {
            return fail(lineNumber, "unknown word '" + key + "'");
        }
    }
    if (!haveSet) return fail(lineNumber, "no set line");
    if (read.stages.empty()) return fail(lineNumber, "no stage");
    // The last stage has no stage line after it to trigger the check.
    if (!closeStage()) return false;
    set = read;
    return true;
}

}  // namespace stagetext
