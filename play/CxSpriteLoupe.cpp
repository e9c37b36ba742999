#include "play/CxSpriteLoupe.h"

#include <algorithm>
#include <new>

#include "ccx/CCxUtilScreen.h"
#include "engine/Texture2D.h"
#include "play/data/LoupeCorners.h"

namespace {

// The lens as shown: the sampled window at the lens scale.
constexpr float kLens = CxSpriteLoupe::kWindowSize * CxSpriteLoupe::kLensScale;

}  // namespace

CxSpriteLoupe* CxSpriteLoupe::create(engine::Texture2D* texture) {
    engine::Sprite* base = texture ? engine::Sprite::createWithTexture(texture) : nullptr;
    if (!base) return nullptr;
    engine::Sprite* mask = engine::Sprite::createWithSpriteFrameName("gu_loupe_mask.png");
    CxSpriteLoupe* loupe = new (std::nothrow) CxSpriteLoupe();
    // Deleting a null pointer does nothing, so this one branch covers a failed allocation and a
    // failed init.
    if (!loupe || !loupe->initWithMaskSprite(mask, base)) {
        delete loupe;
        return nullptr;
    }
    loupe->autorelease();
    loupe->setTextureRect(engine::Rect(0, 0, kWindowSize, kWindowSize));
    loupe->setScale(kLensScale);
    return loupe;
}

// With no corner yet, the lens goes to the side opposite the finger. Later, a top lens drops to
// the bottom once the finger is within 144 of the top, and a bottom lens rises only when the
// finger is below the middle. Between those limits it stays at its height, which stops it
// flickering.
int CxSpriteLoupe::chooseCorner(float x, float y) const {
    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    const float top = screen.m_activeTop;
    const bool leftHalf = x < screen.m_activeCX;
    const bool atTop = m_corner == kCornerTopLeft || m_corner == kCornerTopRight;
    const bool atBottom = m_corner == kCornerBottomLeft || m_corner == kCornerBottomRight;
    const int topCorner = leftHalf ? kCornerTopRight : kCornerTopLeft;
    const int bottomCorner = leftHalf ? kCornerBottomRight : kCornerBottomLeft;

    if (m_corner == kCornerNone) return y < top - kLens ? topCorner : bottomCorner;
    if (y > top - kLens / 2) return atTop ? bottomCorner : m_corner;
    if (y > top - kLens) {
        if (x < screen.m_activeLeft + kLens && m_corner == kCornerTopLeft) return kCornerTopRight;
        if (x > screen.m_activeRight - kLens && m_corner == kCornerTopRight) return kCornerTopLeft;
        return m_corner;
    }
    if (y < screen.m_activeCY && atBottom) return topCorner;
    return m_corner;
}

void CxSpriteLoupe::setFocusPoint(float x, float y) {
    m_corner = chooseCorner(x, y);
    engine::Sprite* base = getBaseSprite();
    engine::Sprite* mask = getMaskSprite();
    if (!base || !mask || !base->getTexture()) return;

    const ccx::CCxUtilScreen& screen = ccx::CCxUtilScreen::m_thisGlobal;
    const LoupeCorner& corner = kLoupeCorners[m_corner - 1];
    setPosition(corner.right ? screen.m_screenRight : screen.m_screenLeft,
                corner.top ? screen.m_screenTop : screen.m_screenBottom + 100);
    setAnchorPoint(corner.anchor);
    mask->setFlippedX(corner.lensFlipX);
    mask->setFlippedY(corner.lensFlipY);
    // The table's base flips are those of a lens whose own flips turn everything it shows, the
    // sampled field included. Here the lens flips mirror the mask picture only, so they are applied
    // to the sampled square as well. In every corner the square then ends up flipped vertically and
    // nothing else, which is what the render texture's upside-down picture needs: the field shows
    // upright and unmirrored wherever the lens sits.
    base->setFlippedX(corner.baseFlipX != corner.lensFlipX);
    base->setFlippedY(corner.baseFlipY != corner.lensFlipY);

    const engine::Texture2D* texture = base->getTexture();
    const float half = kWindowSize / 2;
    const float maxX = static_cast<float>(texture->getPixelsWide()) - kWindowSize;
    const float maxY = static_cast<float>(texture->getPixelsHigh()) - kWindowSize;
    const float left = std::max(0.0f, std::min(x - half + corner.windowShift.x, maxX));
    const float bottom = std::max(0.0f, std::min(y - half + corner.windowShift.y, maxY));
    base->setTextureRect(engine::Rect(left, bottom, kWindowSize, kWindowSize));
}

void CxSpriteLoupe::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    if (engine::Sprite* base = getBaseSprite()) {
        if (engine::Texture2D* texture = base->getTexture()) texture->setSmoothFilter(true);
    }
    ccx::CCxMask::draw(renderer, transform, flags);
}
