#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Action;
class Renderer;
class ProgramState;
class Sprite;
class Touch;

// The scene-graph node. Positions are in the parent's node space, whose origin is the parent's
// lower-left content corner; the anchor point (a fraction of the content size) sits at the position
// and is the pivot of scale and rotation. Rotation is in degrees, clockwise.
class Node : public Ref {
public:
    static Node* create();
    ~Node() override;
    virtual bool init() { return true; }
    // Nodes alive in the program, in a scene or not: what a scene change leaves behind shows here.
    static size_t getLiveCount();

    // --- Properties
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    // The anchor point in node units (anchor × content size).
    Vec2 getAnchorPointInPoints() const;

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }

    virtual void setScale(float s);
    void setScale(float sx, float sy);
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    // Meaningful when the x and y scales are equal; returns the x scale.
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }

    virtual void setVisible(bool visible);
    bool isVisible() const { return m_visible; }

    // Layers, scenes, menus and scroll views keep their origin at the position; the anchor then only
    // serves as pivot.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }

    // Colour and opacity multiply the node's picture. With cascading on, children's displayed values
    // are their own times this node's displayed value / 255.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return m_realOpacity; }
    uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return m_realColor; }
    const Color3B& getDisplayedColor() const { return m_displayedColor; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    // Recomputes the displayed values from the parent's displayed ones, down the subtree.
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    // Always 0: the game never sets a global z-order.
    float getGlobalZOrder() const { return 0; }
    int getLocalZOrder() const { return m_localZOrder; }
    // Changes the z-order among the siblings; the node counts as the most recently added for ties.
    void setLocalZOrder(int z);

    // --- Hierarchy
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    // The first child with the tag in child order, or null.
    Node* getChildByTag(int tag) const;
    // Children in drawing order: ascending z, equal z in insertion order.
    const std::vector<Node*>& getChildren() const { return m_children; }
    size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }

    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);

    bool isRunning() const { return m_running; }

    // --- Lifecycle
    // onEnter enters the subtree and resumes this node's actions, schedules and listeners; subclasses
    // call the base first. onExit pauses them and exits the subtree; subclasses call the base last.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and unschedules callbacks of this node and its whole subtree.
    virtual void cleanup();

    // Public pause and resume of this node's actions, schedules and node-bound listeners. The engine's
    // own enter and exit handling never calls these two.
    virtual void pause();
    virtual void resume();

    // --- Space conversions (2D transforms of the parent chain)
    // Kept from one call to the next, and recomputed only after a property it depends on changed.
    const Mat4& getNodeToParentTransform() const;
    Mat4 getNodeToWorldTransform() const;
    Mat4 getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAnchored(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAnchored(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;

    // An extra transform applied about the node's pivot, after rotation and scale (the orbit camera).
    // Used for drawing only; the conversions above ignore it.
    void setAdditionalTransform(const Mat4* transform);
    bool hasAdditionalTransform() const { return m_hasAdditionalTransform; }

    // --- Actions
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    // The node's own actions, paused ones included.
    size_t getNumberOfRunningActions() const;

    // --- Scheduling
    using TimerCallback = std::function<void(float)>;
    // Calls update(dt) every frame (priority 0).
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(const TimerCallback& callback, float interval, const std::string& key);
    void schedule(const TimerCallback& callback, float interval, unsigned repeat, float delay, const std::string& key);
    void scheduleOnce(const TimerCallback& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    virtual void update(float dt);

    // --- Drawing
    // Returns at once for an invisible node; otherwise sorts the children, visits those with z < 0,
    // draws itself, then visits the rest.
    virtual void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags);
    virtual void draw(Renderer* renderer, const Mat4& transform, uint32_t flags);
    // parentTransform × getNodeToParentTransform(): the transform a visit draws the node with. Kept
    // from one visit to the next while neither factor changed.
    const Mat4& getVisitTransform(const Mat4& parentTransform);
    // This node as a sprite; null for any other kind of node. A batch node asks it of every node it
    // draws, every frame: cheaper than a cast through the class hierarchy.
    virtual Sprite* asSprite() { return nullptr; }
    void setProgramState(ProgramState* state);
    ProgramState* getProgramState() const { return m_programState; }

protected:
    Node();

    // The non-virtual paths used by entering and leaving the scene graph.
    void resumeSchedulerAndActions();
    void pauseSchedulerAndActions();
    // Called after the displayed colour or opacity changed, for nodes that keep coloured vertices.
    virtual void onDisplayedColorChanged() {}

private:
    void insertChild(Node* child, int z);
    void detachChild(Node* child, size_t index, bool cleanup);
    void cascadeOpacityToChildren();
    void cascadeColorToChildren();
    // The cached transforms must be recomputed: a property they depend on changed.
    void markTransformDirty();

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    bool m_visible = true;
    bool m_ignoreAnchorPointForPosition = false;

    uint8_t m_realOpacity = 255;
    uint8_t m_displayedOpacity = 255;
    Color3B m_realColor = Color3B::WHITE;
    Color3B m_displayedColor = Color3B::WHITE;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;

    int m_tag = -1;
    int m_localZOrder = 0;
    unsigned m_orderOfArrival = 0;

    std::vector<Node*> m_children;
    Node* m_parent = nullptr;
    bool m_running = false;

    bool m_hasAdditionalTransform = false;
    Mat4 m_additionalTransform;

    // Caches of getNodeToParentTransform and getVisitTransform.
    mutable Mat4 m_transform;
    mutable bool m_transformDirty = true;
    Mat4 m_visitParentTransform;
    Mat4 m_visitTransform;
    bool m_visitTransformDirty = true;

    ProgramState* m_programState = nullptr;
};

}  // namespace engine
