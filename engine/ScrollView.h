#pragma once
#include <vector>

#include "engine/Node.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class ScrollView;
class Touch;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    // After every change of the content offset: drags, deceleration, animation frames and sets.
    virtual void scrollViewDidScroll(ScrollView*) {}
    // Part of the interface; the scroll view never zooms.
    virtual void scrollViewDidZoom(ScrollView*) {}
};

// A rectangular window onto a container node that a finger drags around. The scroll view's own
// content size is the view size, its origin is the view's lower-left corner (the anchor only serves
// as pivot), and the container's position is the content offset. Drawing of the children is
// clipped to the view rectangle.
//
// Touches: one scene-graph listener (swallowing off unless set) calls the virtual touch operations.
// Began refuses when the view or an ancestor is invisible, when the touch lies outside the view
// rectangle, or when two touches are tracked already. With one finger down, a movement of more than
// kDragThreshold units from where it went down counts as a drag (isTouchMoved); from then on the
// container follows the finger along the scrolling direction, limited to the offsets between
// minContainerOffset and maxContainerOffset (no overscroll). A second finger stops the drag.
//
// Deceleration: releasing a drag hands the last movement per frame on as a velocity; the content
// keeps moving with it, the velocity shrinking by kDecelerationRate per 1/60 s, until it drops below
// kStopSpeed units per frame or the offset reaches a limit, where it stops. Because drags never leave
// the limits, the content always comes to rest inside them. A non-animated setContentOffset, a new
// touch or an animated scroll stops the deceleration.
class ScrollView : public Node {
public:
    enum class Direction { Horizontal, Vertical, Both };

    // Movement (in units) from the touch's start that counts as a drag.
    static constexpr float kDragThreshold = 5.0f;
    // Length of an animated setContentOffset, in seconds.
    static constexpr float kAnimatedScrollDuration = 0.15f;
    // Tag of the move action an animated setContentOffset runs on the container.
    static constexpr int kAnimatedScrollTag = 0x5C011;
    static constexpr float kDecelerationRate = 0.95f;
    static constexpr float kStopSpeed = 1.0f;

    ~ScrollView() override;
    // Uses `container` as content, or a new empty node when it is null.
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    Node* getContainer() const { return m_container; }
    const Size& getViewSize() const { return getContentSize(); }

    void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }

    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return m_delegate; }

    // Not animated: moves the container at once, without clamping, and stops any deceleration.
    // Animated: runs a move action (tag kAnimatedScrollTag) over kAnimatedScrollDuration on the
    // container; stopping the container's actions cuts it short where it is.
    void setContentOffset(const Vec2& offset, bool animated = false);
    Vec2 getContentOffset() const;
    // view size − container size, per axis; and (0, 0).
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    // Creates or removes the touch listener (created by init).
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_listener != nullptr; }
    void setSwallowTouches(bool swallow);

    bool isTouchMoved() const { return m_touchMoved; }
    size_t getTouchCount() const { return m_touchIds.size(); }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void onExit() override;
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    ScrollView() = default;

    // Every offset change ends here; subclasses that follow the offset extend it.
    virtual void onScroll();
    bool isTrackedTouch(const Touch* touch) const;

private:
    bool isShownInTree() const;
    void moveContainer(const Vec2& offset);
    Vec2 clampOffset(const Vec2& offset) const;
    void startDeceleration();
    void stopDeceleration();
    void decelerate(float dt);
    void followAnimatedScroll(float dt);
    void forgetTouch(const Touch* touch);

    Node* m_container = nullptr;  // retained, also a child
    Direction m_direction = Direction::Both;
    ScrollViewDelegate* m_delegate = nullptr;
    EventListenerTouchOneByOne* m_listener = nullptr;  // retained while touch is enabled
    bool m_swallowTouches = false;

    std::vector<int> m_touchIds;
    bool m_dragging = false;
    bool m_touchMoved = false;
    Vec2 m_touchPoint;          // last point the drag followed, in the view's space
    Vec2 m_scrollDistance;      // last drag step, the velocity of the deceleration
    Vec2 m_lastNotifiedOffset;  // offset at the last did-scroll of an animated scroll
};

}  // namespace engine
