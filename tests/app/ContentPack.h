#pragma once
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"

namespace apptest {

// Points the file search at the generated content pack and loads the atlases; false when the pack
// or one of the atlases is missing.
inline bool useContentPack(std::initializer_list<const char*> atlases) {
    const char* dir = std::getenv("ZELLRUN_CONTENT_DIR");
    if (!dir) return false;
    engine::FileUtils::getInstance()->setSearchPaths({std::string(dir) + "/"});
    bool loaded = true;
    for (const char* atlas : atlases) loaded = engine::SpriteFrameCache::getInstance()->addAtlas(atlas) && loaded;
    return loaded;
}

}  // namespace apptest
