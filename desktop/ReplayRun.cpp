/*
 * Plays a recorded attempt back without a window and prints its outcome, with an optional picture
 * of one frame. The replay is read first because the host takes its frame size from it. The
 * picture options are checked before any GL context or host is made; a mistake in them gives exit
 * code 2, and a failure at run time gives 1.
 */
#include "desktop/ReplayRun.h"

#include <cstdio>
#include <string>

#include "desktop/HostSetup.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessHost.h"
#include "engine/gl/HeadlessGl.h"
#include "kit/CxReplay.h"
#include "kit/CxReplayPlayer.h"

namespace desktop {

int runReplay(const HostOptions& options) {
    CxReplay replay;
    std::string error;
    if (!CxReplay::readFile(options.replay, replay, error)) {
        std::fprintf(stderr, "zellrun: %s\n", error.c_str());
        return 1;
    }
    std::string content = options.contentDir.empty() ? defaultContentDir() : options.contentDir;
    // back() needs a non-empty string, which holds here: the option is used only when set, and
    // defaultContentDir returns either a non-empty variable or a path ending in "/content".
    if (content.back() != '/') content += '/';
    engine::FileUtils::getInstance()->setSearchPaths({content});
    const bool picture = !options.screenshot.empty();
    if (picture && options.frames <= 0) {
        std::fprintf(stderr, "zellrun: a replay's screenshot needs --frames N (the frame to show)\n");
        return 2;
    }
    // No attempt is longer than kMaxFrame, so a later frame could not be reached.
    if (picture && options.frames > CxReplay::kMaxFrame) {
        std::fprintf(stderr, "zellrun: a replay's screenshot takes --frames up to %d, the longest attempt\n",
                     CxReplay::kMaxFrame);
        return 2;
    }
    engine::gl::HeadlessGl gl;  // before the host, which deletes the backend
    engine::HeadlessHost host(engine::Size(float(replay.frameWidth), float(replay.frameHeight)));
    // A GL context is installed only for a picture; without one the replay runs on the null
    // renderer and needs no EGL.
    if (picture && !gl.install(host)) {
        std::fprintf(stderr, "zellrun: no offscreen GL context: %s\n", gl.getError().c_str());
        return 1;
    }
    CxReplayPlayer::Outcome outcome;
    // Passing -1 sets no frame to stop at, so the replay plays to its end.
    if (!CxReplayPlayer::play(replay, host, outcome, error, picture ? options.frames : -1)) {
        std::fprintf(stderr, "zellrun: %s: %s\n", options.replay.c_str(), error.c_str());
        return 1;
    }
    // Printed before the picture is written, so the outcome is still reported when the file cannot
    // be written and the exit code is 1.
    std::printf("%s\n", CxReplayPlayer::describe(outcome).c_str());
    if (picture) {
        if (!host.captureFrame(options.screenshot)) {
            std::fprintf(stderr, "zellrun: cannot write the screenshot %s\n", options.screenshot.c_str());
            return 1;
        }
        // The frame number comes from the outcome, not from the option.
        std::printf("[zellrun] screenshot of frame %d written to %s\n", outcome.frames, options.screenshot.c_str());
    }
    return 0;
}

}  // namespace desktop
