/*
 * Opens the window, builds the engine host on its GL context and runs a paced loop until a quit, a
 * finish request or the frame limit. The set-up order matters: the backend needs the window's
 * context, and the renderer and audio backends are in place before the game starts. Each frame
 * drains the SDL events into the host, steps the engine, opens a stage still pending, takes the
 * screenshot if it is due, and swaps. WindowSession holds what the event handler, the callbacks
 * and the loop share, and its member order settles the teardown.
 */
#include "desktop/WindowRun.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <memory>
#include <string>

#include "desktop/DesktopBridge.h"
#include "desktop/HostSetup.h"
#include "desktop/SdlAudio.h"
#include "desktop/SdlWindow.h"
#include "desktop/StagePlay.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/HeadlessHost.h"
#include "engine/Renderer.h"
#include "engine/gl/FramebufferPng.h"
#include "engine/gl/GlBackend.h"

namespace desktop {

namespace {

// Integer division gives 16 ms, not 16.67, so the delay alone would allow about 62 frames a
// second.
constexpr Uint32 kFrameMs = 1000 / 60;
constexpr int kDefaultScreenshotFrames = 60;

// The engine side of a window is a HeadlessHost, as in every other run: fixed-dt frames, input in
// window pixels, the background and foreground notices, the frame capture and the context loss hook.
// Everything that lives as long as the window: declared in the order of construction, so the host goes
// first (deleting the backend while the context is alive), then the audio, then the window, and the
// platform bridge, which the game reaches until its end, last.
struct WindowSession {
    DesktopBridge bridge{stdout, [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }};
    SdlWindow window;
    std::unique_ptr<SdlAudio> audio;
    std::unique_ptr<engine::HeadlessHost> host;
    // Not owned: the renderer holds the backend. The pointer is kept for the context loss hook.
    engine::gl::GlBackend* backend = nullptr;
    bool quit = false;

    // The host goes while the audio backend is still registered. AudioEngine then has to let go of
    // the pointer before the `audio` member is destroyed, or it would be left dangling. Early
    // returns from runWindow also end here, with `host` or `audio` still null.
    ~WindowSession() {
        host.reset();
        if (audio && engine::AudioEngine::getBackend() == audio.get()) engine::AudioEngine::setBackend(nullptr);
    }

    // Needs `host`, so events may be handled only once runWindow has created it.
    void refitView() {
        int w = 0;
        int h = 0;
        window.getDrawableSize(w, h);
        host->getView()->setFrameSize(engine::Size(static_cast<float>(w), static_cast<float>(h)));
    }

    // Window coordinates (mouse units) → framebuffer pixels.
    void toPixels(int x, int y, float& px, float& py) const {
        int ww = 1;
        int wh = 1;
        int dw = 1;
        int dh = 1;
        window.getWindowSize(ww, wh);
        window.getDrawableSize(dw, dh);
        // On a high-density display with a window 800 wide and a drawable 1600 wide, x = 100
        // becomes 100 * 1600 / 800 = 200. A window size of 0 is replaced by 1 to keep the division
        // defined.
        px = static_cast<float>(x) * static_cast<float>(dw) / static_cast<float>(ww > 0 ? ww : 1);
        py = static_cast<float>(y) * static_cast<float>(dh) / static_cast<float>(wh > 0 ? wh : 1);
    }

    void handle(const SDL_Event& e) {
        float x = 0;
        float y = 0;
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                // The left button plays the part of a single finger, always touch id 0; other
                // buttons are ignored.
                if (e.button.button != SDL_BUTTON_LEFT) break;
                toPixels(e.button.x, e.button.y, x, y);
                host->touchDown(0, x, y);
                break;
            case SDL_MOUSEMOTION:
                // Motion counts as a drag only while the left button is held, since a hovering
                // mouse has no counterpart in touch input.
                if ((e.motion.state & SDL_BUTTON_LMASK) == 0) break;
                toPixels(e.motion.x, e.motion.y, x, y);
                host->touchMove(0, x, y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                toPixels(e.button.x, e.button.y, x, y);
                host->touchUp(0, x, y);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const bool down = e.type == SDL_KEYDOWN;
                const SDL_Keycode key = e.key.keysym.sym;
                if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE) {
                    // SDL repeats SDL_KEYDOWN while a key is held; dropping the repeats gives one
                    // pressBack for each releaseBack.
                    if (down && !e.key.repeat) host->pressBack();
                    if (!down) host->releaseBack();
                } else if (down && key == SDLK_F11) {
                    window.toggleFullscreen();
                }
                break;
            }
            case SDL_WINDOWEVENT:
                // SIZE_CHANGED is sent for resizes by the user and by the program alike, so the
                // F11 switch also reaches refitView this way.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) host->enterBackground();
                else if (e.window.event == SDL_WINDOWEVENT_RESTORED) host->enterForeground();
                else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) refitView();
                break;
            default:
                break;
        }
    }
};

}  // namespace

