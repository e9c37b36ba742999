/*
 * Shows an Animation's frames on a sprite in step with the action's time. startWithTarget finds
 * the sprite and retains its current frame, update picks the frame for t, and stop gives up both
 * after any restoring.
 */
#include "engine/Animate.h"

#include <algorithm>

#include "engine/Animation.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    Animate* a = new Animate();
    animation->retain();
    a->m_animation = animation;
    a->initWithDuration(animation->getDuration());
    a->autorelease();
    return a;
}

Animate::~Animate() {
    safeRelease(m_originalFrame);
    safeRelease(m_animation);
}

Animate* Animate::clone() const {
    return create(m_animation->clone());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_sprite = dynamic_cast<Sprite*>(target);
    assignRetained(m_originalFrame, m_sprite ? m_sprite->getSpriteFrame() : nullptr);
    // Forgets the last index, so the first update of every run sets a frame even when it is the
    // one shown last.
    m_shown = kNoFrame;
}

void Animate::stop() {
    if (m_sprite && m_originalFrame && m_animation->getRestoreOriginalFrame()) {
        m_sprite->setSpriteFrame(m_originalFrame);
    }
    safeRelease(m_originalFrame);
    m_sprite = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    const std::vector<SpriteFrame*>& frames = m_animation->getFrames();
    if (!m_sprite || frames.empty()) return;
    // Frame i from t = i / n; the tolerance keeps a frame boundary that falls on a step from slipping
    // to the next step through rounding.
    const double n = static_cast<double>(frames.size());
    // At t = 1 the product reaches the frame count, so it is held at the last index: of 4 frames,
    // t = 0.5 gives 2 and t = 1 gives 3.
    const size_t index = std::min(frames.size() - 1, static_cast<size_t>(t * n * (1 + kTimeTolerance)));
    if (index == m_shown) return;
    m_sprite->setSpriteFrame(frames[index]);
    m_shown = index;
}

}  // namespace engine
