#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A recorded attempt at one stage: what is needed to start it again exactly as it was started, and
// the input events with the frame in which each reached the game. Stored as a small text file:
//
//   # comments start with '#' and run to the end of the line; blank lines are ignored
//   zellrun-replay 1          format version, always the first line that is not a comment
//   stage 4                   stage index (0 to 146, play order)
//   kind 1                    game kind: 1 tour, 2 Dura
//   seed 12345                seeds srand48 and the engine's generator, once, before the stage starts
//   frame 540 960             window size in pixels (the design resolution is fitted to it)
//   events                    the header ends here; every line after it is one event:
//   30 down 270 480           frame kind x y: frame number (0 = the first frame of the game scene,
//   31 move 271.5 470         ascending; several events may share a frame, they are delivered in file
//   40 up 280 300             order), kind down|move|up|cancel|back, position in window pixels
//   200 back 0 0              (origin top-left, y down; back ignores its position, write 0 0)
//
// The header lines come in this order, each exactly once. Numbers are decimal; frames and the
// header values are non-negative integers (the seed below 2^32, frames up to kMaxFrame), positions
// finite decimal numbers (an exponent allowed: 1.5e-05). A drag may leave the window as a mouse
// does, by at most the window's own width or height (x from -W to 2W, y from -H to 2H).
// One finger only (touch id 0).
struct CxReplay {
    enum EventKind { kDown, kMove, kUp, kCancel, kBack };
    struct Event {
        int frame = 0;
        EventKind kind = kDown;
        float x = 0;
        float y = 0;
    };
    static constexpr int kFormatVersion = 1;
    // No attempt at a stage lasts longer than an hour (60 frames a second); a later event is refused.
    static constexpr int kMaxFrame = 60 * 60 * 60;
    // A replay file is read only up to this length; the longest replay of a stage is about 16 KB.
    static constexpr size_t kMaxFileBytes = size_t(1) << 20;

    int version = kFormatVersion;
    unsigned stage = 0;
    unsigned gameKind = 1;
    uint32_t seed = 1;
    int frameWidth = 540;
    int frameHeight = 960;
    std::vector<Event> events;

    // Strict reading: false with "line N: reason" in `error` on the first fault; `replay` is then
    // left unchanged.
    static bool parse(const std::string& text, CxReplay& replay, std::string& error);
    // parse() of a whole file, "FILE: line N: reason"; a file that is missing, no regular file or
    // longer than kMaxFileBytes is refused unread, with engine::readRegularFile's reason.
    static bool readFile(const std::string& path, CxReplay& replay, std::string& error);

    // The text form, which parse() reads back to an equal replay (positions exactly).
    std::string toText() const;
    bool writeFile(const std::string& path, std::string& error) const;

    static const char* kindName(EventKind kind);
};
