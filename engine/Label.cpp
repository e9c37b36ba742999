/*
 * Turns a string into textured quads and hands them to the renderer, one command per page that has
 * quads and layer that is drawn. Setters that change the layout store their value and call
 * updateContent, which runs layoutBitmapText or renderSystemText according to m_mode. Both fill
 * m_pages, m_textBounds, m_lineCount and the content size. Colour and shadow stay out of the
 * layout: draw works them out on each call, and queue keeps a coloured copy of the quads per page
 * and layer. Pages hold a reference to their texture, so they are emptied through releasePages.
 */
#include "engine/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/BitmapFont.h"
#include "engine/Diagnostics.h"
#include "engine/Director.h"
#include "engine/QuadGeometry.h"
#include "engine/RenderCommands.h"
#include "engine/Renderer.h"
#include "engine/SystemFont.h"
#include "engine/TextLayout.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {

// Grows `bounds` by a glyph's or a line's rectangle (or starts it with the first).
void addBounds(Rect& bounds, bool first, const Rect& line) {
    if (first) {
        bounds = line;
        return;
    }
    // A Rect is an origin and a size, so the union is taken on the edges and converted back: spans
    // 0 to 10 and 5 to 20 give left 0 and width 20.
    const float left = std::min(bounds.getMinX(), line.getMinX());
    const float bottom = std::min(bounds.getMinY(), line.getMinY());
    const float right = std::max(bounds.getMaxX(), line.getMaxX());
    const float top = std::max(bounds.getMaxY(), line.getMaxY());
    bounds = Rect(left, bottom, right - left, top - bottom);
}

float alignedX(TextHAlignment alignment, float boxWidth, float lineWidth) {
    switch (alignment) {
        case TextHAlignment::Center:
            return (boxWidth - lineWidth) * 0.5f;
        case TextHAlignment::Right:
            return boxWidth - lineWidth;
        case TextHAlignment::Left:
            break;
    }
    return 0;
}

// Multiplies two channels as fractions of 255. Adding 127 rounds to the nearest value: 255 and 128
// give (32640 + 127) / 255 = 128, so white leaves the other factor unchanged.
uint8_t multiply(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

float widestLine(const std::vector<TextLine>& lines) {
    float width = 0;
    for (const TextLine& line : lines) width = std::max(width, line.width);
    return width;
}

}  // namespace

