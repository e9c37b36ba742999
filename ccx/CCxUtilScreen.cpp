/*
 * Turns the device frame into a layout space and places things in it. init may first reshape the
 * view's design resolution, then reads the window size and derives the edges, the active area and
 * its centre. The position and sprite-fitting methods use those stored numbers without asking the
 * view again, so init must run before them and again whenever the window or the margins change.
 */
#include "ccx/CCxUtilScreen.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace ccx {

CCxUtilScreen CCxUtilScreen::m_thisGlobal;

namespace {

engine::Size spriteSize(const engine::Sprite* sprite) {
    if (const engine::SpriteFrame* frame = sprite->getSpriteFrame()) return frame->getOriginalSize();
    return sprite->getTextureRect().size;
}

}  // namespace

void CCxUtilScreen::setDesignResolutionSizeWithShowAll(float w, float h) {
    engine::GLView* view = engine::Director::getInstance()->getView();
    if (!view || w <= 0 || h <= 0) return;
    const engine::Size frame = view->getFrameSize();
    const float sx = frame.width / w;
    const float sy = frame.height / h;
    // The smaller ratio decides which side is kept, so the other can only grow. A 1080 x 1920
    // frame with a 640 x 1024 design gives 1.6875 and 1.875: the width stays 640 and the height
    // becomes 1920 / 1.6875, about 1138.
    if (sx < sy) {
        view->setDesignResolutionSize(w, frame.height / sx, engine::ResolutionPolicy::SHOW_ALL);
    } else {
        view->setDesignResolutionSize(frame.width / sy, h, engine::ResolutionPolicy::SHOW_ALL);
    }
}

void CCxUtilScreen::init(Fit fit, float designWidth, float designHeight, float marginTop, float marginBottom) {
    if (fit == Fit::kShowAll) setDesignResolutionSizeWithShowAll(designWidth, designHeight);
    engine::Director* director = engine::Director::getInstance();
    // Read after the fit above, since the window size follows the design resolution.
    const engine::Size win = director->getWinSize();

    m_designWidth = designWidth;
    m_designHeight = designHeight;
    m_marginTop = marginTop;
    m_marginBottom = marginBottom;
    m_winWidth = win.width;
    m_winHeight = win.height;

    m_screenLeft = 0;
    m_screenRight = m_winWidth;
    m_screenTop = m_winHeight;
    m_screenBottom = 0;
    m_screenRect = engine::Rect(0, 0, m_winWidth, m_winHeight);

    m_activeWidth = m_winWidth;
    m_activeHeight = m_winHeight - (m_marginTop + m_marginBottom);
    m_activeLeft = 0;
    m_activeRight = m_winWidth;
    m_activeTop = m_winHeight - m_marginTop;
    m_activeBottom = m_marginBottom + m_screenBottom;
    m_activeCX = m_winWidth * 0.5f;
    // The margins shift the centre: a height of 1138 with margins 0 and 100 leaves 1038, centred
    // at 619 rather than 569.
    m_activeCY = m_activeHeight * 0.5f + m_marginBottom;
    m_activeRect = engine::Rect(m_activeLeft, m_activeBottom, m_activeWidth, m_activeHeight);

    const engine::GLView* view = director->getView();
    m_viewScale = view ? std::min(view->getScaleX(), view->getScaleY()) : 1.0f;
}

float CCxUtilScreen::getScaledActiveCX(float x) const {
    // Divides by the design width, which is 0 until init.
    return x * (m_winWidth / m_designWidth) + m_activeCX;
}

float CCxUtilScreen::getScaledActiveCY(float y) const {
    return y * (m_winHeight / m_designHeight) + m_activeCY;
}

void CCxUtilScreen::fitSpriteInWindowShowAll(engine::Sprite* sprite) const {
    if (!sprite) return;
    const engine::Size size = spriteSize(sprite);
    if (size.width <= 0 || size.height <= 0) return;
    sprite->setScaleX(m_winWidth / size.width);
    sprite->setScaleY(m_winHeight / size.height);
    sprite->setAnchorPoint(engine::Vec2::ZERO);
    sprite->setPosition(engine::Vec2::ZERO);
}

void CCxUtilScreen::fitSpriteInWindowFixAspect(engine::Sprite* sprite) const {
    if (!sprite) return;
    const engine::Size size = spriteSize(sprite);
    if (size.width <= 0 || size.height <= 0) return;
    // The larger ratio covers both sides; the excess of the other is cut equally at both edges.
    sprite->setScale(std::max(m_winWidth / size.width, m_winHeight / size.height));
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    sprite->setPosition(engine::Vec2(m_winWidth * 0.5f, m_winHeight * 0.5f));
}

}  // namespace ccx
