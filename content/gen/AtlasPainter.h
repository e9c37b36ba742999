#pragma once
#include <string>
#include <vector>

#include "content/gen/FrameCanvas.h"
#include "content/pack/Manifest.h"

namespace contentgen {

struct AtlasSummary {
    int frames = 0;
    int width = 0;
    int height = 0;
    std::vector<std::string> unknownFrames;  // drawn as labelled cards: no recipe has their name
};

// Writes one variant of an atlas ("game_ui_txt.plist" or "game_ui_txt-ja.plist") into outDir: its
// property list and its page, every frame drawn by its recipe at its listed size.
bool writeAtlas(const content::ManifestAtlas& atlas, const std::string& variant, WordFaces& faces,
                const std::string& outDir, AtlasSummary& summary, std::string& error);

}  // namespace contentgen
