#pragma once
#include <string>

namespace desktop {

// The command line of the host.
struct HostOptions {
    int width = 540;  // window or offscreen frame, pixels
    int height = 960;
    bool headless = false;  // offscreen, no window
    bool noRender = false;  // the null renderer (implies headless)
    int frames = 0;         // 0: run until closed (headless: a default count)
    std::string screenshot;
    int stage = 0;  // 0: none
    std::string dataDir;
    std::string contentDir;
    std::string lang;  // "", "en" or "ja"
    std::string replay;
    int loseContextAtFrame = 0;  // 0: never
    bool help = false;
};

// False with the reason in `error` for unknown flags, missing or malformed values.
bool parseHostOptions(int argc, const char* const* argv, HostOptions& options, std::string& error);

extern const char* const kHostUsage;

}  // namespace desktop
