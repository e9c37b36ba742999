/*
 * Feeds raw bytes to the bitmap-font parser and returns the first broken promise as text, or an
 * empty string. A refusal passes as long as it carries a message. An accepted font is checked from
 * the outside in: line height, page names, then the glyphs of a sample of characters, and last a
 * layout of that whole sample using the font's own advances and kerning.
 */
#include <cmath>
#include <memory>
#include <string>

#include "engine/BitmapFont.h"
#include "engine/TextLayout.h"
#include "fuzz/inputs/FuzzInputs.h"

namespace fuzzinput {

namespace {

// A code without a glyph is no problem, since a font need not cover the sample.
std::string checkGlyph(const engine::BitmapFont& font, char32_t code) {
    const engine::BitmapGlyph* glyph = font.findGlyph(code);
    if (!glyph) return {};
    const std::string name = "glyph " + std::to_string(static_cast<unsigned long>(code));
    // Valid pages run from 0 to the page count less one: with two pages, 0 and 1 pass and 2 is
    // reported. The sign is tested before the cast to an unsigned type.
    if (glyph->page < 0 || static_cast<size_t>(glyph->page) >= font.getPageFiles().size()) {
        return name + " is on a page the font does not have";
    }
    if (glyph->rect.size.width < 0 || glyph->rect.size.height < 0) return name + " has a negative size";
    if (!std::isfinite(glyph->rect.origin.x) || !std::isfinite(glyph->rect.origin.y) ||
        !std::isfinite(glyph->xOffset) || !std::isfinite(glyph->yOffset) || !std::isfinite(glyph->xAdvance)) {
        return name + " has a number that is not finite";
    }
    return {};
}

}  // namespace

std::string checkBitmapFont(const uint8_t* data, size_t size) {
    // Built from pointer and size, so zero bytes in the input stay part of the text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::unique_ptr<engine::BitmapFont> font = engine::BitmapFont::parse(text, "fonts/", &error);
    if (!font) return error.empty() ? "a font was refused without saying why" : std::string();

    // Written as a negated comparison so that NaN is caught as well; infinity passes it and needs
    // the second test.
    if (!(font->getLineHeight() > 0) || !std::isfinite(font->getLineHeight())) {
        return "the line height is not a positive number";
    }
    if (font->getPageFiles().empty()) return "a font without pages was accepted";
    for (const std::string& file : font->getPageFiles()) {
        // The folder given to parse is part of each page path, so a bare "fonts/" means the name
        // itself was empty.
        if (file.empty() || file == "fonts/") return "a page without a file name was accepted";
    }

    // The first 256 code points, the kana and the first 256 characters of the description itself:
    // each glyph the font has for them, then all of them laid out as a label does.
    std::u32string sample;
    for (char32_t c = 0; c < 0x100; ++c) sample.push_back(c);
    for (char32_t c = 0x3040; c < 0x3100; ++c) sample.push_back(c);
    const std::u32string own = engine::decodeUtf8(text);
    // The substring is shorter when the text is, so the sample holds at most 256 + 192 + 256 = 704
    // characters.
    sample += own.substr(0, 256);
    for (char32_t c : sample) {
        const std::string problem = checkGlyph(*font, c);
        if (!problem.empty()) return problem;
    }
    engine::TextMetrics metrics;
    metrics.advance = [&font](char32_t c) {
        const engine::BitmapGlyph* glyph = font->findGlyph(c);
        // The sample includes characters the font lacks; they take no width.
        return glyph ? glyph->xAdvance : 0.0f;
    };
    metrics.kerning = [&font](char32_t a, char32_t b) { return font->getKerning(a, b); };
    for (float maxWidth : {0.0f, 100.0f}) {
        for (const engine::TextLine& line : engine::layoutText(sample, metrics, maxWidth)) {
            if (line.penX.size() != line.glyphs.size()) return "a laid-out line lacks a pen position per glyph";
        }
    }
    return {};
}

}  // namespace fuzzinput
