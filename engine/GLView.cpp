/*
 * Fits a fixed design area into a frame of any size and carries touches from window pixels into
 * that area. Whatever changes the frame or design size ends in refit, which keeps the scale and
 * viewport in step for convertWindowToDesign. Touches are converted when they are queued, so a
 * later refit does not move those already waiting.
 */
#include "engine/GLView.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"

namespace engine {

namespace {
// Shared by all views, so it can be set before one exists.
GLContextAttrs g_contextAttrs;
}

GLView::GLView(const std::string& name, const Size& frameSize) : m_name(name), m_frameSize(frameSize) {
    refit();
}

GLView* GLView::create(const std::string& name) {
    auto* view = new GLView(name, Size(kDefaultFrameWidth, kDefaultFrameHeight));
    view->autorelease();
    return view;
}

GLView* GLView::createHeadless(const Size& frameSize) {
    auto* view = new GLView("headless", frameSize);
    view->autorelease();
    return view;
}

void GLView::setFrameSize(const Size& size) {
    m_frameSize = size;
    refit();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    // Keeps the earlier fit and spares refit a division by zero.
    if (width <= 0 || height <= 0) return;
    m_designSize = Size(width, height);
    m_hasDesignSize = true;
    refit();
}

Size GLView::getDesignResolutionSize() const {
    return m_hasDesignSize ? m_designSize : m_frameSize;
}

void GLView::refit() {
    if (!m_hasDesignSize) {
        m_scaleX = m_scaleY = 1;
        m_viewport = Rect(0, 0, m_frameSize.width, m_frameSize.height);
        return;
    }
    // The smaller ratio lets the whole design area fit, leaving bars on the other axis. A 320x480
    // design in a 640x1024 frame gives min(2, 2.13) = 2, so the viewport is 640x960 with its
    // origin at (0, 32).
    const float scale = std::min(m_frameSize.width / m_designSize.width, m_frameSize.height / m_designSize.height);
    m_scaleX = m_scaleY = scale;
    const float w = m_designSize.width * scale;
    const float h = m_designSize.height * scale;
    m_viewport = Rect((m_frameSize.width - w) / 2, (m_frameSize.height - h) / 2, w, h);
}

Vec2 GLView::convertWindowToDesign(float pixelX, float pixelY) const {
    // Flips y before the viewport origin, measured from the bottom, is taken off. With the fit
    // above, pixel (320, 512) becomes (160, 240). A touch in a bar is not clamped: pixel y 0
    // becomes 496, beyond the design height of 480.
    const float fromBottom = m_frameSize.height - pixelY;
    return Vec2((pixelX - m_viewport.origin.x) / m_scaleX, (fromBottom - m_viewport.origin.y) / m_scaleY);
}

void GLView::handleTouchBegan(int id, float pixelX, float pixelY) {
    Director::getInstance()->getEventDispatcher()->queueTouch(EventDispatcher::TouchPhase::Began, id,
                                                              convertWindowToDesign(pixelX, pixelY));
}

void GLView::handleTouchMoved(int id, float pixelX, float pixelY) {
    Director::getInstance()->getEventDispatcher()->queueTouch(EventDispatcher::TouchPhase::Moved, id,
                                                              convertWindowToDesign(pixelX, pixelY));
}

void GLView::handleTouchEnded(int id, float pixelX, float pixelY) {
    Director::getInstance()->getEventDispatcher()->queueTouch(EventDispatcher::TouchPhase::Ended, id,
                                                              convertWindowToDesign(pixelX, pixelY));
}

void GLView::handleTouchCancelled(int id, float pixelX, float pixelY) {
    Director::getInstance()->getEventDispatcher()->queueTouch(EventDispatcher::TouchPhase::Cancelled, id,
                                                              convertWindowToDesign(pixelX, pixelY));
}

void GLView::setContextAttributes(const GLContextAttrs& attrs) {
    g_contextAttrs = attrs;
}

GLContextAttrs GLView::getContextAttributes() {
    return g_contextAttrs;
}

}  // namespace engine
