#pragma once
#include "engine/Node.h"
#include "engine/RenderTypes.h"

namespace engine {

class Sprite;
class Texture2D;

// An offscreen picture of w × h texels, one texel per design unit. Commands queued between begin() and
// end() draw into it, in queue order, before anything queued after end(); a visit with the scene's
// transform puts design point (x, y) at texel (x, y). begin() clears to transparent first.
//
// The texture is stored with row 0 = design y 0 (texture coordinate v = 0 at the bottom of what was
// drawn), so a plain sprite over it shows the drawing upside down, and a texture rectangle's y counts
// from the bottom of the drawing. getSprite() is flipped vertically and therefore shows the drawing
// upright; it is a child of this node centred on the node's position (content size w × h, anchor
// (0.5, 0.5)), drawn with premultiplied blending since the content's colours come out weighted by
// their alpha. The texture goes with the node (and the sprite) unless someone else retains it.
class RenderTexture : public Node {
public:
    // Only RGBA8888 is supported; null for other formats or sizes the backend refuses (reported).
    static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888);
    ~RenderTexture() override;
    bool initWithSize(int width, int height, PixelFormat format);

    // Through the director's renderer.
    void begin();
    void end();

    Sprite* getSprite() const { return m_sprite; }
    Texture2D* getTexture() const { return m_texture; }

protected:
    RenderTexture() = default;

private:
    Texture2D* m_texture = nullptr;  // retained
    Sprite* m_sprite = nullptr;      // retained (and a child)
};

}  // namespace engine
