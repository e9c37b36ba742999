#pragma once
#include <string>

#include "content/pack/Manifest.h"

namespace contenttest {

// The generated pack of this build ($ZELLRUN_CONTENT_DIR), with a trailing '/'.
std::string packDir();

// The manifest the pack carries; fails the running test when it cannot be read.
content::Manifest packManifest();

}  // namespace contenttest
