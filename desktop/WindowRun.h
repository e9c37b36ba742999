#pragma once
#include "desktop/HostOptions.h"

namespace desktop {

// Runs the game in an SDL window with a GLES2 context and SDL2_mixer sound until the window closes or
// --frames N have run. Returns the exit code.
int runWindow(const HostOptions& options);

}  // namespace desktop
