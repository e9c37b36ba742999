/*
 * Converts a recorded run of input events between a CxReplay and a line-based text. parse cuts
 * each line into words, takes the six header lines in fixed order, then reads every further line
 * as an event, checked against the event before it and the frame size. It fills a local object and
 * copies it out only at the end, so a failed parse leaves the caller's replay as it was. readFile
 * and writeFile put file access around parse and toText; failures come back as false with a text
 * in error.
 */
#include "play/CxReplay.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

const char* const kMagic = "zellrun-replay";
// Indexed by EventKind: parse casts the index it finds here to the enum and kindName looks names
// up by it, so the order must follow the enumerators. A new kind also needs the bound of 5 in
// parse raised.
const char* const kKindNames[] = {"down", "move", "up", "cancel", "back"};

// The words of a line up to its comment.
std::vector<std::string> wordsOf(const std::string& line) {
    // Without a '#', find gives npos and substr keeps the whole line. Extraction by whitespace
    // also drops the '\r' of a CRLF line, which matters because readFile opens the file in binary
    // mode.
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

// A whole decimal word of digits only, within [0, most].
bool readCount(const std::string& word, unsigned long most, unsigned long& value) {
    // The digit test refuses signs and leading spaces, which strtoul would accept. Ten characters
    // are enough for the largest seed, 4294967295.
    if (word.empty() || word.size() > 10 || word.find_first_not_of("0123456789") != std::string::npos) return false;
    value = std::strtoul(word.c_str(), nullptr, 10);
    return value <= most;
}

// A whole finite decimal number ("12", "-3.5", "0.125").
bool readNumber(const std::string& word, float& value) {
    // Keeps out exponents, hexadecimal, "inf" and "nan", all of which strtod would take.
    if (word.empty() || word.find_first_not_of("+-.0123456789") != std::string::npos) return false;
    // strtod sets errno on a range error but does not clear it on success, so a stale value would
    // refuse a good number.
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    // The number must fill the whole word: for "1.2.3" strtod stops after "1.2", so the word is
    // refused.
    if (errno != 0 || end != word.c_str() + word.size() || !std::isfinite(v)) return false;
    value = static_cast<float>(v);
    return true;
}

std::string at(int line, const std::string& reason) {
    return "line " + std::to_string(line) + ": " + reason;
}

}  // namespace

const char* CxReplay::kindName(EventKind kind) {
    return kKindNames[kind];
}

