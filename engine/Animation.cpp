/*
 * Holds an ordered list of retained frames with their timing; frames enter it through
 * addSpriteFrame, which create and clone rely on too.
 */
#include "engine/Animation.h"

#include "engine/SpriteFrame.h"

namespace engine {

Animation* Animation::create() {
    Animation* a = new Animation();
    a->autorelease();
    return a;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit) {
    Animation* a = create();
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->m_delayPerUnit = delayPerUnit;
    return a;
}

Animation::~Animation() {
    for (SpriteFrame* f : m_frames) f->release();
}

Animation* Animation::clone() const {
    Animation* a = createWithSpriteFrames(m_frames, m_delayPerUnit);
    a->m_restoreOriginalFrame = m_restoreOriginalFrame;
    return a;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // One reference per entry: a frame listed twice is retained twice, matching the destructor's
    // release of each entry.
    frame->retain();
    m_frames.push_back(frame);
}

}  // namespace engine
