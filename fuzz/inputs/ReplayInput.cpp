/*
 * Feeds arbitrary bytes to the replay parser and returns an empty string when it behaves, or else
 * a sentence naming the first broken promise. The target replay is preloaded with impossible
 * values, so a refusal that writes to it shows up. An accepted replay is checked against the
 * format's limits, then written as text and parsed again, and both copies must be equal.
 */
#include <string>

#include "fuzz/inputs/FuzzInputs.h"
#include "kit/CxReplay.h"

namespace fuzzinput {

namespace {

// The event counts are compared first, so the loop can index both lists by the same i. Positions
// must match exactly, without a tolerance.
bool same(const CxReplay& a, const CxReplay& b) {
    if (a.version != b.version || a.stage != b.stage || a.gameKind != b.gameKind || a.seed != b.seed ||
        a.frameWidth != b.frameWidth || a.frameHeight != b.frameHeight || a.events.size() != b.events.size()) {
        return false;
    }
    for (size_t i = 0; i < a.events.size(); ++i) {
        const CxReplay::Event& e = a.events[i];
        const CxReplay::Event& f = b.events[i];
        if (e.frame != f.frame || e.kind != f.kind || e.x != f.x || e.y != f.y) return false;
    }
    return true;
}

// A replay no input can produce, to see whether a refused read left it alone.
CxReplay untouched() {
    CxReplay r;
    r.version = -7;
    r.stage = 9999;
    r.seed = 77;
    // One event is present so that a refused read that merely cleared the list would be noticed
    // too.
    r.events.push_back(CxReplay::Event{-3, CxReplay::kBack, -1, -1});
    return r;
}

}  // namespace

std::string checkReplay(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CxReplay replay = untouched();
    std::string error;
    if (!CxReplay::parse(text, replay, error)) {
        if (error.compare(0, 5, "line ") != 0) return "a refusal does not name its line: " + error;
        if (!same(replay, untouched())) return "a refused replay changed the replay it was read into";
        return {};
    }
    if (!error.empty()) return "an accepted replay came with an error";
    if (replay.version != CxReplay::kFormatVersion) return "a replay of another format version was accepted";
    if (replay.frameWidth < 1 || replay.frameWidth > 16384 || replay.frameHeight < 1 || replay.frameHeight > 16384) {
        return "an accepted replay has a window of no size or beyond 16384 pixels";
    }
    const float w = float(replay.frameWidth), h = float(replay.frameHeight);
    for (size_t i = 0; i < replay.events.size(); ++i) {
        const CxReplay::Event& e = replay.events[i];
        if (i > 0 && e.frame < replay.events[i - 1].frame) return "accepted events go back in time";
        if (e.frame < 0) return "an accepted event has a negative frame";
        // Written as a negated "inside" test so that a NaN position, for which every comparison is
        // false, is reported as well.
        if (!(e.x >= -w && e.x <= 2 * w && e.y >= -h && e.y <= 2 * h)) {
            return "an accepted event lies far outside the window";
        }
    }
    CxReplay again;
    std::string againError;
    if (!CxReplay::parse(replay.toText(), again, againError)) return "a replay's own text is refused: " + againError;
    if (!same(replay, again)) return "a replay reads back different from its own text";
    return {};
}

}  // namespace fuzzinput
