/*
 * Gathers the code points a text font needs into an ordered set, which removes duplicates and
 * sorts them.
 */
#include "content/gen/TextGlyphs.h"

#include "content/pack/Utf8.h"

#include <set>

namespace contentgen {

std::u32string textGlyphSet(const std::vector<content::StringTable>& tables) {
    std::set<char32_t> codes;
    for (char32_t c = 0x20; c < 0x7f; ++c) codes.insert(c);
    for (const content::StringTable& table : tables) {
        for (const auto& entry : table) {
            for (char32_t c : content::decodeUtf8(entry.second)) {
                // Drops line breaks and other codes below 0x20, and 0x7f.
                if (c >= 0x20 && c != 0x7f) codes.insert(c);
            }
        }
    }
    return std::u32string(codes.begin(), codes.end());
}

}  // namespace contentgen