bool CxReplay::parse(const std::string& text, CxReplay& replay, std::string& error) {
    // The header keys in their order; the magic line carries the version.
    const char* const keys[] = {kMagic, "stage", "kind", "seed", "frame", "events"};
    // While nextKey is below this, a line is a header line and nextKey says which; once it is
    // reached, lines are events. It must equal the length of keys.
    const int keyCount = 6;
    CxReplay read;
    read.events.clear();
    int nextKey = 0;
    int lineNumber = 0;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        ++lineNumber;
        const std::vector<std::string> w = wordsOf(line);
        // Blank and comment-only lines are skipped after being counted, so error messages still
        // give the line's place in the text.
        if (w.empty()) continue;
        if (nextKey < keyCount) {
            const std::string key = keys[nextKey];
            if (w[0] != key) {
                error = at(lineNumber, nextKey == 0 ? "not a replay: expected '" + key + " " +
                                                          std::to_string(kFormatVersion) + "'"
                                                    : "expected '" + key + "', found '" + w[0] + "'");
                return false;
            }
            // Index 4, "frame", takes a width and a height, and index 5, "events", takes nothing.
            // These indexes and the cases below must move together with keys.
            const size_t values = nextKey == 4 ? 2 : nextKey == 5 ? 0 : 1;
            if (w.size() != values + 1) {
                error = at(lineNumber, "'" + key + "' takes " + std::to_string(values) + " value" +
                                           (values == 1 ? "" : "s"));
                return false;
            }
            unsigned long a = 0, b = 0;
            switch (nextKey) {
            case 0:
                if (!readCount(w[1], 1000000, a) || a != unsigned(kFormatVersion)) {
                    error = at(lineNumber, "unsupported format version '" + w[1] + "' (this build reads " +
                                               std::to_string(kFormatVersion) + ")");
                    return false;
                }
                read.version = static_cast<int>(a);
                break;
            case 1:
                if (!readCount(w[1], 1000000, a)) {
                    error = at(lineNumber, "bad stage index '" + w[1] + "'");
                    return false;
                }
                read.stage = static_cast<unsigned>(a);
                break;
            case 2:
                if (!readCount(w[1], 1000000, a)) {
                    error = at(lineNumber, "bad game kind '" + w[1] + "'");
                    return false;
                }
                read.gameKind = static_cast<unsigned>(a);
                break;
            case 3:
                if (!readCount(w[1], 0xffffffffUL, a)) {
                    error = at(lineNumber, "bad seed '" + w[1] + "' (0 to 4294967295)");
                    return false;
                }
                read.seed = static_cast<uint32_t>(a);
                break;
            case 4:
                // readCount accepts 0, so an empty width or height needs its own test.
                if (!readCount(w[1], 16384, a) || !readCount(w[2], 16384, b) || a == 0 || b == 0) {
                    error = at(lineNumber, "bad frame size '" + w[1] + " " + w[2] + "' (1 to 16384 pixels)");
                    return false;
                }
                read.frameWidth = static_cast<int>(a);
                read.frameHeight = static_cast<int>(b);
                break;
            default:
                break;
            }
            ++nextKey;
            continue;
        }
        if (w.size() != 4) {
            error = at(lineNumber, "an event is 'FRAME KIND X Y', found " + std::to_string(w.size()) + " words");
            return false;
        }
        Event e;
        unsigned long frame = 0;
        // The limit is the largest 32-bit signed value, so the cast to int below keeps the number.
        if (!readCount(w[0], 0x7fffffffUL, frame)) {
            error = at(lineNumber, "bad frame number '" + w[0] + "'");
            return false;
        }
        e.frame = static_cast<int>(frame);
        // Equal frames are allowed, so several events can share a frame and keep their order:
        // after frame 12, another 12 passes and 11 fails.
        if (!read.events.empty() && e.frame < read.events.back().frame) {
            error = at(lineNumber, "frame " + w[0] + " comes after frame " + std::to_string(read.events.back().frame));
            return false;
        }
        int kind = 0;
        while (kind < 5 && w[1] != kKindNames[kind]) ++kind;
        if (kind == 5) {
            error = at(lineNumber, "unknown event kind '" + w[1] + "' (down, move, up, cancel or back)");
            return false;
        }
        e.kind = static_cast<EventKind>(kind);
        if (!readNumber(w[2], e.x) || !readNumber(w[3], e.y)) {
            error = at(lineNumber, "bad position '" + w[2] + " " + w[3] + "'");
            return false;
        }
        // Both edges count as inside: in a window 640 wide, x may be 640.
        if (e.x < 0 || e.y < 0 || e.x > float(read.frameWidth) || e.y > float(read.frameHeight)) {
            error = at(lineNumber, "position " + w[2] + " " + w[3] + " outside the " + std::to_string(read.frameWidth) +
                                       " x " + std::to_string(read.frameHeight) + " window");
            return false;
        }
        read.events.push_back(e);
    }
    if (nextKey < keyCount) {
        error = at(lineNumber + 1, std::string("the file ends before the header's '") + keys[nextKey] + "' line");
        return false;
    }
    replay = read;
    return true;
}

bool CxReplay::readFile(const std::string& path, CxReplay& replay, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!parse(text.str(), replay, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

// Writes the header in the order parse demands. Positions are rounded to three decimals, so
// 12.3456 becomes 12.346 and a round trip need not give back the exact float.
std::string CxReplay::toText() const {
    std::string out;
    char line[128];
    // With every 32-bit number at its longest the header takes 113 characters, so it fits the
    // buffer; a longer header needs a larger one.
    std::snprintf(line, sizeof line, "%s %d\nstage %u\nkind %u\nseed %u\nframe %d %d\nevents\n", kMagic, version,
                  stage, gameKind, unsigned(seed), frameWidth, frameHeight);
    out += line;
    for (const Event& e : events) {
        std::snprintf(line, sizeof line, "%d %s %.3f %.3f\n", e.frame, kindName(e.kind), double(e.x), double(e.y));
        out += line;
    }
    return out;
}

bool CxReplay::writeFile(const std::string& path, std::string& error) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << toText();
    // Closing flushes the buffered text, so the test below also catches a write that fails only at
    // that point.
    out.close();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}
