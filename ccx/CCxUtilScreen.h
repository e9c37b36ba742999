#pragma once
#include "engine/Math.h"

namespace engine {
class Sprite;
}

namespace ccx {

// The game's design resolution, in design units, that every screen is laid out in, and the band at
// the bottom of the window that lies outside its active area.
constexpr float kDesignWidth = 640;
constexpr float kDesignHeight = 1024;
constexpr float kDesignBottomBand = 100;

// Fits the design resolution to the device screen and keeps the window's edges, the active area
// (the window less the top and bottom margins) and its centre, from which screens place their nodes.
// One program-wide instance, m_thisGlobal. Every field is 0 until init, except m_viewScale (1).
class CCxUtilScreen {
public:
    static CCxUtilScreen m_thisGlobal;

    // What init does with the view's design resolution before it reads the window.
    enum class Fit {
        kShowAll,  // fits it to the frame first (setDesignResolutionSizeWithShowAll)
        kKeep,     // keeps the one the view has
    };

    virtual ~CCxUtilScreen() = default;

    // Fits or keeps the design resolution, then fills every field from the window size and the
    // view's scale.
    void init(Fit fit, float designWidth, float designHeight, float marginTop, float marginBottom);
    // Keeps the design width and grows the height, or keeps the height and grows the width, so that
    // the whole frame is used and a w × h area is always visible; applied with show-all.
    void setDesignResolutionSizeWithShowAll(float w, float h);

    // A design offset from the centre of the active area, as a window position.
    float getScaledActiveCX(float x) const;
    float getScaledActiveCY(float y) const;

    // Stretches the sprite over the window (separate x and y scales), anchored at (0, 0).
    void fitSpriteInWindowShowAll(engine::Sprite* sprite) const;
    // Covers the window keeping the sprite's aspect, centred.
    void fitSpriteInWindowFixAspect(engine::Sprite* sprite) const;

    float m_designWidth = 0;
    float m_designHeight = 0;
    float m_marginTop = 0;
    float m_marginBottom = 0;
    float m_winWidth = 0;
    float m_winHeight = 0;
    float m_screenLeft = 0;
    float m_screenRight = 0;
    float m_screenTop = 0;
    float m_screenBottom = 0;
    engine::Rect m_screenRect;
    float m_activeWidth = 0;
    float m_activeHeight = 0;
    float m_activeLeft = 0;
    float m_activeRight = 0;
    float m_activeTop = 0;
    float m_activeBottom = 0;
    float m_activeCX = 0;
    float m_activeCY = 0;
    engine::Rect m_activeRect;
    float m_viewScale = 1.0f;
};

}  // namespace ccx
