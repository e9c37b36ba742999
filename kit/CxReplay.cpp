/*
 * Converts recorded replays between their text form and CxReplay. Reading goes line by line:
 * comments and blanks are dropped, the first six remaining lines must be the header in table
 * order, and each later one is an event checked against those before it and the header's frame
 * size. The first fault stops the reading with its line number, and the result reaches the caller
 * only when the whole text was accepted. Writing prints the same layout, with enough digits for
 * positions to survive the round trip.
 */
#include "kit/CxReplay.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/FileRead.h"
#include "engine/WholeNumber.h"

namespace {

const char* const kMagic = "zellrun-replay";
// The order must match CxReplay::EventKind: readEvent casts an index in this table to the enum,
// and kindName uses the enum as an index without a range check.
const char* const kKindNames[] = {"down", "move", "up", "cancel", "back"};

// The words of a line up to its comment.
std::vector<std::string> wordsOf(const std::string& line) {
    // Without a '#', find gives npos and substr keeps the whole line.
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

// A whole finite decimal number ("12", "-3.5", "0.125", "1.5e-05").
bool readNumber(const std::string& word, float& value) {
    // The character filter refuses forms strtof would otherwise take, such as "inf", "nan",
    // hexadecimal numbers and leading blanks.
    if (word.empty() || word.find_first_not_of("+-.0123456789eE") != std::string::npos) return false;
    errno = 0;
    char* end = nullptr;
    const float v = std::strtof(word.c_str(), &end);
    // An overflow such as "1e99" sets errno, which is why it is cleared before the call. The end
    // pointer catches leftovers: for "1-2" strtof stops after the 1.
    if (errno != 0 || end != word.c_str() + word.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

std::string at(int line, const std::string& reason) {
    return "line " + std::to_string(line) + ": " + reason;
}

// The header lines in their order, with the number of values each takes; the first carries the
// format version.
struct HeaderKey {
    const char* name;
    size_t values;
};
const HeaderKey kHeader[] = {{kMagic, 1}, {"stage", 1}, {"kind", 1}, {"seed", 1}, {"frame", 2}, {"events", 0}};
// Must equal the number of entries in kHeader, since parse() indexes the table with any count
// below it.
constexpr int kHeaderLines = 6;

// The values of header line `key`, whose first word is its name; false with the reason.
bool readHeader(int key, const std::vector<std::string>& w, CxReplay& r, std::string& reason) {
    const HeaderKey& k = kHeader[key];
    // The name counts as a word, so "frame 540 960" has three words for two values. Passing this
    // test is what allows w[1], and w[2] for the frame, to be read below.
    if (w.size() != k.values + 1) {
        reason = "'" + std::string(k.name) + "' takes " + std::to_string(k.values) + " value" + (k.values == 1 ? "" : "s");
        return false;
    }
    uint64_t a = 0, b = 0;
    switch (key) {
    case 0:
        if (!engine::parseWholeNumber(w[1], 0, 1000000, a) || a != unsigned(CxReplay::kFormatVersion)) {
            reason = "unsupported format version '" + w[1] + "' (this build reads " +
                     std::to_string(CxReplay::kFormatVersion) + ")";
            return false;
        }
        r.version = static_cast<int>(a);
        return true;
    case 1:
        if (!engine::parseWholeNumber(w[1], 0, 1000000, a)) {
            reason = "bad stage index '" + w[1] + "'";
            return false;
        }
        r.stage = static_cast<unsigned>(a);
        return true;
    case 2:
        if (!engine::parseWholeNumber(w[1], 0, 1000000, a)) {
            reason = "bad game kind '" + w[1] + "'";
            return false;
        }
        r.gameKind = static_cast<unsigned>(a);
        return true;
    case 3:
        if (!engine::parseWholeNumber(w[1], 0, 0xffffffffUL, a)) {
            reason = "bad seed '" + w[1] + "' (0 to 4294967295)";
            return false;
        }
        r.seed = static_cast<uint32_t>(a);
        return true;
    case 4:
        if (!engine::parseWholeNumber(w[1], 1, 16384, a) || !engine::parseWholeNumber(w[2], 1, 16384, b)) {
            reason = "bad frame size '" + w[1] + " " + w[2] + "' (1 to 16384 pixels)";
            return false;
        }
        r.frameWidth = static_cast<int>(a);
        r.frameHeight = static_cast<int>(b);
        return true;
    default:
        // "events" carries no value, and its word count has already been checked.
        return true;
    }
}

// One event line, appended to r.events; false with the reason.
bool readEvent(const std::vector<std::string>& w, CxReplay& r, std::string& reason) {
    if (w.size() != 4) {
        reason = "an event is 'FRAME KIND X Y', found " + std::to_string(w.size()) + " words";
        return false;
    }
    CxReplay::Event e;
    uint64_t frame = 0;
    if (!engine::parseWholeNumber(w[0], 0, CxReplay::kMaxFrame, frame)) {
        reason = "bad frame number '" + w[0] + "' (0 to " + std::to_string(CxReplay::kMaxFrame) + ", an hour of play)";
        return false;
    }
    e.frame = static_cast<int>(frame);
    // Equal frames pass. Events are appended only after this test, so the last one holds the
    // highest frame so far.
    if (!r.events.empty() && e.frame < r.events.back().frame) {
        reason = "frame " + w[0] + " comes after frame " + std::to_string(r.events.back().frame);
        return false;
    }
    int kind = 0;
    while (kind < 5 && w[1] != kKindNames[kind]) ++kind;
    if (kind == 5) {
        reason = "unknown event kind '" + w[1] + "' (down, move, up, cancel or back)";
        return false;
    }
    e.kind = static_cast<CxReplay::EventKind>(kind);
    if (!readNumber(w[2], e.x) || !readNumber(w[3], e.y)) {
        reason = "bad position '" + w[2] + " " + w[3] + "'";
        return false;
    }
    // A drag may leave the window, as a mouse does, but not by more than the window's own size.
    const float w0 = float(r.frameWidth), h0 = float(r.frameHeight);
    // For a 540 x 960 window x may run from -540 to 1080 and y from -960 to 1920. The size comes
    // from the header, which parse() has read in full before any event; readNumber has already
    // refused NaN, which would slip through these comparisons.
    if (e.x < -w0 || e.y < -h0 || e.x > 2 * w0 || e.y > 2 * h0) {
        reason = "position " + w[2] + " " + w[3] + " further than a window size outside the " +
                 std::to_string(r.frameWidth) + " x " + std::to_string(r.frameHeight) + " window";
        return false;
    }
    r.events.push_back(e);
    return true;
}

}  // namespace

const char* CxReplay::kindName(EventKind kind) {
    return kKindNames[kind];
}

bool CxReplay::parse(const std::string& text, CxReplay& replay, std::string& error) {
    // Everything is read into this local copy and assigned to the caller's replay only at the end,
    // which keeps a refused replay unchanged.
    CxReplay read;
    int headerLines = 0;
    int lineNumber = 0;
    std::istringstream in(text);
    std::string line;
    std::string reason;
    while (std::getline(in, line)) {
        // Blank and comment lines are counted too, so the number in an error is the line's place
        // in the text.
        ++lineNumber;
        const std::vector<std::string> w = wordsOf(line);
        if (w.empty()) continue;
        if (headerLines < kHeaderLines) {
            const std::string name = kHeader[headerLines].name;
            if (w[0] != name) {
                reason = headerLines == 0 ? "not a replay: expected '" + name + " " + std::to_string(kFormatVersion) + "'"
                                          : "expected '" + name + "', found '" + w[0] + "'";
                error = at(lineNumber, reason);
                return false;
            }
            // readHeader gets the index before the increment. After the sixth header line the
            // count reaches kHeaderLines and further lines go to readEvent.
            if (!readHeader(headerLines++, w, read, reason)) {
                error = at(lineNumber, reason);
                return false;
            }
        } else if (!readEvent(w, read, reason)) {
            error = at(lineNumber, reason);
            return false;
        }
    }
    if (headerLines < kHeaderLines) {
        error = at(lineNumber + 1, std::string("the file ends before the header's '") + kHeader[headerLines].name + "' line");
        return false;
    }
    replay = read;
    return true;
}

bool CxReplay::readFile(const std::string& path, CxReplay& replay, std::string& error) {
    std::vector<unsigned char> bytes;
    if (!engine::readRegularFile(path, kMaxFileBytes, bytes, error)) return false;
    if (!parse(std::string(bytes.begin(), bytes.end()), replay, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

std::string CxReplay::toText() const {
    std::string out;
    // With every number at its widest the six header lines take 113 characters, so they fit with
    // the terminator. A longer header needs a larger buffer, or snprintf would cut it.
    char line[128];
    std::snprintf(line, sizeof line, "%s %d\nstage %u\nkind %u\nseed %u\nframe %d %d\nevents\n", kMagic, version,
                  stage, gameKind, unsigned(seed), frameWidth, frameHeight);
    out += line;
    for (const Event& e : events) {
        // Nine significant digits give every float back exactly.
        std::snprintf(line, sizeof line, "%d %s %.9g %.9g\n", e.frame, kindName(e.kind), double(e.x), double(e.y));
        out += line;
    }
    return out;
}

bool CxReplay::writeFile(const std::string& path, std::string& error) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << toText();
    // Closing flushes the buffer, so a write that fails only then still shows in the stream's
    // state. A failed open ends in the same test.
    out.close();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}
