#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Application.h"
#include "engine/Math.h"
#include "engine/NullAudio.h"

namespace engine {

class GLView;

// Drives the engine without a window: a headless GL view of the given frame size (pixels), the main
// loop at a fixed dt (the director's animation interval, 1/60 s), injected touches and back key,
// background and foreground notices, and the overrides tests and tools need. The caller sets the
// design resolution on getView() (or lets the application delegate do it in launch()).
// Destroying the host resets the director (running scene ended, pool drained, fresh services), so
// every host runs independently of the previous one.
class HeadlessHost {
public:
    explicit HeadlessHost(const Size& frameSize = Size(640, 1024));
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    GLView* getView() const { return m_view; }
    // The recording audio backend, installed for the host's lifetime.
    NullAudio& getAudio() { return m_audio; }

    // Runs the registered Application: context attributes, then did-finish-launching. False when
    // there is no application or launching failed.
    bool launch();

    // Runs `frames` frames of the main loop, each with dt = the animation interval.
    void step(int frames = 1);

    // Touches by id, in window pixels (origin top-left, y down), delivered at the next frame.
    void touchDown(int id, float x, float y);
    void touchMove(int id, float x, float y);
    void touchUp(int id, float x, float y);
    void touchCancel(int id, float x, float y);

    // The back key, delivered at the next frame.
    void pressBack();
    void releaseBack();

    // The application delegate's background and foreground notices (no effect without an app).
    void enterBackground();
    void enterForeground();

    // Overrides. The language starts as English and the engine generator with seed 1.
    void setLanguage(LanguageType language);
    void setWritablePath(const std::string& path);
    void seedRandom(uint32_t seed);

    // Simulates a lost GL context: the context loss handler (if any) replaces the graphics context,
    // the renderer rebuilds its programs and textures, then the engine dispatches
    // "event_renderer_recreated" once.
    void loseContext();
    // Installed by a host that owns a real graphics context: destroys it and makes a fresh one current,
    // with every backend object gone, as a phone does when the application goes to the background.
    using ContextLoss = std::function<void()>;
    void setContextLoss(ContextLoss handler) { m_contextLoss = std::move(handler); }

    // Writes the last drawn frame as a PNG. Frame capture needs a backend that keeps pixels; it is
    // installed with setFrameCapture (the GL backend does). False when none is installed.
    using FrameCapture = std::function<bool(const std::string& pngPath)>;
    void setFrameCapture(FrameCapture capture) { m_frameCapture = std::move(capture); }
    bool captureFrame(const std::string& pngPath) const;

private:
    GLView* m_view = nullptr;
    NullAudio m_audio;
    FrameCapture m_frameCapture;
    ContextLoss m_contextLoss;
};

}  // namespace engine
