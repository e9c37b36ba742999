#pragma once
#include <string>

#include "content/pack/AtlasPlist.h"
#include "content/pack/Manifest.h"
#include "engine/Image.h"

namespace contenttest {

// The generated pack of this build ($ZELLRUN_CONTENT_DIR), with a trailing '/'.
std::string packDir();

// The manifest the pack carries; fails the running test when it cannot be read.
content::Manifest packManifest();

// An atlas of the pack (its property list) and its decoded page (RGBA rows); false with the reason
// added to the running test when either cannot be read.
bool readAtlasPage(const std::string& atlasName, content::AtlasPlist& atlas, engine::Image& page);

// The alpha of a pixel of the page.
int alphaAt(const engine::Image& page, int x, int y);

}  // namespace contenttest