int runWindow(const HostOptions& options) {
    WindowSession s;
    std::string error;
    if (!s.window.open("Zellrun", options.width, options.height, error)) {
        std::fprintf(stderr, "zellrun: %s (try --headless)\n", error.c_str());
        return 1;
    }
    int w = 0;
    int h = 0;
    s.window.getDrawableSize(w, h);
    s.host = std::make_unique<engine::HeadlessHost>(engine::Size(static_cast<float>(w), static_cast<float>(h)));
    auto backend = std::make_unique<engine::gl::GlBackend>();
    // Tested before the renderer takes over. On failure the local backend, declared after `s`, is
    // destroyed first, while the window still exists.
    if (!backend->isReady()) {
        std::fprintf(stderr, "zellrun: the GLES2 context cannot build the backend's own program and texture\n");
        return 1;
    }
    // Has to be read before the move below, which leaves `backend` empty.
    s.backend = backend.get();
    engine::Director::getInstance()->getRenderer()->setBackend(std::move(backend));
    // The size is asked for at each capture, because the window may have been resized since the
    // host was made.
    s.host->setFrameCapture([&s](const std::string& path) {
        int fw = 0;
        int fh = 0;
        s.window.getDrawableSize(fw, fh);
        std::string why;
        if (engine::gl::writeFramebufferPng(fw, fh, path, why)) return true;
        std::fprintf(stderr, "zellrun: %s\n", why.c_str());
        return false;
    });
    // GL objects do not survive their context, so the window makes the new one first and the
    // backend is told afterwards.
    s.host->setContextLoss([&s] {
        std::string why;
        if (!s.window.recreateContext(why)) std::fprintf(stderr, "zellrun: %s\n", why.c_str());
        s.backend->contextRecreated();
    });

    s.audio = std::make_unique<SdlAudio>();
    // Missing sound does not end the run. Resetting `audio` makes the destructor skip the detach.
    if (s.audio->open(error)) {
        engine::AudioEngine::setBackend(s.audio.get());
    } else {
        std::fprintf(stderr, "zellrun: %s; playing silently\n", error.c_str());
        s.audio.reset();
    }

    if (!startGame(options, *s.host, &s.bridge)) return 1;

    // An explicit --frames wins; a screenshot without it runs 60 frames; with neither, 0 means no
    // limit.
    const int frames = options.frames > 0 ? options.frames
                       : options.screenshot.empty() ? 0
                                                    : kDefaultScreenshotFrames;
    int pendingStage = options.stage;
    // Frames count from 1, so with a limit of 60 the last pass has frame == frames, which is the
    // one the screenshot test below waits for.
    for (int frame = 1; !s.quit && !s.bridge.isFinishRequested() && (frames == 0 || frame <= frames); ++frame) {
        const Uint32 start = SDL_GetTicks();
        SDL_Event e;
        while (SDL_PollEvent(&e)) s.handle(e);
        // Done before the step, so this same frame is already drawn with the rebuilt context.
        if (frame == options.loseContextAtFrame) {
            s.host->loseContext();
            std::printf("[zellrun] frame %d: context lost and rebuilt\n", frame);
        }
        s.host->step(1);
        if (!openPendingStage(pendingStage, error)) {
            std::fprintf(stderr, "zellrun: %s\n", error.c_str());
            return 1;
        }
        // Captured before the swap, because the back buffer's contents are undefined after it.
        if (frame == frames && !options.screenshot.empty()) {
            if (!s.host->captureFrame(options.screenshot)) return 1;
            std::printf("[zellrun] screenshot of frame %d written to %s\n", frame, options.screenshot.c_str());
        }
        s.window.swap();
        const Uint32 spent = SDL_GetTicks() - start;
        // A frame that took 5 ms waits 11 more. The test also keeps the unsigned subtraction from
        // wrapping when a frame took longer than 16 ms.
        if (spent < kFrameMs) SDL_Delay(kFrameMs - spent);
    }
    // Closing the window, or the game's own quit, leaves the game as a phone does: through the
    // background notice, which saves.
    s.host->enterBackground();
    return 0;
}

}  // namespace desktop
