/*
 * Turns the command line into a HostOptions, one flag at a time from left to right. Numbers go
 * through range-checked helpers that write their target only on success, and the first mistake
 * ends the parse with a message naming the flag. Since counts start at 1 and empty values are
 * refused, a 0 or an empty string in the result means that the option was not given. A flag given
 * twice keeps its later value.
 */
#include "desktop/HostOptions.h"

#include <cstdint>

#include "engine/WholeNumber.h"

namespace desktop {

// Kept by hand beside the parser: a flag added to or changed in parseHostOptions needs its line
// here too.
const char* const kHostUsage =
    "usage: zellrun [options]\n"
    "  --size WxH               window size in pixels (default 540x960)\n"
    "  --headless               no window: draw offscreen (EGL, Mesa's software rasteriser without a GPU)\n"
    "  --no-render              headless with the null renderer (no pixels, no screenshot)\n"
    "  --frames N               run N frames, then quit\n"
    "  --screenshot FILE.png    write the frame after --frames N (default 1) as a PNG, then quit\n"
    "  --stage N                after the splash, play stage N (1 to 147, in play order) in a tour;\n"
    "                           a stage the save has not unlocked yet is unlocked in it\n"
    "  --data-dir DIR           where the save data goes\n"
    "  --content DIR            the content pack (default: the one the build wrote)\n"
    "  --lang en|ja             the language\n"
    "  --replay FILE            play a recorded replay headless and print its outcome; with\n"
    "                           --frames N --screenshot FILE.png, a picture of its frame N\n"
    "  --lose-context-at-frame N  simulate a lost GL context at frame N\n";

namespace {

// The largest frame count or stage number the command line takes; the stage is checked against
// the catalogue later.
constexpr uint64_t kMaxCount = 1000000000;
// The largest window side, pixels.
constexpr uint64_t kMaxSide = 16384;

// The upper limit of 1000000000 fits a 32-bit int, so the cast below loses nothing.
bool parseCount(const char* text, int& value) {
    uint64_t v = 0;
    if (!engine::parseWholeNumber(text, 1, kMaxCount, v)) return false;
    value = static_cast<int>(v);
    return true;
}

// Splits at the first x: "540x960" gives "540" and "960", each of which must lie between 1 and
// 16384. Both sides are checked before either is stored, so a bad height leaves the width
// unchanged too.
bool parseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    uint64_t w = 0;
    uint64_t h = 0;
    if (x == std::string::npos || !engine::parseWholeNumber(text.substr(0, x), 1, kMaxSide, w) ||
        !engine::parseWholeNumber(text.substr(x + 1), 1, kMaxSide, h))
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

// Options read before a mistake stay set in `o`, so the caller should use it only when the result
// is true.
bool parseHostOptions(int argc, const char* const* argv, HostOptions& o, std::string& error) {
    // argv[0] is the program's name, so the options start at 1.
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // Null when the flag is the last argument; each flag that takes a value tests this before
        // reading it.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        // Returns false so that a branch can set the error and leave the parse in one statement.
        const auto needs = [&](const char* what) {
            error = flag + " needs " + what;
            return false;
        };
        if (flag == "--help" || flag == "-h") {
            // Parsing goes on after the help flag, so a mistake later on the line still makes the
            // result false.
            o.help = true;
        } else if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--no-render") {
            o.noRender = true;
            // Set here so that code which looks only at `headless` also opens no window.
            o.headless = true;
        } else if (flag == "--size") {
            if (!value || !parseSize(value, o.width, o.height)) return needs("a size WxH, such as 540x960");
            // Steps over the value, which would otherwise be read as the next flag.
            ++i;
        } else if (flag == "--frames" || flag == "--stage" || flag == "--lose-context-at-frame") {
            // The three flags share one range and one message and differ only in the field they
            // fill. Whether the stage exists is not known here; isStageNumber decides that when
            // the stage is opened.
            int& target = flag == "--frames" ? o.frames : flag == "--stage" ? o.stage : o.loseContextAtFrame;
            if (!value) return needs("a whole number");
            if (!parseCount(value, target)) {
                error = engine::wholeNumberMistake(flag, value, 1, kMaxCount);
                return false;
            }
            ++i;
        } else if (flag == "--lang") {
            // The null test comes first because building a std::string from a null pointer is
            // undefined.
            if (!value || (std::string(value) != "en" && std::string(value) != "ja")) return needs("en or ja");
            o.lang = value;
            ++i;
        } else if (flag == "--screenshot" || flag == "--data-dir" || flag == "--content" || flag == "--replay") {
            // Only a missing or empty value is refused here; whether the path exists or can be
            // written shows when it is used.
            if (!value || !*value) return needs(flag == "--screenshot" ? "a file name" : "a path");
            std::string& target = flag == "--screenshot" ? o.screenshot
                                  : flag == "--data-dir" ? o.dataDir
                                  : flag == "--content"  ? o.contentDir
                                                         : o.replay;
            target = value;
            ++i;
        } else {
            error = "unknown option " + flag;
            return false;
        }
    }
    return true;
}

}  // namespace desktop
