#pragma once
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/RenderTypes.h"

namespace engine {

class BitmapFont;
class SystemFont;
class Texture2D;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// Text in one of two modes.
//
// Bitmap font (AngelCode text format): one quad per glyph, one draw command per font page (and one
// more per page for the shadow); one font pixel is one label unit. Characters the font lacks are
// skipped and take no room. The content size is the text's extent: the longest line (or the maximum
// line width when one is set) by the number of lines × the font's line height. Lines are aligned within
// that width; the vertical alignment is kept but has no box to act in.
//
// System font (FreeType, see SystemFont for names and fallback): the text is rasterised into one
// coverage texture of one pixel per label unit and drawn as one quad; a size of n points is n pixels
// per em. The content size is the dimensions given, where (0, 0) — or a zero component — fits the
// text. A non-zero width wraps the text (otherwise the maximum line width does). Lines are aligned
// within the box, horizontally and vertically; text beyond the box is cut off.
//
// Colour: glyphs are drawn in the displayed colour × the text colour, with the displayed opacity × the
// text colour's alpha; the text colour (setTextColor) starts white and works in both modes. A label
// cascades its colour and opacity to its children.
//
// Shadow: a copy of the glyphs drawn first, shifted by the offset, in the shadow colour × the displayed
// colour, with the shadow alpha × the displayed opacity. The blur radius is recorded
// (getShadowBlur) but the copy is drawn sharp.
class Label : public Node {
public:
    // An empty label without a font; it draws nothing until it gets one.
    static Label* create();
    // Null when the font or one of its pages cannot load. `imageOffset` shifts every glyph rectangle on
    // its page (pixels), for fonts whose page sits inside a larger picture.
    static Label* createWithBitmapFont(const std::string& file, const std::string& text,
                                       TextHAlignment hAlign = TextHAlignment::Left, float maxLineWidth = 0,
                                       const Vec2& imageOffset = Vec2::ZERO);
    // Null when not even the default font can load. `size` is in points: pixels per em.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float size,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlign = TextHAlignment::Left,
                                       TextVAlignment vAlign = TextVAlignment::Top);

    Label();
    ~Label() override;

    // Switches the label to this bitmap font; false (label unchanged) when the font or a page cannot load.
    bool setBitmapFontFile(const std::string& file, const Vec2& imageOffset = Vec2::ZERO);

    // UTF-8; '\n' starts a new line.
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    size_t getStringNumLines() const { return m_lineCount; }
    // The size of its font in label units (pixels per em); 0 without a font.
    float getTextSize() const;
    // Where its text lies, in label units: the glyphs' rectangles of a bitmap font; of a system font
    // its lines, each as wide as its glyphs' advances and as high as the font's line height. Text
    // wider than a system-font label's dimensions reaches past its content rectangle here (and is
    // clipped in the picture).
    const Rect& getTextBounds() const { return m_textBounds; }

    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return m_hAlign; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return m_vAlign; }
    // 0: no limit; otherwise lines wrap at word boundaries (between characters of CJK text) so that
    // none is wider than `width` label units.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return m_maxLineWidth; }
    // Added to the advance between every two glyphs; may be negative.
    void setAdditionalKerning(float kerning);
    float getAdditionalKerning() const { return m_additionalKerning; }

    void setTextColor(const Color4B& color) { m_textColor = color; }
    const Color4B& getTextColor() const { return m_textColor; }

    void enableShadow(const Color4B& color = Color4B::BLACK, const Size& offset = Size(2, -2), int blur = 0);
    void disableShadow() { m_shadowEnabled = false; }
    bool isShadowEnabled() const { return m_shadowEnabled; }
    const Color4B& getShadowColor() const { return m_shadowColor; }
    const Size& getShadowOffset() const { return m_shadowOffset; }
    int getShadowBlur() const { return m_shadowBlur; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

private:
    enum class Mode { None, Bitmap, System };
    // The glyph quads of a page as one layer draws them: coloured and shifted. Rebuilt only when the
    // layout, the colour or the shift changed.
    struct TintedQuads {
        bool valid = false;
        Color4B color;
        Vec2 offset;
        std::vector<V3F_C4B_T2F_Quad> quads;
    };
    // One run of glyph quads on one texture.
    struct Page {
        Texture2D* texture = nullptr;  // retained
        std::vector<V3F_C4B_T2F_Quad> quads;
        TintedQuads text;
        TintedQuads shadow;
    };
    enum class Layer { Shadow, Text };

    bool initWithSystemFont(const std::string& text, const std::string& fontName, float size,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign);
    void releasePages();
    // Lays the text out again and rebuilds the quads (and, for system fonts, the texture).
    void updateContent();
    void layoutBitmapText();
    void renderSystemText();
    void queue(Renderer* renderer, const Mat4& transform, Layer layer, const Color4B& color, const Vec2& offset);

    Mode m_mode = Mode::None;
    std::string m_text;
    size_t m_lineCount = 0;
    TextHAlignment m_hAlign = TextHAlignment::Left;
    TextVAlignment m_vAlign = TextVAlignment::Top;
    float m_maxLineWidth = 0;
    float m_additionalKerning = 0;
    Color4B m_textColor = Color4B::WHITE;

    // Bitmap mode
    const BitmapFont* m_bitmapFont = nullptr;
    Vec2 m_imageOffset;
    // System mode
    SystemFont* m_systemFont = nullptr;
    float m_fontSize = 0;
    Size m_dimensions;

    std::vector<Page> m_pages;
    Rect m_textBounds;

    bool m_shadowEnabled = false;
    Color4B m_shadowColor = Color4B::BLACK;
    Size m_shadowOffset;
    int m_shadowBlur = 0;
};

}  // namespace engine