Label* Label::create() {
    auto* label = new Label();
    if (!label->init()) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

Label* Label::createWithBitmapFont(const std::string& file, const std::string& text, TextHAlignment hAlign,
                                   float maxLineWidth, const Vec2& imageOffset) {
    auto* label = new Label();
    if (!label->init()) {
        delete label;
        return nullptr;
    }
    // The fields are written directly, not through the setters, so that the text is laid out once,
    // when setBitmapFontFile calls updateContent.
    label->m_text = text;
    label->m_hAlign = hAlign;
    label->m_maxLineWidth = maxLineWidth;
    if (!label->setBitmapFontFile(file, imageOffset)) {
        // The label has not been autoreleased yet, so deleting it directly is its one release.
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float size,
                                   const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    auto* label = new Label();
    if (!label->initWithSystemFont(text, fontName, size, dimensions, hAlign, vAlign)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

Label::Label() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

Label::~Label() {
    releasePages();
}

// The mode and all inputs must be in place before updateContent, which chooses its path by the
// mode and reads the rest. Without a font the mode stays None.
bool Label::initWithSystemFont(const std::string& text, const std::string& fontName, float size,
                               const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    if (!init()) return false;
    m_systemFont = SystemFont::find(fontName);
    if (!m_systemFont) return false;
    m_mode = Mode::System;
    m_text = text;
    m_fontSize = size;
    m_dimensions = dimensions;
    m_hAlign = hAlign;
    m_vAlign = vAlign;
    updateContent();
    return true;
}

// Works in two passes: every page texture is loaded into a local list first, and the old pages are
// dropped once all have succeeded. An early return therefore leaves the previous font, pages and
// mode in place.
bool Label::setBitmapFontFile(const std::string& file, const Vec2& imageOffset) {
    const BitmapFont* font = BitmapFont::load(file);
    if (!font) return false;
    TextureCache* cache = Director::getInstance()->getTextureCache();
    std::vector<Texture2D*> textures;
    for (const std::string& pageFile : font->getPageFiles()) {
        if (!cache) {
            reportProblemOnce("bitmap font '" + file + "': no texture cache for its page '" + pageFile + "'");
            return false;
        }
        // A page that cannot be loaded has been reported by the texture's loader.
        Texture2D* texture = cache->addImage(pageFile);
        if (!texture) return false;
        textures.push_back(texture);
    }
    releasePages();
    // Pages are added in the order of the font's page list, because layoutBitmapText uses a
    // glyph's page number as an index into m_pages.
    for (Texture2D* texture : textures) {
        texture->retain();
        Page page;
        page.texture = texture;
        m_pages.push_back(page);
    }
    m_mode = Mode::Bitmap;
    m_bitmapFont = font;
    m_imageOffset = imageOffset;
    m_systemFont = nullptr;
    updateContent();
    return true;
}

void Label::releasePages() {
    for (Page& page : m_pages) safeRelease(page.texture);
    m_pages.clear();
}

void Label::setString(const std::string& text) {
    // Unchanged text skips the whole layout, which for a system font also means rasterising and
    // creating a new texture.
    if (text == m_text) return;
    m_text = text;
    updateContent();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    if (alignment == m_hAlign) return;
    m_hAlign = alignment;
    updateContent();
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    if (alignment == m_vAlign) return;
    m_vAlign = alignment;
    updateContent();
}

void Label::setMaxLineWidth(float width) {
    if (width == m_maxLineWidth) return;
    m_maxLineWidth = width;
    updateContent();
}

void Label::setAdditionalKerning(float kerning) {
    if (kerning == m_additionalKerning) return;
    m_additionalKerning = kerning;
    updateContent();
}

// Needs no new layout: the shadow reuses the text's quads, and queue notices a different colour or
// offset at the next draw.
void Label::enableShadow(const Color4B& color, const Size& offset, int blur) {
    m_shadowEnabled = true;
    m_shadowColor = color;
    m_shadowOffset = offset;
    m_shadowBlur = blur;
}

// Without a font neither branch runs; the stored text and settings wait until a font is set.
void Label::updateContent() {
    if (m_mode == Mode::Bitmap) layoutBitmapText();
    if (m_mode == Mode::System) renderSystemText();
}

void Label::layoutBitmapText() {
    const BitmapFont& font = *m_bitmapFont;
    TextMetrics metrics;
    metrics.advance = [&font](char32_t c) {
        const BitmapGlyph* glyph = font.findGlyph(c);
        return glyph ? glyph->xAdvance : 0.0f;
    };
    metrics.kerning = [&font](char32_t a, char32_t b) { return font.getKerning(a, b); };
    metrics.additionalKerning = m_additionalKerning;

    // Characters the font lacks take no room (spaces and line breaks always count).
    std::u32string text;
    // From here on glyph indices refer to this filtered string, not to m_text, so the loop below
    // must look characters up in `text`.
    for (char32_t c : decodeUtf8(m_text)) {
        if (c == U'\n' || c == U' ' || font.findGlyph(c)) text.push_back(c);
    }
    const std::vector<TextLine> lines = layoutText(text, metrics, m_maxLineWidth);
    m_lineCount = lines.size();
    // With a maximum width set, that width is the alignment box even if all lines are shorter:
    // maximum 200 and a right-aligned line of 150 start at x = 50.
    const float width = m_maxLineWidth > 0 ? m_maxLineWidth : widestLine(lines);
    const float height = static_cast<float>(lines.size()) * font.getLineHeight();
    setContentSize(lines.empty() ? Size::ZERO : Size(width, height));

    // The textures stay, since the font is the same. The tinted copies must be marked invalid
    // because queue otherwise compares just colour and offset and would go on drawing the old
    // glyphs.
    for (Page& page : m_pages) {
        page.quads.clear();
        page.text.valid = false;
        page.shadow.valid = false;
    }
    m_textBounds = Rect();
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        // y grows upwards, so the first line hangs from the full height: three lines of 20 have
        // their tops at 60, 40 and 20.
        const float top = height - static_cast<float>(i) * font.getLineHeight();
        const float left = alignedX(m_hAlign, width, line.width);
        for (size_t k = 0; k < line.glyphs.size(); ++k) {
            const BitmapGlyph* glyph = font.findGlyph(text[line.glyphs[k]]);
            // Glyphs without a picture get no quad, but their advance is already part of the pen
            // positions.
            if (!glyph || glyph->rect.size.width <= 0 || glyph->rect.size.height <= 0) continue;
            Page& page = m_pages[static_cast<size_t>(glyph->page)];
            const Rect picture(glyph->rect.origin + m_imageOffset, glyph->rect.size);
            const float x = left + line.penX[k] + glyph->xOffset;
            // The glyph's offset counts down from the line's top while a quad is placed by its
            // bottom edge: top 60, offset 4 and height 12 give y = 44.
            const float y = top - glyph->yOffset - glyph->rect.size.height;
            V3F_C4B_T2F_Quad quad;
            const Rect placed(x, y, glyph->rect.size.width, glyph->rect.size.height);
            // An empty width marks the first glyph. Placed glyphs have a positive width, and the
            // loop indices would not do because glyphs can be skipped.
            addBounds(m_textBounds, m_textBounds.size.width <= 0, placed);
            setQuadPositions(quad, placed);
            setQuadTexCoords(quad, *page.texture, picture, false);
            page.quads.push_back(quad);
        }
    }
}

float Label::getTextSize() const {
    if (m_mode == Mode::System) return m_fontSize;
    if (m_mode != Mode::Bitmap || !m_bitmapFont) return 0;
    // A font file may give its size negative (matching character heights instead of cells).
    const float size = std::fabs(m_bitmapFont->getFontSize());
    // A font that states size 0 is measured by its line height instead.
    return size > 0 ? size : m_bitmapFont->getLineHeight();
}

// Lays out the lines, settles the box, then draws all glyphs into one buffer of coverage bytes
// that becomes the texture of a single page. It runs again in full for every layout change.
void Label::renderSystemText() {
    const SystemFont& font = *m_systemFont;
    const float size = m_fontSize;
    TextMetrics metrics;
    metrics.advance = [&font, size](char32_t c) { return font.advance(c, size); };
    metrics.additionalKerning = m_additionalKerning;

    const std::u32string text = decodeUtf8(m_text);
    // The box width wins over the maximum line width: with 100 and 50 set, lines wrap at 100.
    const float wrapWidth = m_dimensions.width > 0 ? m_dimensions.width : m_maxLineWidth;
    const std::vector<TextLine> lines = layoutText(text, metrics, wrapWidth);
    m_lineCount = lines.size();
    const float lineHeight = font.lineHeight(size);
    m_textBounds = Rect();
    const float textWidth = std::ceil(widestLine(lines));
    const float textHeight = std::ceil(static_cast<float>(lines.size()) * lineHeight);
    const Size box(m_dimensions.width > 0 ? m_dimensions.width : textWidth,
                   m_dimensions.height > 0 ? m_dimensions.height : textHeight);
    // Without lines, a label that has a given width or height still keeps its box.
    setContentSize(lines.empty() && m_dimensions == Size::ZERO ? Size::ZERO : box);

    // The old picture goes before the early return, so text that becomes empty stops being drawn.
    // The page added below is new, and its tinted copies start out invalid.
    releasePages();
    const int pixelsWide = static_cast<int>(std::ceil(box.width));
    const int pixelsHigh = static_cast<int>(std::ceil(box.height));
    if (lines.empty() || pixelsWide <= 0 || pixelsHigh <= 0) return;

    float top = 0;  // rows from the top of the box
    // For a box of 100 and text of 60, centring starts at row 20 and bottom alignment at row 40.
    // Text taller than the box gives a negative start, which moves its first rows above the
    // picture.
    if (m_vAlign == TextVAlignment::Center) top = (box.height - textHeight) * 0.5f;
    if (m_vAlign == TextVAlignment::Bottom) top = box.height - textHeight;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Converts rows counted downwards into label units counted upwards: box 100, start 20 and
        // line height 20 put the first line's top at 80 and the second's at 60.
        const float lineTop = box.height - top - static_cast<float>(i) * lineHeight;
        addBounds(m_textBounds, i == 0,
                      Rect(alignedX(m_hAlign, box.width, lines[i].width), lineTop - lineHeight, lines[i].width, lineHeight));
    }
    const float ascender = font.ascender(size);
    // One byte per pixel, starting at no coverage. The factors are widened before multiplying so
    // that the product is not computed in int.
    std::vector<uint8_t> coverage(static_cast<size_t>(pixelsWide) * static_cast<size_t>(pixelsHigh), 0);
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        // Unlike the bounds above, the baseline is counted in rows from the top of the picture:
        // start 20, line height 20 and ascender 15 give 35, then 55.
        const float baseline = top + static_cast<float>(i) * lineHeight + ascender;
        const float left = alignedX(m_hAlign, box.width, line.width);
        for (size_t k = 0; k < line.glyphs.size(); ++k) {
            font.drawGlyph(text[line.glyphs[k]], size, left + line.penX[k], baseline, coverage, pixelsWide, pixelsHigh);
        }
    }

    Texture2D* texture = Texture2D::createWithData(coverage.data(), PixelFormat::A8, pixelsWide, pixelsHigh);
    if (!texture) return;
    // This reference belongs to the page and is given back by releasePages.
    texture->retain();
    Page page;
    page.texture = texture;
    V3F_C4B_T2F_Quad quad;
    setQuadPositions(quad, Rect(0, 0, static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh)));
    setQuadTexCoords(quad, *texture, Rect(0, 0, static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh)),
                     false);
    page.quads.push_back(quad);
    m_pages.push_back(page);
}

