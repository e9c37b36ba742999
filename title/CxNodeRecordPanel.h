#pragma once
#include "engine/Node.h"

namespace engine {
class Label;
}

// The records panel: a tilted card with the totals of one world, or of the whole game, and a share
// button. It drops in from the top with a bounce and slides back up when hidden.
class CxNodeRecordPanel : public engine::Node {
public:
    static constexpr int kSlideIdle = 0;
    static constexpr int kSlidingIn = 1;
    static constexpr int kSlidingOut = 2;
    static constexpr int kTagShare = 12101;

    static CxNodeRecordPanel* create();

    // Fills the card with the totals of world 0 or 1, or of the whole game for -1. Another world,
    // or one without a record, leaves the card as it was.
    void setWorld(int world);
    void show(bool show);
    void showToggle();
    bool isShown() const;

    engine::Node* m_card = nullptr;  // child; none until the first filled setWorld
    int m_slideState = kSlideIdle;

protected:
    CxNodeRecordPanel() = default;
};
