#pragma once
#include <cstddef>

#include "engine/Action.h"

namespace engine {

class Animation;
class Sprite;
class SpriteFrame;

// Plays an Animation on a Sprite target (other targets are left alone); duration = the animation's.
// Of n frames, frame i shows from t = i / n. Changing the frame keeps the sprite's flips, colour and
// transform. When the animation restores the original frame, stop() (at the end or early) puts back
// the frame the sprite showed at start; under Repeat every pass so starts from it again.
class Animate : public ActionInterval {
public:
    // Null without an animation.
    static Animate* create(Animation* animation);
    ~Animate() override;

    Animate* clone() const override;
    Animation* getAnimation() const { return m_animation; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    static constexpr size_t kNoFrame = static_cast<size_t>(-1);

    Animation* m_animation = nullptr;
    Sprite* m_sprite = nullptr;              // the target as a sprite, or null
    SpriteFrame* m_originalFrame = nullptr;  // retained while running
    size_t m_shown = kNoFrame;               // index of the frame this action set last
};

}  // namespace engine
