#pragma once
#include <string>
#include <vector>

#include "content/gen/Typeface.h"
#include "content/pack/Manifest.h"

namespace contentgen {

struct FontSummary {
    int glyphs = 0;
    int width = 0;
    int height = 0;
    int skippedWithoutFallback = 0;  // characters left out because no fallback face was given
    std::vector<char32_t> inNoFace;  // characters that neither face holds
};

// Rasterises a bitmap font and writes NAME.fnt and its page NAME.png into outDir. Glyphs come from
// `latin` where it has them, else from `fallback` (may be null). `textGlyphs` is the character set of
// fonts whose glyph set is "text".
bool writeBitmapFont(const content::ManifestFont& font, Typeface& latin, Typeface* fallback,
                     const std::u32string& textGlyphs, const std::string& outDir, FontSummary& summary,
                     std::string& error);

}  // namespace contentgen
