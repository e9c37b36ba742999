#pragma once

#include "desktop/HostOptions.h"

namespace desktop {

// --replay FILE: plays the replay back headless (the null renderer, the frame size from the file,
// --content or the default pack) and prints its outcome on stdout. 0 when it ran, 1 when the file is
// damaged (its line is named on stderr) or the replay cannot be played. With --screenshot FILE and
// --frames N it draws offscreen and stops after frame N to write that frame's picture.
int runReplay(const HostOptions& options);

}  // namespace desktop
