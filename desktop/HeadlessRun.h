#pragma once
#include <string>

#include "desktop/HostOptions.h"

namespace engine {
class HeadlessHost;
}

namespace desktop {

class DesktopBridge;

// Runs without a window: through the offscreen GL context, or the null renderer with --no-render.
// Writes the screenshot to `screenshot` (when not empty) after the last frame. Returns the exit code.
int runHeadless(const HostOptions& options, const std::string& screenshot);

// The frames of a headless run on a started game: --frames N of them (a default count when 0), going
// on into --stage N and dropping the context at --lose-context-at-frame; they stop early at the frame
// in which the game asks to quit. The number of the last frame run, or -1 when the stage could not
// be opened (reported on stderr).
int runHeadlessFrames(const HostOptions& options, engine::HeadlessHost& host, const DesktopBridge& bridge);

}  // namespace desktop
