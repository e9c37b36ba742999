#pragma once

// The particle backdrops of the stage backgrounds, as constant data. CxStageFactory turns a preset
// into a particle system; positions are measured on the screen of ccx::CCxUtilScreen.

// A length on the screen in design units: a sum of multiples of the window's and the active area's
// measures and a constant.
struct CxScreenLength {
    float winWidth;      // × m_winWidth
    float winHeight;     // × m_winHeight
    float activeRight;   // × m_activeRight
    float activeHeight;  // × m_activeHeight
    float units;
};

// Gravity mode: particles fly off at a speed and are pulled by a constant gravity.
struct CxBackdropGravity {
    float speed, speedVar;
    float gravityX, gravityY;
    float radialAccel, radialAccelVar;
    float tangentialAccel, tangentialAccelVar;
};

// Radius mode: particles circle the emitter while their radius goes from start to end.
struct CxBackdropRadius {
    CxScreenLength startRadius, startRadiusVar;
    float endRadius, endRadiusVar;          // -1: the start radius
    float rotatePerSecond, rotatePerSecondVar;  // degrees per second
};

struct CxBackdropPreset {
    int totalParticles;
    float life, lifeVar;  // seconds
    CxScreenLength x, y, xVar, yVar;  // emitter position in the back layer and its variance
    bool radiusMode;
    CxBackdropGravity gravity;  // used in gravity mode
    CxBackdropRadius radius;    // used in radius mode
    float angle, angleVar;      // degrees
    float startSpin, startSpinVar;
    bool setsEndSpin;           // false: the particle system's own end spin
    float endSpin, endSpinVar;
    float startSize, startSizeVar;
    float endSize, endSizeVar;  // end size -1: the start size
    int prewarmSteps;           // steps of 0.2 s run before the backdrop is first drawn
};

namespace stagedata {

// The pre-warming time step, seconds.
constexpr float kBackdropPrewarmStep = 0.2f;

extern const CxBackdropPreset kBackdrop00, kBackdrop01, kBackdrop02, kBackdrop05, kBackdrop07, kBackdrop08,
    kBackdrop09, kBackdrop09b, kBackdrop13, kBackdrop14, kBackdrop15, kBackdrop16;

}  // namespace stagedata
