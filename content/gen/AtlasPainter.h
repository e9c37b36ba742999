#pragma once
#include <string>

#include "content/gen/Typeface.h"
#include "content/pack/Manifest.h"

namespace contentgen {

struct AtlasSummary {
    int frames = 0;
    int width = 0;
    int height = 0;
};

// Writes one variant of an atlas ("game_ui_txt.plist" or "game_ui_txt-ja.plist") into outDir: its
// property list and its page. Every frame is for now a labelled rectangle of its true size.
bool writeAtlas(const content::ManifestAtlas& atlas, const std::string& variant, Typeface& labelFace,
                const std::string& outDir, AtlasSummary& summary, std::string& error);

}  // namespace contentgen
