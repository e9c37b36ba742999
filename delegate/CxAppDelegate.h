#pragma once
#include "engine/Application.h"

// The game's application: at launch it fits the design resolution and shows the splash, whose
// loading steps end in the title; afterwards it passes the background and foreground notices on to
// the running scene, the director, the save data and the audio. Until the splash has finished both
// notices only keep track of whether the application is in the foreground.
class CxAppDelegate : public engine::Application {
public:
    CxAppDelegate() = default;
    ~CxAppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // 8-bit red, green, blue and alpha; no depth or stencil buffer.
    void initGLContextAttrs() override;

    bool m_isForeground = true;  // false between a background and the next foreground notice
    bool m_isStarted = false;    // the splash has finished and the title has been requested

private:
    // The splash's finish callback.
    void onStarted();
};
