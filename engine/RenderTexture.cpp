/*
 * Builds an offscreen texture with a sprite that shows it, and brackets the drawing into it.
 * create runs initWithSize and hands back an autoreleased node. begin and end only open and close
 * a group on the director's renderer, so the drawing itself happens later, in Renderer::render,
 * and each begin needs its end.
 */
#include "engine/RenderTexture.h"

#include "engine/Diagnostics.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format) {
    auto* rt = new RenderTexture();
    if (rt->initWithSize(width, height, format)) {
        rt->autorelease();
        return rt;
    }
    delete rt;
    return nullptr;
}

RenderTexture::~RenderTexture() {
    safeRelease(m_sprite);
    safeRelease(m_texture);
}

bool RenderTexture::initWithSize(int width, int height, PixelFormat format) {
    if (format != PixelFormat::RGBA8888) {
        reportProblem("render textures are RGBA8888 only");
        return false;
    }
    Texture2D* texture = Texture2D::createRenderTarget(width, height);
    Sprite* sprite = texture ? Sprite::createWithTexture(texture) : nullptr;
    if (!sprite) return false;
    // Assigned only once both objects exist: the earlier returns leave the members null, so the
    // destructor that create triggers has nothing to release.
    assignRetained(m_texture, texture);
    assignRetained(m_sprite, sprite);
    const Size size = texture->getContentSize();
    setContentSize(size);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    sprite->setFlippedY(true);
    sprite->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    sprite->setPosition(size.width / 2, size.height / 2);
    addChild(sprite);
    return true;
}

void RenderTexture::begin() {
    Director::getInstance()->getRenderer()->beginRenderTarget(m_texture, true, Color4F(0, 0, 0, 0));
}

void RenderTexture::end() {
    Director::getInstance()->getRenderer()->endRenderTarget();
}

}  // namespace engine
