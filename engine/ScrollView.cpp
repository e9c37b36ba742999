/*
 * Moves a container child behind a clipped window in response to drags, leftover drag speed and
 * programmed offsets. The container's position is the single record of the offset, and these
 * movements report through onScroll, which tells the delegate. Touch handlers track finger ids and
 * keep the last clamped step; releasing a drag passes that step to a scheduled callback that slows
 * it down. An animated offset is a move action on the container, watched by a second scheduled
 * callback. initWithViewSize must succeed before offsets are used, as they read the container.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/ActionsInterval.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Renderer.h"
#include "engine/Touch.h"

namespace engine {

namespace {
const char* const kDecelerationKey = "scrollview_deceleration";
const char* const kAnimatedScrollKey = "scrollview_animated_scroll";
}  // namespace

ScrollView::~ScrollView() {
    // The listener's callbacks capture this, so it is removed before the object goes.
    setTouchEnabled(false);
    safeRelease(m_container);
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (m_container) return false;
    if (!container) container = Node::create();
    if (!container) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(viewSize);
    m_container = container;
    m_container->retain();
    m_container->setIgnoreAnchorPointForPosition(true);
    m_container->setAnchorPoint(Vec2::ZERO);
    m_container->setPosition(Vec2::ZERO);
    addChild(m_container);
    setTouchEnabled(true);
    return true;
}

// --- Offsets

Vec2 ScrollView::getContentOffset() const {
    return m_container->getPosition();
}

Vec2 ScrollView::minContainerOffset() const {
    const Size& view = getViewSize();
    const Size& content = m_container->getContentSize();
    return Vec2(view.width - content.width * m_container->getScaleX(),
                view.height - content.height * m_container->getScaleY());
}

Vec2 ScrollView::maxContainerOffset() const {
    return Vec2::ZERO;
}

// A view 100 wide with content 300 wide allows x from -200 to 0. With content 60 wide the minimum
// is 40, above the maximum 0, so the lower bound becomes 0 and x is held there.
Vec2 ScrollView::clampOffset(const Vec2& offset) const {
    const Vec2 lo = minContainerOffset();
    const Vec2 hi = maxContainerOffset();
    // When the content is smaller than the view, min lies above max: the content stays at max.
    return Vec2(std::max(std::min(offset.x, hi.x), std::min(lo.x, hi.x)),
                std::max(std::min(offset.y, hi.y), std::min(lo.y, hi.y)));
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    stopDeceleration();
    if (!animated) {
        moveContainer(offset);
        return;
    }
    m_container->stopActionByTag(kAnimatedScrollTag);
    MoveTo* move = MoveTo::create(kAnimatedScrollDuration, offset);
    move->setTag(kAnimatedScrollTag);
    m_container->runAction(move);
    // Start from the present offset so that a frame without movement is not reported.
    m_lastNotifiedOffset = getContentOffset();
    schedule([this](float dt) { followAnimatedScroll(dt); }, 0, kAnimatedScrollKey);
}

void ScrollView::moveContainer(const Vec2& offset) {
    m_container->setPosition(offset);
    onScroll();
}

void ScrollView::followAnimatedScroll(float) {
    // Runs after the actions of the frame: report each position the move action produced.
    const Vec2 offset = getContentOffset();
    const bool running = m_container->getActionByTag(kAnimatedScrollTag) != nullptr;
    // Unscheduling comes before onScroll, so a delegate may start another animated scroll without
    // losing its follower. The last position is still reported below, although the action has
    // ended.
    if (!running) unschedule(kAnimatedScrollKey);
    if (offset != m_lastNotifiedOffset) {
        m_lastNotifiedOffset = offset;
        onScroll();
    }
}

void ScrollView::onScroll() {
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

// --- Deceleration

void ScrollView::startDeceleration() {
    schedule([this](float dt) { decelerate(dt); }, 0, kDecelerationKey);
}

void ScrollView::stopDeceleration() {
    unschedule(kDecelerationKey);
}

void ScrollView::decelerate(float dt) {
    // The speed is per 1/60 s, so the motion is scaled to the step: at dt = 1/30 a speed of 10
    // moves the content 20 units and falls to 10 * 0.95^2 = 9.025.
    const float frames = dt * 60.0f;
    const Vec2 wanted = getContentOffset() + m_scrollDistance * frames;
    const Vec2 offset = clampOffset(wanted);
    m_scrollDistance = m_scrollDistance * std::pow(kDecelerationRate, frames);
    // A limit reached on one axis ends the motion on both.
    if (offset != wanted || m_scrollDistance.length() < kStopSpeed) stopDeceleration();
    if (offset != getContentOffset()) moveContainer(offset);
}

// --- Touch

void ScrollView::setTouchEnabled(bool enabled) {
    if (enabled == (m_listener != nullptr)) return;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!enabled) {
        dispatcher->removeEventListener(m_listener);
        safeRelease(m_listener);
        m_touchIds.clear();
        m_dragging = false;
        return;
    }
    m_listener = EventListenerTouchOneByOne::create();
    m_listener->retain();
    m_listener->setSwallowTouches(m_swallowTouches);
    m_listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    m_listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    m_listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    m_listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(m_listener, this);
}

void ScrollView::setSwallowTouches(bool swallow) {
    m_swallowTouches = swallow;
    if (m_listener) m_listener->setSwallowTouches(swallow);
}

bool ScrollView::isShownInTree() const {
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

bool ScrollView::isTrackedTouch(const Touch* touch) const {
    return std::find(m_touchIds.begin(), m_touchIds.end(), touch->getID()) != m_touchIds.end();
}

void ScrollView::forgetTouch(const Touch* touch) {
    auto it = std::find(m_touchIds.begin(), m_touchIds.end(), touch->getID());
    if (it != m_touchIds.end()) m_touchIds.erase(it);
    if (m_touchIds.empty()) m_dragging = false;
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    if (!isShownInTree() || m_touchIds.size() >= 2 || isTrackedTouch(touch)) return false;
    const Vec2 local = convertTouchToNodeSpace(touch);
    if (!Rect(Vec2::ZERO, getViewSize()).containsPoint(local)) return false;
    m_touchIds.push_back(touch->getID());
    if (m_touchIds.size() == 1) {
        stopDeceleration();
        m_touchPoint = local;
        m_scrollDistance = Vec2::ZERO;
        m_touchMoved = false;
        m_dragging = true;
    } else {
        // The drag stays off when one of the two fingers lifts; it starts again only with a first
        // touch after both are up.
        m_dragging = false;
    }
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!isTrackedTouch(touch) || m_touchIds.size() != 1 || !m_dragging) return;
    const Vec2 point = convertTouchToNodeSpace(touch);
    Vec2 step = point - m_touchPoint;
    if (m_direction == Direction::Horizontal) step.y = 0;
    if (m_direction == Direction::Vertical) step.x = 0;
    if (!m_touchMoved) {
        // m_touchPoint is not moved below the threshold, so small steps add up: two moves of 3
        // units along the same line make a step of 6, which starts the drag and is applied whole,
        // within the limits.
        if (step.length() <= kDragThreshold) return;
        m_touchMoved = true;
    }
    // The point follows the finger even while the offset is held at a limit, so turning back moves
    // the content at once.
    m_touchPoint = point;
    const Vec2 offset = clampOffset(getContentOffset() + step);
    // Taken after clamping: a drag pushing against a limit leaves zero here, and the release then
    // starts no deceleration.
    m_scrollDistance = offset - getContentOffset();
    if (offset != getContentOffset()) moveContainer(offset);
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    if (!isTrackedTouch(touch)) return;
    if (m_touchIds.size() == 1 && m_dragging && m_touchMoved && m_scrollDistance != Vec2::ZERO) {
        startDeceleration();
    }
    // Forgotten last, since forgetTouch clears m_dragging, which the test above needs.
    forgetTouch(touch);
}

void ScrollView::onTouchCancelled(Touch* touch, Event*) {
    if (!isTrackedTouch(touch)) return;
    forgetTouch(touch);
}

void ScrollView::onExit() {
    // Touches tracked while leaving never end here.
    m_touchIds.clear();
    m_dragging = false;
    Node::onExit();
}

// --- Drawing

void ScrollView::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!isVisible()) return;
    const Mat4 toWorld = parentTransform * getNodeToParentTransform();
    const Size& size = getViewSize();
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    const Vec2 corners[4] = {Vec2(0, 0), Vec2(size.width, 0), Vec2(0, size.height), Vec2(size.width, size.height)};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = toWorld.transformPoint(corners[i]);
        // The first corner seeds the bounds; the zeros above would otherwise pull the world origin
        // into the box. A rotated view gets the upright box around it, so a square of side 100
        // turned by 45 degrees clips to about 141 by 141.
        if (i == 0 || p.x < minX) minX = p.x;
        if (i == 0 || p.x > maxX) maxX = p.x;
        if (i == 0 || p.y < minY) minY = p.y;
        if (i == 0 || p.y > maxY) maxY = p.y;
    }
    renderer->pushScissor(Rect(minX, minY, maxX - minX, maxY - minY));
    Node::visit(renderer, parentTransform, parentFlags);
    renderer->popScissor();
}

}  // namespace engine
