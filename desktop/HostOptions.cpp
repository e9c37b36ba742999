/*
 * Holds the usage text and turns the command line into HostOptions. Arguments are read left to
 * right; a flag with a value takes the argument after it, and when a flag is repeated the later
 * value wins. Parsing stops at the first problem, leaving the fields set up to then as they are.
 * Numbers are checked here for form and range, while whether a stage exists is decided later by
 * openPendingStage.
 */
#include "desktop/HostOptions.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace desktop {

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

// Accepts a whole decimal number from 1 to 1000000000, a limit that fits an int. On failure the
// value is left untouched, so the default survives.
bool parsePositive(const char* text, int& value) {
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    // The end pointer catches text without digits, where it stays at the start, and trailing
    // characters: "12x" stops at the x.
    if (errno != 0 || end == text || *end != '\0' || v <= 0 || v > 1000000000) return false;
    value = static_cast<int>(v);
    return true;
}

bool parseSize(const char* text, int& width, int& height) {
    int w = 0;
    int h = 0;
    char tail = '\0';
    // The extra %c detects trailing text: "540x960" converts 2 items, while "540x960p" converts 3
    // and is refused. The sizes are copied out after all checks, so a bad one changes neither.
    if (std::sscanf(text, "%dx%d%c", &w, &h, &tail) != 2 || w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
    width = w;
    height = h;
    return true;
}

}  // namespace

bool parseHostOptions(int argc, const char* const* argv, HostOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // Null when the flag is the last argument. Flags with a value test for this before reading
        // it and then advance i, so the value is not parsed as a flag.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        // Returns false itself, so a branch can set the message and leave the parser in one
        // statement.
        const auto needs = [&](const char* what) {
            error = flag + " needs " + what;
            return false;
        };
        if (flag == "--help" || flag == "-h") {
            o.help = true;
        } else if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--no-render") {
            o.noRender = true;
            // Set together, so code that tests headless need not test noRender too.
            o.headless = true;
        } else if (flag == "--size") {
            if (!value || !parseSize(value, o.width, o.height)) return needs("a size WxH, such as 540x960");
            ++i;
        } else if (flag == "--frames") {
            if (!value || !parsePositive(value, o.frames)) return needs("a positive number of frames");
            ++i;
        } else if (flag == "--stage") {
            if (!value || !parsePositive(value, o.stage)) return needs("a stage number from 1");
            ++i;
        } else if (flag == "--lose-context-at-frame") {
            if (!value || !parsePositive(value, o.loseContextAtFrame)) return needs("a frame number from 1");
            ++i;
        } else if (flag == "--lang") {
            if (!value || (std::string(value) != "en" && std::string(value) != "ja")) return needs("en or ja");
            o.lang = value;
            ++i;
        } else if (flag == "--screenshot" || flag == "--data-dir" || flag == "--content" || flag == "--replay") {
            // An empty argument is refused too, because an empty string in these fields means the
            // option was not given.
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
