/*
 * Draws one sprite frame as a three-by-three grid of quads that stretches with the content size.
 * Initialising stores the frame and insets, then sets the content size, and that call runs the
 * layout, which fills in positions and texture coordinates. Colour is written to the same quads
 * separately, so a tint change leaves the geometry alone. Drawing hands the nine quads over in one
 * command.
 */
#include "engine/Scale9Sprite.h"

#include <algorithm>

#include "engine/QuadGeometry.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

namespace engine {

namespace {

// Splits `length` into the two fixed ends and the stretched middle; ends shrink when they do not fit.
void split(float length, float first, float last, float out[3]) {
    const float ends = first + last;
    // For length 30 with ends 20 and 40, shrink is 0.5 and the result is 10, 0 and 20. Testing
    // ends > 0 avoids a division by zero when the length is negative and both ends are zero.
    const float shrink = ends > length && ends > 0 ? length / ends : 1;
    out[0] = first * shrink;
    out[2] = last * shrink;
    out[1] = std::max(0.0f, length - out[0] - out[2]);
}

}  // namespace

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    auto* sprite = new Scale9Sprite();
    if (sprite->initWithSpriteFrame(frame, capInsets)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Scale9Sprite::~Scale9Sprite() {
    safeRelease(m_frame);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return false;
    assignRetained(m_frame, frame);
    m_capInsets = capInsets;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    onDisplayedColorChanged();
    // This must follow the frame and inset assignments, because it triggers layout, which reads
    // both.
    setContentSize(frame->getRect().size);
    return true;
}

void Scale9Sprite::setContentSize(const Size& size) {
    Node::setContentSize(size);
    // A size set before init has no frame to cut, so only the node's size is stored.
    if (m_frame) layout();
}

void Scale9Sprite::layout() {
    const Rect& picture = m_frame->getRect();
    const Size& frameSize = picture.size;
    const Rect& c = m_capInsets;
    // Picture pixels, columns left to right and rows top to bottom.
    const float srcX[4] = {0, c.getMinX(), c.getMaxX(), frameSize.width};
    const float srcY[4] = {0, c.getMinY(), c.getMaxY(), frameSize.height};
    // Node units, columns left to right and rows top to bottom (y up, so rows count down from the top).
    const Size& size = getContentSize();
    float cols[3];
    float rows[3];
    split(size.width, srcX[1], frameSize.width - srcX[2], cols);
    split(size.height, srcY[1], frameSize.height - srcY[2], rows);
    const float dstX[4] = {0, cols[0], cols[0] + cols[1], size.width};
    // A height of 100 with rows 10, 80 and 10 gives the edges 100, 90, 10 and 0.
    const float dstTop[4] = {size.height, size.height - rows[0], size.height - rows[0] - rows[1], 0};

    const Texture2D& texture = *m_frame->getTexture();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            V3F_C4B_T2F_Quad& q = m_quads[row * 3 + col];
            setQuadPositions(q, Rect(dstX[col], dstTop[row + 1], dstX[col + 1] - dstX[col],
                                     dstTop[row] - dstTop[row + 1]));
            // The source part keeps its full inset size even where split shrank the ends, so a
            // small sprite shows scaled corners, not cropped ones.
            const Rect part(srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]);
            setQuadTexCoords(q, texture, subPicture(picture, m_frame->isRotated(), part), m_frame->isRotated());
        }
    }
}

void Scale9Sprite::onDisplayedColorChanged() {
    for (V3F_C4B_T2F_Quad& q : m_quads) setQuadColor(q, Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

void Scale9Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (!m_frame) return;
    QuadCommand command;
    command.globalZ = getGlobalZOrder();
    command.texture = m_frame->getTexture();
    command.blend = m_blend;
    command.programState = getProgramState();
    command.quads = m_quads;
    command.quadCount = 9;
    command.transform = transform;
    renderer->addCommand(command);
}

}  // namespace engine
