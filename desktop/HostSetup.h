#pragma once
#include <string>

#include "desktop/HostOptions.h"

class CxPlatformBridgeAbstruct;

namespace engine {
class HeadlessHost;
}

namespace desktop {

// <folder of the executable>/../content (where the build writes the pack), or $ZELLRUN_CONTENT_DIR.
std::string defaultContentDir();
// <folder of the executable>/zellrun-screenshot.png.
std::string defaultScreenshotPath();

// What every run does once its host exists: the content pack as search path, the language and the
// save directory; then the game starts as on the phone: the entry hook (without a JNI environment),
// `bridge` (may be null) as the platform bridge, then the application's launch, which shows the
// splash. False (reported on stderr) when the pack has no splash, the save directory cannot be made
// or the launch fails.
bool startGame(const HostOptions& options, engine::HeadlessHost& host, CxPlatformBridgeAbstruct* bridge);

}  // namespace desktop
