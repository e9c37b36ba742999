#pragma once
#include <string>

#include "desktop/HostOptions.h"

namespace desktop {

// Runs without a window: through the offscreen GL context, or the null renderer with --no-render.
// Writes the screenshot to `screenshot` (when not empty) after the last frame. Returns the exit code.
int runHeadless(const HostOptions& options, const std::string& screenshot);

}  // namespace desktop
