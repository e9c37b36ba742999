#pragma once
#include <cstdint>

#include "engine/Action.h"
#include "engine/Color.h"
#include "engine/Math.h"

// The rest of the interval family, so that one include gives all of it.
#include "engine/ActionsComposite.h"
#include "engine/Animate.h"
#include "engine/OrbitCamera.h"
#include "engine/ProgressFromTo.h"

namespace engine {

// Interval actions on node properties. Each captures its start values in startWithTarget and is a
// pure function of t from them; update(1) applies exactly the end value.

// From the position at start to `position`, linear in t.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 m_start;
    Vec2 m_end;
};

// Moves by `delta` over the duration. Stackable: each update adds the change of this action's own
// displacement since its previous update, so concurrent MoveBys add up and a setPosition made
// meanwhile is kept.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 m_delta;
    Vec2 m_start;     // start position, shifted by whatever others did to the position meanwhile
    Vec2 m_previous;  // the position this action set last
};

// From the rotation at start to `degrees`, by the direct difference (no shortest-way wrapping):
// RotateTo(d, 350) from 10 turns 340 degrees clockwise.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_start = 0;
    float m_end = 0;
};

// Adds `degrees` to the rotation at start over the duration.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_delta = 0;
    float m_start = 0;
};

// From the x and y scales at start, separately, to the targets.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_startX = 1;
    float m_startY = 1;
    float m_endX = 1;
    float m_endY = 1;
};

// From the opacity at start to `opacity` (Node::setOpacity, so it works on every node, a colour
// layer's alpha included).
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo() = default;
    void initWithOpacity(float duration, uint8_t opacity);

private:
    uint8_t m_start = 255;
    uint8_t m_end = 255;
};

// FadeTo 255.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
};

// FadeTo 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
};

// From the colour at start to `color`, per channel.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B m_start;
    Color3B m_end;
};

// Does nothing for its duration.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
};

// `blinks` blinks over the duration. The duration is cut into `blinks` equal slices; during the first
// half of each slice the node's visibility is the opposite of what it was at start, during the second
// half it is back. The end and stop() (also an early one) restore the visibility found at start.
// Blink(1, 2) blinks once every 0.5 s. With 0 blinks nothing changes.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned blinks);
    Blink* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    unsigned m_blinks = 0;
    bool m_originalVisible = true;
};

}  // namespace engine
