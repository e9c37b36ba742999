#pragma once
#include <vector>

#include "engine/Ref.h"

namespace engine {

class SpriteFrame;

// A frame animation: sprite frames (retained), shown one after another for `delayPerUnit` seconds
// each, and whether the frame shown before the animation is put back when it stops.
class Animation : public Ref {
public:
    static Animation* create();
    // Null frames are skipped.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit);
    ~Animation() override;

    // A copy sharing the frames.
    Animation* clone() const;

    // Ignores null.
    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<SpriteFrame*>& getFrames() const { return m_frames; }

    void setDelayPerUnit(float seconds) { m_delayPerUnit = seconds; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    // Frames × delay per unit.
    float getDuration() const { return static_cast<float>(m_frames.size()) * m_delayPerUnit; }

    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }

private:
    Animation() = default;

    std::vector<SpriteFrame*> m_frames;
    float m_delayPerUnit = 0;
    bool m_restoreOriginalFrame = false;
};

}  // namespace engine
