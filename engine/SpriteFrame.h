#pragma once
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Texture2D;

// A named picture inside a texture. The rectangle is in texture pixels with its origin at the top-left
// of the page; its size is the picture as drawn. A rotated frame is stored turned 90° clockwise in the
// page, so it covers rect.height × rect.width pixels there. The offset and the original size describe
// trimming (the kept rectangle's centre relative to the untrimmed centre, x right and y up, and the
// untrimmed size); our content pack trims every frame to its visible pixels and a pixel of border
// unless its manifest entry keeps it whole.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    // The whole of `rect`, untrimmed and unrotated.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    const Vec2& getOffset() const { return m_offset; }
    const Size& getOriginalSize() const { return m_originalSize; }

private:
    SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

    Texture2D* m_texture;  // retained
    Rect m_rect;
    bool m_rotated;
    Vec2 m_offset;
    Size m_originalSize;
};

}  // namespace engine
