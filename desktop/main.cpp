// The host: the game in a window with GLES2 and sound, or a headless run through the offscreen context
// or the null renderer. It starts at the splash, or with --stage N goes on into that stage.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "desktop/HeadlessRun.h"
#include "desktop/HostOptions.h"
#include "desktop/HostSetup.h"
#include "desktop/ReplayRun.h"
#include "desktop/StagePlay.h"
#include "desktop/WindowRun.h"
#include "engine/Diagnostics.h"

namespace {

bool hasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
    desktop::HostOptions options;
    std::string error;
    if (!desktop::parseHostOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "zellrun: %s\n%s", error.c_str(), desktop::kHostUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(desktop::kHostUsage, stdout);
        return 0;
    }
    if (options.stage != 0 && !desktop::isStageNumber(options.stage, error)) {
        std::fprintf(stderr, "zellrun: %s\n", error.c_str());
        return 2;
    }
    engine::setDiagnosticHandler([](const std::string& m) { std::fprintf(stderr, "zellrun: %s\n", m.c_str()); });
    if (!options.replay.empty()) return desktop::runReplay(options);

    if (!options.headless && !hasDisplay()) {
        std::printf("[zellrun] no display ($DISPLAY and $WAYLAND_DISPLAY are unset): running headless\n");
        options.headless = true;
        if (options.screenshot.empty() && !options.noRender) options.screenshot = desktop::defaultScreenshotPath();
    }
    if (options.headless) return desktop::runHeadless(options, options.screenshot);
    return desktop::runWindow(options);
}
