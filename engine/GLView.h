#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

enum class ResolutionPolicy { SHOW_ALL };

struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

// The view onto the window: its frame size in device pixels and the design resolution the game
// draws in. Hosts report touches in window pixels (origin top-left, y down); the view converts them
// to design units and queues them for the next frame.
class GLView : public Ref {
public:
    // The frame size hosts use when they install no view of their own.
    static constexpr float kDefaultFrameWidth = 640;
    static constexpr float kDefaultFrameHeight = 1024;

    // A view named `name` with the default frame size (hosts install their own before launching).
    static GLView* create(const std::string& name);
    // A view without a window, for the headless host and tools.
    static GLView* createHeadless(const Size& frameSize);

    const std::string& getName() const { return m_name; }
    const Size& getFrameSize() const { return m_frameSize; }
    // Keeps the design resolution and refits it to the new frame.
    void setFrameSize(const Size& size);

    // SHOW_ALL: scale = min(frame w / w, frame h / h) on both axes; the viewport is centred. The
    // window size becomes (w, h). Non-positive sizes are ignored.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design size, or the frame size while none is set.
    Size getDesignResolutionSize() const;
    // Device pixels per design unit (1 while no design resolution is set).
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // The viewport in window pixels (origin at the lower-left corner).
    const Rect& getViewportRect() const { return m_viewport; }

    // Window pixels (origin top-left, y down) → design units (origin lower-left, y up).
    Vec2 convertWindowToDesign(float pixelX, float pixelY) const;

    // Host input, in window pixels; queued for the next frame's input step.
    void handleTouchBegan(int id, float pixelX, float pixelY);
    void handleTouchMoved(int id, float pixelX, float pixelY);
    void handleTouchEnded(int id, float pixelX, float pixelY);
    void handleTouchCancelled(int id, float pixelX, float pixelY);

    // The attributes hosts use to create the GL context; set by the delegate before launching.
    static void setContextAttributes(const GLContextAttrs& attrs);
    static GLContextAttrs getContextAttributes();

protected:
    GLView(const std::string& name, const Size& frameSize);

private:
    void refit();

    std::string m_name;
    Size m_frameSize;
    Size m_designSize;
    bool m_hasDesignSize = false;
    float m_scaleX = 1;
    float m_scaleY = 1;
    Rect m_viewport;
};

}  // namespace engine
