#pragma once
#include "ccx/CCxMask.h"

namespace engine {
class Texture2D;
}

// The magnifier: while a carton is held, a 288 × 288 lens in a screen corner shows the play field
// around the finger from the scene's render texture. The lens keeps away from the finger, with a
// band in which it does not jump back and forth.
class CxSpriteLoupe : public ccx::CCxMask {
public:
    enum Corner { kCornerNone = 0, kCornerBottomLeft = 1, kCornerBottomRight = 2, kCornerTopLeft = 3, kCornerTopRight = 4 };
    // The side of the square sampled from the texture, and what the lens shows of it.
    static constexpr float kWindowSize = 360;
    static constexpr float kLensScale = 0.8f;

    // Over the whole of `texture` (the play field's render texture), masked by "gu_loupe_mask.png".
    static CxSpriteLoupe* create(engine::Texture2D* texture);

    // (x, y): the point to show, in the texture's coordinates. Chooses the corner, then places the
    // lens there and samples the square around the point.
    void setFocusPoint(float x, float y);
    // Samples the texture smoothly.
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;

    int m_corner = kCornerNone;

protected:
    CxSpriteLoupe() = default;

private:
    int chooseCorner(float x, float y) const;
};
