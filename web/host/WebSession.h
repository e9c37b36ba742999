#pragma once
#include <emscripten/html5.h>

#include <memory>
#include <string>

#include "desktop/HostOptions.h"
#include "web/host/WebAudio.h"
#include "web/host/WebBridge.h"
#include "web/host/WebStorage.h"

class CxSceneVantoGame;

namespace engine {
class HeadlessHost;
namespace gl {
class GlBackend;
}
}  // namespace engine

namespace web {

// The canvas the page gives the game.
constexpr const char* kCanvas = "#canvas";

// Everything the game in the page lives on, for as long as the page: the WebGL context on the canvas,
// the engine side (a HeadlessHost, as in every host: fixed-dt frames, input in canvas pixels, the
// background and foreground notices, the frame capture and the context loss hook), sound, the save
// folder's storage and the platform bridge. The page's frame clock calls frame(); the browser's events
// come in through the html5 callbacks installed by start():
// - the mouse's left button and the first finger on the canvas are one finger (id 0); other fingers
//   are let go;
// - Escape and Backspace are the back key;
// - the page hidden or shown is the background or foreground notice; after the background notice
//   the save folder is synced at once, since a hidden page may get no further frame;
// - a resized window or full screen refits the canvas (device pixels) and the game's view, which
//   letterboxes at the design aspect. While a replay plays, the canvas keeps the replay's frame size.
class WebSession {
public:
    WebSession();
    ~WebSession();
    WebSession(const WebSession&) = delete;
    WebSession& operator=(const WebSession&) = delete;

    // Makes the context and the host and starts the game as the options say (the content pack, the
    // save folder, the language, --stage N, or --replay FILE: that replay's stage as the replay
    // player starts it, the events left to the page's input). False, reported on stderr, on failure.
    bool start(const desktop::HostOptions& options);
    // One frame of the game; after the game quit, nothing.
    void frame();
    // What the page shows now, one line: see WebSession.cpp.
    std::string describe() const;
    // Writes the last drawn frame as a PNG (in the page's file system).
    bool capture(const std::string& pngPath) const;

private:
    void fitCanvas();
    // A WebGL 1 context handle on the canvas, made current; false when the browser gives none.
    bool makeContext();
    // The finger at a point of the window (CSS pixels), in canvas pixels to the host.
    void touch(int phase, double clientX, double clientY);
    void installCallbacks();

    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* self);
    static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* self);
    static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* self);
    static EM_BOOL onVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);
    static EM_BOOL onResize(int type, const EmscriptenUiEvent* e, void* self);
    static EM_BOOL onContextLost(int type, const void* reserved, void* self);
    static EM_BOOL onContextRestored(int type, const void* reserved, void* self);

    WebBridge m_bridge;
    std::unique_ptr<WebStorage> m_storage;  // none while a replay plays: it saves nothing
    WebAudio m_audio;
    std::unique_ptr<engine::HeadlessHost> m_host;
    engine::gl::GlBackend* m_backend = nullptr;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE m_context = 0;
    int m_pendingStage = 0;
    CxSceneVantoGame* m_replayScene = nullptr;  // retained while a replay plays
    int m_replayFrames = 0;                     // frames since the replay's frame 0
    bool m_fixedCanvas = false;                 // a replay's frame size
    bool m_fingerDown = false;
    long m_fingerId = -1;  // the touch that is the finger, or -1 for the mouse
    bool m_ended = false;
};

}  // namespace web
