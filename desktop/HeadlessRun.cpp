/*
 * Runs the game without a window for a limited number of frames, then optionally writes the last
 * frame as a picture. The run sets up the bridge, the GL backend and the host in that order,
 * starts the game, steps it frame by frame and finally sends the background notice. The exit code
 * is 2 for options that contradict each other, 1 for a failure and 0 otherwise.
 */
#include "desktop/HeadlessRun.h"

#include <cstdio>

#include "desktop/DesktopBridge.h"
#include "desktop/HostSetup.h"
#include "desktop/StagePlay.h"
#include "engine/HeadlessHost.h"
#include "engine/gl/HeadlessGl.h"

namespace desktop {

namespace {

constexpr int kDefaultFrames = 120;

}  // namespace

int runHeadlessFrames(const HostOptions& options, engine::HeadlessHost& host, const DesktopBridge& bridge) {
    const int frames = options.frames > 0 ? options.frames : kDefaultFrames;
    int pendingStage = options.stage;
    std::string error;
    int frame = 0;
    // The quit request is tested before each frame, so a game that asks to quit during frame 40 of
    // 120 ends the loop with 40 as the result.
    while (frame < frames && !bridge.isFinishRequested()) {
        // Frames count from 1, which is why a loseContextAtFrame of 0 never matches.
        ++frame;
        // The context goes before the step, so the frame with this number is already run on the
        // rebuilt one.
        if (frame == options.loseContextAtFrame) {
            host.loseContext();
            std::printf("[zellrun] frame %d: context lost and rebuilt\n", frame);
        }
        host.step(1);
        // Called after every step because the stage has to wait for the splash and the title.
        // Until then the call succeeds and leaves pendingStage set; once it has acted,
        // pendingStage is 0 and later calls do nothing.
        if (!openPendingStage(pendingStage, error)) {
            std::fprintf(stderr, "zellrun: %s\n", error.c_str());
            return -1;
        }
    }
    return frame;
}

int runHeadless(const HostOptions& options, const std::string& screenshot) {
    if (options.noRender && !screenshot.empty()) {
        std::fprintf(stderr, "zellrun: --no-render draws no pixels: no screenshot can be taken\n");
        return 2;
    }
    DesktopBridge bridge(stdout, DesktopBridge::Clipboard());  // no window, no clipboard; outlives the game
    engine::gl::HeadlessGl gl;  // before the host, which deletes the backend
    engine::HeadlessHost host(engine::Size(static_cast<float>(options.width), static_cast<float>(options.height)));
    if (!options.noRender && !gl.install(host)) {
        std::fprintf(stderr, "zellrun: no offscreen GL context: %s (--no-render runs without one)\n",
                     gl.getError().c_str());
        return 1;
    }
    if (!startGame(options, host, &bridge)) return 1;

    const int last = runHeadlessFrames(options, host, bridge);
    if (last < 0) return 1;
    if (bridge.isFinishRequested()) std::printf("[zellrun] frame %d: the game quit\n", last);
    // The picture is taken before the background notice below, while the last frame is still the
    // current one.
    if (!screenshot.empty()) {
        if (!host.captureFrame(screenshot)) {
            std::fprintf(stderr, "zellrun: cannot write the screenshot %s\n", screenshot.c_str());
            return 1;
        }
        std::printf("[zellrun] screenshot of frame %d written to %s\n", last, screenshot.c_str());
    }
    // The run ends as a phone leaves the game: through the background notice, which saves.
    host.enterBackground();
    return 0;
}

}  // namespace desktop
