#pragma once
#include <string>

#include "engine/Node.h"
#include "engine/RenderTypes.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// A textured quad. The texture rectangle is in texture pixels (origin at the top-left of the page);
// the content size is the frame's original size, or the rectangle's size after setTextureRect. The
// anchor defaults to (0.5, 0.5). An empty sprite (create()) has no texture, draws nothing and has
// content size 0. The vertex colour is the displayed colour with the displayed opacity as alpha.
class Sprite : public Node {
public:
    static Sprite* create();
    // Null when the frame is missing (reported once by the frame cache).
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Covers the whole texture.
    static Sprite* createWithTexture(Texture2D* texture);
    ~Sprite() override;

    bool init() override;
    // The init functions may run again on a sprite in use: they set texture, rectangle and content
    // size, and reset colour, opacity, flips and blend function, keeping parent, children and transform.
    bool initWithSpriteFrameName(const std::string& name);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect);

    // Changes texture, rectangle and content size; keeps flips, colour, opacity and transform. A missing
    // name (or a null frame) changes nothing.
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    // The frame last set; null when the sprite was made from a texture.
    SpriteFrame* getSpriteFrame() const { return m_spriteFrame; }

    Texture2D* getTexture() const { return m_texture; }
    // Sets the rectangle (unrotated, untrimmed) within the current texture and the content size to its size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return m_rect; }

    // Flips swap the quad's texture coordinates. The quad stays where it is, except for a trimmed
    // frame's: it goes to its mirrored place within the untrimmed picture, so the picture shows
    // mirrored exactly as the untrimmed one would.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    // Corner positions in node space, displayed colour and opacity, texture coordinates.
    const V3F_C4B_T2F_Quad& getQuad() const { return m_quad; }
    // The quad with its corners through `transform`; kept from the last call while neither the quad
    // nor the transform changed, so that a sprite that did not move costs no arithmetic.
    const V3F_C4B_T2F_Quad& getTransformedQuad(const Mat4& transform);

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
    Sprite* asSprite() override { return this; }

protected:
    Sprite();
    void onDisplayedColorChanged() override;

private:
    void resetLook();
    // `quadRect`: where the quad lies, unflipped, within the `quadBox` of the untrimmed picture.
    void setTextureAndRect(Texture2D* texture, const Rect& rect, bool rotated, const Rect& quadRect,
                           const Size& quadBox);
    void applyFrame(SpriteFrame* frame);
    void updatePositions();
    void updateTexCoords();

    Texture2D* m_texture = nullptr;          // retained
    SpriteFrame* m_spriteFrame = nullptr;    // retained
    Rect m_rect;
    bool m_rectRotated = false;
    Rect m_quadRect;
    Size m_quadBox;
    bool m_flippedX = false;
    bool m_flippedY = false;
    BlendFunc m_blend;
    V3F_C4B_T2F_Quad m_quad;
    // What getTransformedQuad last gave, and the transform it gave it for; stale when the quad changed.
    V3F_C4B_T2F_Quad m_transformedQuad;
    Mat4 m_transformedBy;
    bool m_transformedStale = true;
};

}  // namespace engine
