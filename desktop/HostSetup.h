#pragma once
#include <string>

#include "desktop/HostOptions.h"

namespace engine {
class HeadlessHost;
}

namespace desktop {

class ContentGallery;

// <folder of the executable>/../content (where the build writes the pack), or $ZELLRUN_CONTENT_DIR.
std::string defaultContentDir();
// <folder of the executable>/zellrun-screenshot.png.
std::string defaultScreenshotPath();

// What every run does once its host exists: the design resolution, the content pack as search path,
// the language, the save directory, and the first scene: the content gallery, or stage N's play field
// with --stage N. False (reported on stderr) when the pack has nothing to show, the stage cannot be
// built or the save directory cannot be made.
bool startContent(const HostOptions& options, engine::HeadlessHost& host, ContentGallery& gallery);

}  // namespace desktop