void Label::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    const Color3B& tint = getDisplayedColor();
    const uint8_t opacity = getDisplayedOpacity();
    // Queued before the text so that the glyphs come after their shadow. Fading the label fades
    // both: a shadow alpha of 128 at opacity 128 becomes 64.
    if (m_shadowEnabled) {
        const Color4B shadow(multiply(m_shadowColor.r, tint.r), multiply(m_shadowColor.g, tint.g),
                             multiply(m_shadowColor.b, tint.b), multiply(m_shadowColor.a, opacity));
        queue(renderer, transform, Layer::Shadow, shadow, Vec2(m_shadowOffset.width, m_shadowOffset.height));
    }
    const Color4B text(multiply(m_textColor.r, tint.r), multiply(m_textColor.g, tint.g),
                       multiply(m_textColor.b, tint.b), multiply(m_textColor.a, opacity));
    queue(renderer, transform, Layer::Text, text, Vec2::ZERO);
}

// Copies and recolours the quads when the layout, colour or offset has changed; otherwise the copy
// from an earlier draw is used again. Text and shadow have separate copies, as sharing one would
// force a rebuild for both layers on every draw.
void Label::queue(Renderer* renderer, const Mat4& transform, Layer layer, const Color4B& color, const Vec2& offset) {
    for (Page& page : m_pages) {
        if (page.quads.empty()) continue;
        TintedQuads& tinted = layer == Layer::Shadow ? page.shadow : page.text;
        if (!tinted.valid || tinted.color != color || tinted.offset != offset) {
            // Starts again from the unshifted quads, so offsets do not add up over rebuilds.
            tinted.quads = page.quads;
            for (V3F_C4B_T2F_Quad& quad : tinted.quads) {
                setQuadColor(quad, color);
                for (V3F_C4B_T2F* v : {&quad.tl, &quad.bl, &quad.tr, &quad.br}) {
                    v->vertices.x += offset.x;
                    v->vertices.y += offset.y;
                }
            }
            tinted.valid = true;
            tinted.color = color;
            tinted.offset = offset;
        }
        QuadCommand command;
        command.globalZ = getGlobalZOrder();
        command.texture = page.texture;
        command.programState = getProgramState();
        // The command points into the page's own copy rather than holding the quads, so that
        // vector must stay alive and unchanged for as long as the renderer uses the pointer.
        command.quads = tinted.quads.data();
        command.quadCount = tinted.quads.size();
        command.transform = transform;
        renderer->addCommand(command);
    }
}

}  // namespace engine
