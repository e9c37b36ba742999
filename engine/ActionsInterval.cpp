/*
 * Animates a node's position, rotation, scale, opacity, colour or visibility over a duration. The
 * create functions store the end value or the change and return an autoreleased action.
 * startWithTarget then reads the node's current value and update(t) works from it, so a start must
 * come before the first update. Clones go through create again and carry the settings but no
 * captured start value.
 */
#include "engine/ActionsInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace engine {

namespace {

// Exact at both ends: lerp(a, b, 0) == a and lerp(a, b, 1) == b.
float lerp(float a, float b, float t) {
    // The form a + (b - a) * t could miss b at t = 1 through rounding.
    return a * (1 - t) + b * t;
}

Vec2 lerp(const Vec2& a, const Vec2& b, float t) {
    return Vec2(lerp(a.x, b.x, t), lerp(a.y, b.y, t));
}

uint8_t lerpByte(uint8_t a, uint8_t b, float t) {
    // The clamp keeps a t outside 0 to 1 from wrapping in the byte: from 0 to 255 at t = 1.2 the
    // blend is 306, which would be stored as 50. Halves round up, so 255 to 0 at t = 0.5 gives
    // 128.
    return static_cast<uint8_t>(std::lround(std::clamp(lerp(a, b, t), 0.0f, 255.0f)));
}

template <typename T>
T* made(T* action, float duration) {
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

}  // namespace

// --- MoveTo

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    MoveTo* a = made(new MoveTo(), duration);
    a->m_end = position;
    return a;
}

MoveTo* MoveTo::clone() const {
    return create(m_duration, m_end);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start rather than in create, so that in a Sequence the move begins where the
    // step before left the node.
    m_start = target->getPosition();
}

void MoveTo::update(float t) {
    m_target->setPosition(lerp(m_start, m_end, t));
}

// --- MoveBy

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    MoveBy* a = made(new MoveBy(), duration);
    a->m_delta = delta;
    return a;
}

MoveBy* MoveBy::clone() const {
    return create(m_duration, m_delta);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both begin equal to the node's position, so the first update finds no outside movement
    // unless someone moved the node in between.
    m_start = m_previous = target->getPosition();
}

void MoveBy::update(float t) {
    // Whatever moved the node since the last update is folded into the start position before the
    // new one is computed. With a delta of 100 from 0, the update at t = 0.5 sets 50; if someone
    // then moves the node to 60, the start becomes 10 and the move ends at 110.
    m_start += m_target->getPosition() - m_previous;
    m_previous = m_start + m_delta * t;
    m_target->setPosition(m_previous);
}

// --- RotateTo

RotateTo* RotateTo::create(float duration, float degrees) {
    RotateTo* a = made(new RotateTo(), duration);
    a->m_end = degrees;
    return a;
}

RotateTo* RotateTo::clone() const {
    return create(m_duration, m_end);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateTo::update(float t) {
    m_target->setRotation(lerp(m_start, m_end, t));
}

// --- RotateBy

RotateBy* RotateBy::create(float duration, float degrees) {
    RotateBy* a = made(new RotateBy(), duration);
    a->m_delta = degrees;
    return a;
}

RotateBy* RotateBy::clone() const {
    return create(m_duration, m_delta);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t) {
    // Unlike MoveBy, this writes an angle computed from the start alone, so a rotation set by
    // others during the run is overwritten by the next update.
    m_target->setRotation(m_start + m_delta * t);
}

// --- ScaleTo

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    ScaleTo* a = made(new ScaleTo(), duration);
    a->m_endX = scaleX;
    a->m_endY = scaleY;
    return a;
}

ScaleTo* ScaleTo::clone() const {
    return create(m_duration, m_endX, m_endY);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    m_target->setScaleX(lerp(m_startX, m_endX, t));
    m_target->setScaleY(lerp(m_startY, m_endY, t));
}

// --- FadeTo, FadeIn, FadeOut

void FadeTo::initWithOpacity(float duration, uint8_t opacity) {
    // FadeIn and FadeOut set their end value through this method, because m_end is private to
    // FadeTo.
    initWithDuration(duration);
    m_end = opacity;
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    FadeTo* a = new FadeTo();
    a->initWithOpacity(duration, opacity);
    a->autorelease();
    return a;
}

FadeTo* FadeTo::clone() const {
    return create(m_duration, m_end);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getOpacity();
}

void FadeTo::update(float t) {
    m_target->setOpacity(lerpByte(m_start, m_end, t));
}

FadeIn* FadeIn::create(float duration) {
    FadeIn* a = new FadeIn();
    a->initWithOpacity(duration, 255);
    a->autorelease();
    return a;
}

FadeIn* FadeIn::clone() const {
    return create(m_duration);
}

FadeOut* FadeOut::create(float duration) {
    FadeOut* a = new FadeOut();
    a->initWithOpacity(duration, 0);
    a->autorelease();
    return a;
}

FadeOut* FadeOut::clone() const {
    return create(m_duration);
}

// --- TintTo

TintTo* TintTo::create(float duration, const Color3B& color) {
    TintTo* a = made(new TintTo(), duration);
    a->m_end = color;
    return a;
}

TintTo* TintTo::clone() const {
    return create(m_duration, m_end);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}

void TintTo::update(float t) {
    m_target->setColor(Color3B(lerpByte(m_start.r, m_end.r, t), lerpByte(m_start.g, m_end.g, t),
                               lerpByte(m_start.b, m_end.b, t)));
}

// --- DelayTime

DelayTime* DelayTime::create(float duration) {
    return made(new DelayTime(), duration);
}

DelayTime* DelayTime::clone() const {
    return create(m_duration);
}

// --- Blink

Blink* Blink::create(float duration, unsigned blinks) {
    Blink* a = made(new Blink(), duration);
    a->m_blinks = blinks;
    return a;
}

Blink* Blink::clone() const {
    return create(m_duration, m_blinks);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_originalVisible = target->isVisible();
}

void Blink::update(float t) {
    // The end needs its own case: with 2 blinks, t = 1 gives slices = 2, whose fraction 0 would
    // count as a first half and leave the visibility inverted. With 0 blinks the fraction is 0
    // throughout, which would invert it for the whole run.
    if (t >= 1 || m_blinks == 0) {
        m_target->setVisible(m_originalVisible);
        return;
    }
    // The whole part counts finished blinks and the fraction is the place within the current one.
    // With 2 blinks, t = 0.3 gives 0.6, a second half, and t = 0.6 gives 1.2, a first half.
    const float slices = t * static_cast<float>(m_blinks);
    const bool firstHalf = slices - std::floor(slices) < 0.5f;
    m_target->setVisible(firstHalf ? !m_originalVisible : m_originalVisible);
}

void Blink::stop() {
    // Restored ahead of the base class's stop, while m_target is still at hand.
    if (m_target) m_target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

}  // namespace engine
