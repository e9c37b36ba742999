/*
 * Checks that an Animate action shows the right sprite frame at each step and handles the original
 * frame correctly at the end, on repeats and when stopped early. The fixture cuts five one-pixel
 * frames from a single texture, one for the sprite's own look and four for the animation. Frames
 * are compared by pointer, so their pixels don't matter. The tests count steps of 1/60 s, so a
 * delay of 0.2 s holds a frame for 12 steps and 0.1 s for 6.
 */
#include <vector>

#include "ActionTestScene.h"
#include "engine/ActionsInterval.h"
#include "engine/Animation.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

using namespace engine;

namespace actiontest {
namespace {

class Animating : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        const std::vector<uint8_t> pixels(5 * 4, 255);
        Texture2D* texture = Texture2D::createWithData(pixels.data(), PixelFormat::RGBA8888, 5, 1);
        // Takes the fifth pixel, while the animation uses columns 0 to 3, so the original can't be
        // mistaken for an animation frame.
        m_original = SpriteFrame::create(texture, Rect(4, 0, 1, 1));
        for (int i = 0; i < 4; ++i) m_frames.push_back(SpriteFrame::create(texture, Rect(static_cast<float>(i), 0, 1, 1)));
        // Kept for animations made after the first frame has drained the pool.
        for (SpriteFrame* f : m_frames) f->retain();
        m_sprite = Sprite::createWithSpriteFrame(m_original);
        // A flip that isn't the default reveals whether changing the frame resets it.
        m_sprite->setFlippedX(true);
        m_scene->addChild(m_sprite);
    }

    void TearDown() override {
        // Balances the retain() calls in SetUp().
        for (SpriteFrame* f : m_frames) f->release();
    }

    Animate* animate(float delay, bool restore) {
        Animation* animation = Animation::createWithSpriteFrames(m_frames, delay);
        animation->setRestoreOriginalFrame(restore);
        return Animate::create(animation);
    }

    SpriteFrame* m_original = nullptr;
    std::vector<SpriteFrame*> m_frames;
    Sprite* m_sprite = nullptr;
};

TEST_F(Animating, FrameIShowsFromIOverNAndTheOriginalComesBack) {
    // Four frames of 0.2 s: frame i from step 12 i on, at 1/60 s.
    Animate* a = animate(0.2f, true);
    EXPECT_FLOAT_EQ(a->getDuration(), 0.8f);
    m_sprite->runAction(a);
    for (int step = 1; step < 48; ++step) {
        frame();
        // Integer division gives the index: step 11 is still frame 0, step 12 is frame 1 and step
        // 47 is frame 3.
        ASSERT_EQ(m_sprite->getSpriteFrame(), m_frames[step / 12]) << "step " << step;
        ASSERT_TRUE(m_sprite->isFlippedX());
    }
    // Step 48 completes the 0.8 s, and in this same step the original frame must be back and the
    // action gone.
    frame();
    EXPECT_EQ(m_sprite->getSpriteFrame(), m_original);
    EXPECT_TRUE(m_sprite->isFlippedX());
    EXPECT_EQ(m_sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(Animating, WithoutRestoreTheLastFrameStays) {
    m_sprite->runAction(animate(0.1f, false));
    // The animation takes 24 steps, so six more show that the last frame stays after the end.
    frames(30);
    EXPECT_EQ(m_sprite->getSpriteFrame(), m_frames[3]);
}

TEST_F(Animating, RepeatedPassesStartFromTheRestoredFrame) {
    Animate* a = animate(0.1f, true);
    m_sprite->runAction(Repeat::create(a, 3));
    // A pass takes 24 steps, so this stops 7 steps into the second one. With 6 steps to a frame,
    // that is index 1.
    frames(24 + 7);  // into the second pass, its first frame
    EXPECT_EQ(m_sprite->getSpriteFrame(), m_frames[1]);
    // Brings the total to 85 steps, past the 72 that three passes need.
    frames(6 + 24 + 24);
    EXPECT_EQ(m_sprite->getSpriteFrame(), m_original);
}

TEST_F(Animating, StoppingEarlyRestoresAndOtherTargetsAreLeftAlone) {
    Action* a = m_sprite->runAction(animate(0.2f, true));
    frames(20);
    EXPECT_EQ(m_sprite->getSpriteFrame(), m_frames[1]);
    m_sprite->stopAction(a);
    EXPECT_EQ(m_sprite->getSpriteFrame(), m_original);

    // A plain node has no sprite frame to change; the action must still run its 24 steps and
    // finish.
    Node* plain = addNode();
    plain->runAction(animate(0.1f, true));
    frames(30);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

}  // namespace
}  // namespace actiontest
