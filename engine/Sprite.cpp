/*
 * Keeps a textured quad in node space and hands it to the renderer with its corners already
 * transformed. Frames, whole textures and plain rectangles all pass through setTextureAndRect,
 * which stores the geometry and rebuilds positions and texture coordinates; the flip setters
 * rebuild from the same stored values. Changes to the quad mark the transformed copy stale, and
 * getTransformedQuad recomputes it on demand.
 */
#include "engine/Sprite.h"

#include <utility>

#include "engine/QuadGeometry.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"

namespace engine {

namespace {

// Runs `init` on a new sprite. On success the sprite is autoreleased, so a caller that wants to
// keep it has to retain it or add it to a parent; on failure it is deleted and null returned.
template <typename Init>
Sprite* makeSprite(Sprite* sprite, Init init) {
    if (init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

}  // namespace

Sprite* Sprite::create() {
    return makeSprite(new Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return makeSprite(new Sprite(), [&](Sprite* s) { return s->initWithSpriteFrameName(name); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeSprite(new Sprite(), [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return makeSprite(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setQuadColor(m_quad, Color4B::WHITE);
}

Sprite::~Sprite() {
    safeRelease(m_texture);
    safeRelease(m_spriteFrame);
}

bool Sprite::init() {
    resetLook();
    setTextureAndRect(nullptr, Rect::ZERO, false, Rect::ZERO, Size::ZERO);
    safeRelease(m_spriteFrame);
    setContentSize(Size::ZERO);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    // Checked before anything is reset, so a failed init leaves a sprite in use as it was.
    if (!frame) return false;
    resetLook();
    applyFrame(frame);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) return false;
    resetLook();
    safeRelease(m_spriteFrame);
    setTextureAndRect(texture, rect, false, Rect(Vec2::ZERO, rect.size), rect.size);
    setContentSize(rect.size);
    return true;
}

// Clears the flip flags without rebuilding the quad, so each caller has to go on to
// setTextureAndRect.
void Sprite::resetLook() {
    m_flippedX = false;
    m_flippedY = false;
    m_blend = BlendFunc();
    setColor(Color3B::WHITE);
    setOpacity(255);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame) applyFrame(frame);
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

void Sprite::applyFrame(SpriteFrame* frame) {
    assignRetained(m_spriteFrame, frame);
    const Size& original = frame->getOriginalSize();
    const Size& size = frame->getRect().size;
    // A trimmed picture sits at its offset from the centre of the untrimmed area.
    const Vec2 origin((original.width - size.width) / 2 + frame->getOffset().x,
                      (original.height - size.height) / 2 + frame->getOffset().y);
    // With an original size of 100 × 80, a kept size of 60 × 40 and an offset of (5, -10), the
    // origin is (20 + 5, 20 - 10), and the quad spans (25, 10) to (85, 50).
    setTextureAndRect(frame->getTexture(), frame->getRect(), frame->isRotated(), Rect(origin, size), original);
    // The content size is the untrimmed one, so trimming a picture does not shift its anchor or
    // its layout.
    setContentSize(original);
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureAndRect(m_texture, rect, false, Rect(Vec2::ZERO, rect.size), rect.size);
    setContentSize(rect.size);
}

void Sprite::setTextureAndRect(Texture2D* texture, const Rect& rect, bool rotated, const Rect& quadRect,
                               const Size& quadBox) {
    assignRetained(m_texture, texture);
    m_rect = rect;
    m_rectRotated = rotated;
    m_quadRect = quadRect;
    m_quadBox = quadBox;
    updatePositions();
    updateTexCoords();
}

void Sprite::updatePositions() {
    Rect at = m_quadRect;
    // Mirrors the quad's place within the box: a quad from 25 to 85 in a width of 100 moves to 15
    // to 75. A quad that fills its box stays put.
    if (m_flippedX) at.origin.x = m_quadBox.width - m_quadRect.getMaxX();
    if (m_flippedY) at.origin.y = m_quadBox.height - m_quadRect.getMaxY();
    setQuadPositions(m_quad, at);
    m_transformedStale = true;
}

void Sprite::updateTexCoords() {
    // Without a texture there is nothing to relate the rectangle to. The old coordinates remain,
    // which does not show because draw() skips such a sprite.
    if (!m_texture) return;
    setQuadTexCoords(m_quad, *m_texture, m_rect, m_rectRotated);
    // The swaps work on coordinates just computed from the rectangle, so running this again does
    // not undo a flip. With both flips set, the picture ends up turned by 180°.
    if (m_flippedX) {
        std::swap(m_quad.tl.texCoords, m_quad.tr.texCoords);
        std::swap(m_quad.bl.texCoords, m_quad.br.texCoords);
    }
    if (m_flippedY) {
        std::swap(m_quad.tl.texCoords, m_quad.bl.texCoords);
        std::swap(m_quad.tr.texCoords, m_quad.br.texCoords);
    }
    m_transformedStale = true;
}

void Sprite::setFlippedX(bool flipped) {
    if (m_flippedX == flipped) return;
    m_flippedX = flipped;
    updatePositions();
    updateTexCoords();
}

void Sprite::setFlippedY(bool flipped) {
    if (m_flippedY == flipped) return;
    m_flippedY = flipped;
    updatePositions();
    updateTexCoords();
}

// The transformed quad is a full copy including corner colours, so a colour change has to mark it
// stale even when nothing moved.
void Sprite::onDisplayedColorChanged() {
    setQuadColor(m_quad, Color4B(getDisplayedColor(), getDisplayedOpacity()));
    m_transformedStale = true;
}

// The result refers to a member that the next call with another transform overwrites; copy it to
// keep it.
const V3F_C4B_T2F_Quad& Sprite::getTransformedQuad(const Mat4& transform) {
    // The matrices are compared as a whole, so any change of transform recomputes the corners from
    // m_quad, not from the previous result, and no error builds up.
    if (m_transformedStale || !(transform == m_transformedBy)) {
        m_transformedQuad = m_quad;
        transformQuads(transform, &m_transformedQuad, 1);
        m_transformedBy = transform;
        m_transformedStale = false;
    }
    return m_transformedQuad;
}

void Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (!m_texture) return;
    QuadCommand command;
    command.globalZ = getGlobalZOrder();
    command.texture = m_texture;
    command.blend = m_blend;
    command.programState = getProgramState();
    command.quads = &getTransformedQuad(transform);
    command.quadCount = 1;
    // The corners have been through `transform` already; passing it on here would apply it twice.
    command.transform = Mat4::IDENTITY;
    renderer->addCommand(command);
}

}  // namespace engine
