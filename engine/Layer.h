#pragma once
#include "engine/Node.h"

namespace engine {

class Event;
class Touch;

// A window-sized node whose origin sits at its position (the anchor, (0.5, 0.5) by default, only
// serves as the pivot). It declares the four one-by-one touch operations for subclasses but registers
// no listener itself.
class Layer : public Node {
public:
    static Layer* create();
    // Sets the content size to the window size.
    bool init() override;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

protected:
    Layer();
};

}  // namespace engine
