/*
 * Implements the scene-graph node: ownership of children, enter and exit propagation, inherited
 * colour and opacity, cached transforms and the recursive draw walk. A parent holds one reference
 * to each child, while m_parent is a plain back pointer; insertion keeps m_children sorted by z,
 * so drawing needs no sort. Geometry setters store the value and mark two transform caches stale,
 * and the matrices are rebuilt when a conversion or a visit next asks. Actions, timers and event
 * listeners are kept by the Director's managers under the node's pointer, and m_running decides
 * whether new actions and timers start paused.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/ProgramState.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

namespace engine {

namespace {
unsigned g_orderOfArrival = 0;
// Raised in the constructor and lowered in the destructor of the base class, so nodes of derived
// types count too.
size_t g_liveNodes = 0;
}

Node::Node() {
    ++g_liveNodes;
}

size_t Node::getLiveCount() {
    return g_liveNodes;
}

Node* Node::create() {
    Node* n = new Node();
    if (n->init()) {
        n->autorelease();
        return n;
    }
    // A node that failed init was not handed to autorelease, so it is deleted directly.
    delete n;
    return nullptr;
}

Node::~Node() {
    --g_liveNodes;
    Director* director = Director::getInstance();
    // The three managers refer to this node by pointer, so its entries must go before the memory
    // does.
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
    for (Node* child : m_children) {
        // A child retained elsewhere outlives this node; without the reset its m_parent would
        // dangle.
        child->m_parent = nullptr;
        child->release();
    }
    safeRelease(m_programState);
}

// --- Properties

void Node::markTransformDirty() {
    m_transformDirty = true;
    // Two flags are needed because the caches are refreshed separately: a space conversion between
    // two frames rebuilds m_transform and clears the first flag, and the next visit must still
    // learn that its own product is out of date.
    m_visitTransformDirty = true;
}

void Node::setPosition(const Vec2& position) {
    if (position == m_position) return;
    m_position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (anchor == m_anchorPoint) return;
    m_anchorPoint = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height);
}

void Node::setContentSize(const Size& size) {
    if (size == m_contentSize) return;
    m_contentSize = size;
    // The anchor is a fraction of the size, so a resize moves the pivot: anchor 0.5 on a width of
    // 100 is 50 units, on a width of 200 it is 100.
    markTransformDirty();
}

void Node::setScale(float s) {
    // Goes through the virtual per-axis setters, so a subclass that overrides those also sees
    // uniform scaling.
    setScaleX(s);
    setScaleY(s);
}

void Node::setScale(float sx, float sy) {
    setScaleX(sx);
    setScaleY(sy);
}

void Node::setScaleX(float sx) {
    if (sx == m_scaleX) return;
    m_scaleX = sx;
    markTransformDirty();
}

void Node::setScaleY(float sy) {
    if (sy == m_scaleY) return;
    m_scaleY = sy;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    if (degrees == m_rotation) return;
    m_rotation = degrees;
    markTransformDirty();
}

void Node::setVisible(bool visible) {
    // No cache is marked: visit reads the flag afresh each time, and the transforms do not depend
    // on it.
    m_visible = visible;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (ignore == m_ignoreAnchorPointForPosition) return;
    m_ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void Node::setOpacity(uint8_t opacity) {
    m_realOpacity = opacity;
    // With no parent, or one that does not cascade, the factor is 255, which leaves the node's own
    // value as it is.
    const bool parentCascades = m_parent && m_parent->isCascadeOpacityEnabled();
    updateDisplayedOpacity(parentCascades ? m_parent->getDisplayedOpacity() : 255);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The operands are promoted to int, so the product (at most 255 * 255 = 65025) cannot
    // overflow, and the division rounds down. An own opacity of 128 under a displayed 128 gives
    // 16384 / 255 = 64.
    m_displayedOpacity = static_cast<uint8_t>(m_realOpacity * parentOpacity / 255);
    onDisplayedColorChanged();
    // The walk down stops at a node that does not cascade; its descendants keep their displayed
    // values.
    if (m_cascadeOpacity) cascadeOpacityToChildren();
}

void Node::cascadeOpacityToChildren() {
    for (Node* child : m_children) child->updateDisplayedOpacity(m_displayedOpacity);
}

void Node::setColor(const Color3B& color) {
    m_realColor = color;
    const bool parentCascades = m_parent && m_parent->isCascadeColorEnabled();
    updateDisplayedColor(parentCascades ? m_parent->getDisplayedColor() : Color3B::WHITE);
}

void Node::updateDisplayedColor(const Color3B& parent) {
    // Each channel is scaled on its own and rounded down: 200 under a parent's 100 gives 20000 /
    // 255 = 78.
    m_displayedColor = Color3B(static_cast<uint8_t>(m_realColor.r * parent.r / 255),
                               static_cast<uint8_t>(m_realColor.g * parent.g / 255),
                               static_cast<uint8_t>(m_realColor.b * parent.b / 255));
    onDisplayedColorChanged();
    if (m_cascadeColor) cascadeColorToChildren();
}

void Node::cascadeColorToChildren() {
    for (Node* child : m_children) child->updateDisplayedColor(m_displayedColor);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (m_cascadeOpacity == enabled) return;
    m_cascadeOpacity = enabled;
    if (enabled) {
        cascadeOpacityToChildren();
    } else {
        // A factor of 255 takes this node's influence out again, so the children show their own
        // opacity.
        for (Node* child : m_children) child->updateDisplayedOpacity(255);
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (m_cascadeColor == enabled) return;
    m_cascadeColor = enabled;
    if (enabled) {
        cascadeColorToChildren();
    } else {
        for (Node* child : m_children) child->updateDisplayedColor(Color3B::WHITE);
    }
}

void Node::setLocalZOrder(int z) {
    if (!m_parent) {
        m_localZOrder = z;
        return;
    }
    Node* parent = m_parent;
    auto& siblings = parent->m_children;
    // Relies on the rule that a node with a parent is in that parent's m_children, so find
    // succeeds. The node is taken out and put back to keep the list sorted; its reference count,
    // parent and running state stay untouched.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent->insertChild(this, z);
}

// --- Hierarchy

void Node::insertChild(Node* child, int z) {
    // Only places the child in the list; the caller looks after the reference and m_parent. The
    // child must not be in the list already.
    child->m_localZOrder = z;
    child->m_orderOfArrival = ++g_orderOfArrival;
    // Children stay sorted by z; a new child goes after every child of equal z.
    auto pos = std::upper_bound(m_children.begin(), m_children.end(), z,
                                [](int zz, const Node* n) { return zz < n->m_localZOrder; });
    // With children at z 0, 0 and 1, a new child of z 0 goes to index 2, after its equals and
    // before the 1.
    m_children.insert(pos, child);
}

void Node::addChild(Node* child) {
    // The shorter overloads end in the three-argument one, so overriding that one catches them
    // all. A null child is passed on with placeholder values and dropped there.
    addChild(child, child ? child->m_localZOrder : 0, child ? child->m_tag : -1);
}

void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->m_tag : -1);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // A child that still has a parent is ignored without notice; it must be removed from the old
    // parent first.
    if (!child || child->m_parent || child == this) return;
    child->retain();
    child->m_tag = tag;
    child->m_parent = this;
    insertChild(child, localZOrder);
    if (m_cascadeOpacity) child->updateDisplayedOpacity(m_displayedOpacity);
    if (m_cascadeColor) child->updateDisplayedColor(m_displayedColor);
    // Entering comes last, so the child's onEnter already finds its parent, its place among the
    // siblings and its displayed colours set. Under a parent that is not running, the child waits
    // for the parent's own onEnter.
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children) {
        if (child->m_tag == tag) return child;
    }
    return nullptr;
}

void Node::detachChild(Node* child, size_t index, bool cleanup) {
    // Keep the child alive through its own exit handlers.
    child->retain();
    // The exit handlers and cleanup run while the child is still linked, so they can reach the
    // parent and its ancestors.
    if (child->m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // onExit may have removed other children: look the child up again.
    if (index >= m_children.size() || m_children[index] != child) {
        auto it = std::find(m_children.begin(), m_children.end(), child);
        if (it != m_children.end()) index = static_cast<size_t>(it - m_children.begin());
        else index = m_children.size();
    }
    // The child is no longer in the list if its own handlers removed it. That nested call has
    // already dropped the parent's reference, and a second release here would be one too many.
    if (index < m_children.size()) {
        m_children.erase(m_children.begin() + static_cast<long>(index));
        child->m_parent = nullptr;
        child->release();  // the parent's reference
    }
    // Outside the parent the child shows its own values again. This must come before the last
    // release, which may delete the child.
    if (m_cascadeOpacity) child->updateDisplayedOpacity(255);
    if (m_cascadeColor) child->updateDisplayedColor(Color3B::WHITE);
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    detachChild(child, static_cast<size_t>(it - m_children.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

// Works from the back, so no remaining child has to be shifted, and reads the list anew each
// round, because exit handlers may change it.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!m_children.empty()) detachChild(m_children.back(), m_children.size() - 1, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

// --- Lifecycle

void Node::onEnter() {
    // Set before the children are walked: a child added during the walk is then entered by
    // addChild at once, and the m_running test below keeps a child from being entered twice.
    m_running = true;
    resumeSchedulerAndActions();
    // Children may be added or removed by their own onEnter: walk a retained copy.
    std::vector<Node*> children = m_children;
    for (Node* c : children) c->retain();
    for (Node* c : children) {
        if (c->m_parent == this && !c->m_running) c->onEnter();
    }
    for (Node* c : children) c->release();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Node*> children = m_children;
    for (Node* c : children) c->retain();
    for (Node* c : children) {
        if (c->m_parent == this) c->onEnterTransitionDidFinish();
    }
    for (Node* c : children) c->release();
}

void Node::onExitTransitionDidStart() {
    std::vector<Node*> children = m_children;
    for (Node* c : children) c->retain();
    for (Node* c : children) {
        if (c->m_parent == this) c->onExitTransitionDidStart();
    }
    for (Node* c : children) c->release();
}

void Node::onExit() {
    pauseSchedulerAndActions();
    // Cleared before the children exit, so a child added by one of their handlers is not entered
    // into a node that is leaving.
    m_running = false;
    std::vector<Node*> children = m_children;
    for (Node* c : children) c->retain();
    for (Node* c : children) {
        // A child that a sibling's handler removed has already exited through detachChild; these
        // tests skip it.
        if (c->m_parent == this && c->m_running) c->onExit();
    }
    for (Node* c : children) c->release();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    std::vector<Node*> children = m_children;
    for (Node* c : children) c->retain();
    for (Node* c : children) c->cleanup();
    for (Node* c : children) c->release();
}

void Node::pause() {
    // Acts on this node alone; its children carry on.
    pauseSchedulerAndActions();
}

void Node::resume() {
    resumeSchedulerAndActions();
}

void Node::resumeSchedulerAndActions() {
    Director* d = Director::getInstance();
    d->getScheduler()->resumeTarget(this);
    d->getActionManager()->resumeTarget(this);
    d->getEventDispatcher()->resumeEventListenersForTarget(this);
}

void Node::pauseSchedulerAndActions() {
    Director* d = Director::getInstance();
    d->getScheduler()->pauseTarget(this);
    d->getActionManager()->pauseTarget(this);
    d->getEventDispatcher()->pauseEventListenersForTarget(this);
}

// --- Transforms

const Mat4& Node::getNodeToParentTransform() const {
    if (!m_transformDirty) return m_transform;
    m_transformDirty = false;
    const Vec2 ap = getAnchorPointInPoints();
    if (!m_hasAdditionalTransform) {
        // The common 2D case, written out: translate(position [+ anchor]) · rotate · scale · translate(−anchor).
        const float radians = -degreesToRadians(m_rotation);
        // An unrotated node skips the trigonometry and gets exact 1 and 0.
        const float c = m_rotation == 0 ? 1.0f : std::cos(radians);
        const float s = m_rotation == 0 ? 0.0f : std::sin(radians);
        Mat4 m;
        m.m[0] = c * m_scaleX;
        m.m[1] = s * m_scaleX;
        m.m[4] = -s * m_scaleY;
        m.m[5] = c * m_scaleY;
        const Vec2 base = m_ignoreAnchorPointForPosition ? m_position + ap : m_position;
        // Chosen so that the anchor lands on base. With position (100, 100), anchor point (10,
        // 20), scale 1 and rotation 90, c is 0 and s is -1, so the origin goes to (80, 110) and
        // the point (10, 20) to (100, 100).
        m.m[12] = base.x - (m.m[0] * ap.x + m.m[4] * ap.y);
        m.m[13] = base.y - (m.m[1] * ap.x + m.m[5] * ap.y);
        m_transform = m;
        return m_transform;
    }
    Mat4 m = Mat4::translation(m_position.x, m_position.y);
    if (m_ignoreAnchorPointForPosition) m = m * Mat4::translation(ap.x, ap.y);
    // The extra matrix stands to the left of rotation and scale, so it acts on points after them,
    // with the pivot as its origin.
    if (m_hasAdditionalTransform) m = m * m_additionalTransform;
    if (m_rotation != 0) m = m * Mat4::rotationZ(-degreesToRadians(m_rotation));
    if (m_scaleX != 1 || m_scaleY != 1) m = m * Mat4::scale(m_scaleX, m_scaleY);
    if (ap.x != 0 || ap.y != 0) m = m * Mat4::translation(-ap.x, -ap.y);
    m_transform = m;
    return m_transform;
}

Mat4 Node::getNodeToWorldTransform() const {
    Mat4 m = getNodeToParentTransform();
    // Points are column vectors, so each ancestor multiplies from the left. The product is not
    // cached: every call climbs to the root.
    for (const Node* p = m_parent; p; p = p->m_parent) m = p->getNodeToParentTransform() * m;
    return m;
}

Mat4 Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().transformPoint(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().transformPoint(nodePoint);
}

Vec2 Node::convertToNodeSpaceAnchored(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAnchored(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

void Node::setAdditionalTransform(const Mat4* transform) {
    m_hasAdditionalTransform = transform != nullptr;
    // The matrix is copied, so the caller's may go away afterwards. Null switches the extra
    // transform off.
    m_additionalTransform = transform ? *transform : Mat4();
    markTransformDirty();
}

// --- Actions

Action* Node::runAction(Action* action) {
    // On a node outside the running scene the action is added paused; onEnter resumes it.
    Director::getInstance()->getActionManager()->addAction(action, this, !m_running);
    return action;
}

void Node::stopAction(Action* action) {
    Director::getInstance()->getActionManager()->removeAction(action);
}

void Node::stopAllActions() {
    ActionManager* am = Director::getInstance()->getActionManager();
    // The pause state is read before the removal and set again after it, so that clearing a paused
    // node does not leave it unpaused for actions added later.
    const bool paused = am->isTargetPaused(this);
    am->removeAllActionsFromTarget(this);
    if (paused) am->pauseTarget(this);
}

void Node::stopActionByTag(int tag) {
    Director::getInstance()->getActionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// --- Scheduling

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    Director::getInstance()->getScheduler()->scheduleUpdate(this, priority, !m_running);
}

void Node::unscheduleUpdate() {
    Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

void Node::schedule(const TimerCallback& callback, float interval, const std::string& key) {
    schedule(callback, interval, Scheduler::kRepeatForever, 0, key);
}

void Node::schedule(const TimerCallback& callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    Director::getInstance()->getScheduler()->schedule(callback, this, interval, repeat, delay, !m_running, key);
}

void Node::scheduleOnce(const TimerCallback& callback, float delay, const std::string& key) {
    Director::getInstance()->getScheduler()->scheduleOnce(callback, this, delay, !m_running, key);
}

void Node::unschedule(const std::string& key) {
    Director::getInstance()->getScheduler()->unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    Scheduler* s = Director::getInstance()->getScheduler();
    // As in stopAllActions, a paused node stays paused through the clearing.
    const bool paused = s->isTargetPaused(this);
    s->unscheduleAllForTarget(this);
    if (paused) s->pauseTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler()->isScheduled(key, this);
}

// Does nothing by default; subclasses that call scheduleUpdate override it.
void Node::update(float) {}

// --- Drawing

void Node::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!m_visible) return;
    const Mat4& transform = getVisitTransform(parentTransform);
    size_t i = 0;
    // Since the list is sorted, the loop can stop at the first child with z of 0 or more, and the
    // second loop goes on from the same index. Children with z -1, 0 and 2 are drawn as -1, this
    // node, 0, 2.
    for (; i < m_children.size() && m_children[i]->m_localZOrder < 0; ++i) {
        m_children[i]->visit(renderer, transform, parentFlags);
    }
    draw(renderer, transform, parentFlags);
    for (; i < m_children.size(); ++i) m_children[i]->visit(renderer, transform, parentFlags);
}

void Node::draw(Renderer*, const Mat4&, uint32_t) {}

const Mat4& Node::getVisitTransform(const Mat4& parentTransform) {
    // A moved ancestor does not mark its descendants; they notice because the parent matrix handed
    // down differs from the one kept. The same comparison brings a node up to date after frames in
    // which it was hidden and not visited.
    if (m_visitTransformDirty || !(parentTransform == m_visitParentTransform)) {
        m_visitParentTransform = parentTransform;
        m_visitTransform = parentTransform * getNodeToParentTransform();
        m_visitTransformDirty = false;
    }
    return m_visitTransform;
}

void Node::setProgramState(ProgramState* state) {
    // The node holds its own reference to the state, which the destructor releases.
    assignRetained(m_programState, state);
}

}  // namespace engine
