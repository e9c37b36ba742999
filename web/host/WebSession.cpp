/*
 * Ties the game's host to the browser. start builds things in a fixed order: canvas size, WebGL
 * context, host, render backend, sound, callbacks, then the replay or the game. After that the
 * page's clock drives frame, while the browser's events arrive through static callbacks that get
 * the session back from their user pointer and forward to the host. Mouse and touch share one
 * finger state, so only one of them drives the game at a time. Once the game has quit, m_ended
 * stops the frames and the visibility notices.
 */
#include "web/host/WebSession.h"

#include <emscripten.h>

#include <cstdio>
#include <cstring>

#include "desktop/HostSetup.h"
#include "desktop/StagePlay.h"
#include "ending/CxSceneEnding.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/HeadlessHost.h"
#include "engine/Renderer.h"
#include "engine/gl/FramebufferPng.h"
#include "engine/gl/GlBackend.h"
#include "kit/CxReplay.h"
#include "kit/CxReplayPlayer.h"
#include "play/CxLayerVantoGame.h"
#include "play/CxSceneVantoGame.h"
#include "title/CxLayerTitleMenu.h"
#include "title/CxSceneTitle.h"

namespace web {

namespace {

// The values of touch's int phase. kCancel has no case of its own there: it takes the default.
enum TouchPhase { kDown, kMove, kUp, kCancel };

EM_JS(void, page_game_ended, (), { Module.zellrunPage.gameEnded(); });
// Where the canvas's left and top edges are in the window, in CSS pixels.
EM_JS(double, page_canvas_left, (), { return Module.canvas.getBoundingClientRect().left; });
EM_JS(double, page_canvas_top, (), { return Module.canvas.getBoundingClientRect().top; });

// Searches depth first, the node itself before its children, and returns the first match; null
// when the node is null or nothing carries the tag.
engine::Node* findByTag(engine::Node* node, int tag) {
    if (!node) return nullptr;
    if (node->getTag() == tag) return node;
    for (engine::Node* child : node->getChildren()) {
        if (engine::Node* found = findByTag(child, tag)) return found;
    }
    return nullptr;
}

}  // namespace

WebSession::WebSession() = default;

// The retained replay scene is let go while the host still exists, and the host goes while m_audio
// is still registered. The audio engine is then cleared only if it still points at m_audio, which
// dies with this session.
WebSession::~WebSession() {
    if (m_replayScene) m_replayScene->release();
    m_host.reset();
    if (engine::AudioEngine::getBackend() == &m_audio) engine::AudioEngine::setBackend(nullptr);
}

// Gives the canvas one pixel per device pixel, rounded to the nearest: 333 CSS pixels at a ratio
// of 1.5 make 499.5, so 500. A collapsed canvas gets 1, never 0. The first call, from start, comes
// before the host exists and sizes only the canvas; start then makes the host from that size.
void WebSession::fitCanvas() {
    if (m_fixedCanvas) return;
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = cssWidth > 1 ? static_cast<int>(cssWidth * ratio + 0.5) : 1;
    const int height = cssHeight > 1 ? static_cast<int>(cssHeight * ratio + 0.5) : 1;
    emscripten_set_canvas_element_size(kCanvas, width, height);
    if (m_host) m_host->getView()->setFrameSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
}

// Also run after a context loss, so it must set up everything about the handle anew. Without alpha
// the page behind the canvas cannot show through. Emscripten reports failure as a handle of zero
// or less.
bool WebSession::makeContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    m_context = emscripten_webgl_create_context(kCanvas, &attributes);
    return m_context > 0 && emscripten_webgl_make_context_current(m_context) == EMSCRIPTEN_RESULT_SUCCESS;
}

bool WebSession::start(const desktop::HostOptions& options) {
    CxReplay replay;
    std::string error;
    // Read before anything else is made, since the replay also decides the canvas size.
    if (!options.replay.empty() && !CxReplay::readFile(options.replay, replay, error)) {
        std::fprintf(stderr, "zellrun: %s\n", error.c_str());
        return false;
    }
    // Must be set before fitCanvas, which then leaves the replay's size alone, here and on each
    // later resize.
    m_fixedCanvas = !options.replay.empty();
    if (m_fixedCanvas) emscripten_set_canvas_element_size(kCanvas, replay.frameWidth, replay.frameHeight);
    fitCanvas();

    if (!makeContext()) {
        std::fprintf(stderr, "zellrun: this browser gives the canvas no WebGL context\n");
        return false;
    }
    int width = 0;
    int height = 0;
    // Read back from the canvas, so that it holds for both the replay's size and the fitted one.
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
    m_host = std::make_unique<engine::HeadlessHost>(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    // Needs the context to be current already, as the backend builds its program and texture in
    // it.
    auto backend = std::make_unique<engine::gl::GlBackend>();
    if (!backend->isReady()) {
        std::fprintf(stderr, "zellrun: the WebGL context cannot build the backend's own program and texture\n");
        return false;
    }
    // The renderer takes ownership below; this plain pointer stays for the context loss hook.
    m_backend = backend.get();
    engine::Director::getInstance()->getRenderer()->setBackend(std::move(backend));
    m_host->setFrameCapture([](const std::string& path) {
        int w = 0;
        int h = 0;
        // Asked for at each capture, because a resize may have changed the canvas since start.
        emscripten_get_canvas_element_size(kCanvas, &w, &h);
        std::string why;
        if (engine::gl::writeFramebufferPng(w, h, path, why)) return true;
        std::fprintf(stderr, "zellrun: %s\n", why.c_str());
        return false;
    });
    // The browser gives the same context back after a loss, with every object in it gone, those
    // that the context handle keeps for drawing from client memory too: a new handle on it, whose
    // making drops the page's callbacks on the canvas, which go in again.
    m_host->setContextLoss([this] {
        emscripten_webgl_destroy_context(m_context);
        if (!makeContext()) std::fprintf(stderr, "zellrun: the restored WebGL context cannot be made current\n");
        installCallbacks();
        // Comes after makeContext, so that the backend finds the new handle current.
        m_backend->contextRecreated();
    });
    // Set before the replay or the game starts, so that their first sounds already come here.
    engine::AudioEngine::setBackend(&m_audio);
    installCallbacks();

    if (!options.replay.empty()) {
        std::string content = options.contentDir;
        if (content.back() != '/') content += '/';
        engine::FileUtils::getInstance()->setSearchPaths({content});
        m_replayScene = CxReplayPlayer::startStage(replay, *m_host, error);
        if (!m_replayScene) {
            std::fprintf(stderr, "zellrun: %s: %s\n", options.replay.c_str(), error.c_str());
            return false;
        }
        // Leaves m_storage null, which is why frame and onVisibility check it before syncing.
        return true;
    }
    m_storage = std::make_unique<WebStorage>(options.dataDir);
    if (!desktop::startGame(options, *m_host, &m_bridge)) return false;
    // Only noted here: frame offers it to openPendingStage after each step.
    m_pendingStage = options.stage;
    return true;
}

// Steps the host first, then deals with what the step led to: a stage waiting to open, changed
// save files, a request to quit.
void WebSession::frame() {
    if (m_ended) return;
    m_host->step(1);
    if (m_replayScene) ++m_replayFrames;
    std::string error;
    if (!desktop::openPendingStage(m_pendingStage, error)) std::fprintf(stderr, "zellrun: %s\n", error.c_str());
    if (m_storage) m_storage->syncIfChanged();
    if (m_bridge.isFinishRequested()) {
        // The game's own quit leaves it as a phone does: through the background notice, which saves.
        m_host->enterBackground();
        // The sync above ran before the background notice, so it missed what that notice saved. No
        // later frame would catch it, since m_ended makes frame return at once.
        if (m_storage) m_storage->syncIfChanged();
        m_ended = true;
        page_game_ended();
    }
}

// "replay <outcome as the replay player describes it>" while a replay plays; otherwise the running
// screen: "title <page state>" (with "start X Y", the start button's centre in canvas pixels, while
// the title menu shows), "play <game state>", "ending", "starting" (the splash), "ended".
std::string WebSession::describe() const {
    if (m_ended) return "ended";
    // Asked before the scene types, as the replay's own scene would otherwise be described as
    // "play".
    if (m_replayScene) {
        return "replay " + CxReplayPlayer::describe(CxReplayPlayer::outcomeOf(*m_replayScene, m_replayFrames));
    }
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (auto* title = dynamic_cast<CxSceneTitle*>(running)) {
        std::string text = "title " + std::to_string(title->m_state);
        engine::Node* start = title->m_state == CxSceneTitle::kStateMenu
                                  ? findByTag(title->m_layerMenu, CxLayerTitleMenu::kTagStart)
                                  : nullptr;
        if (start) {
            const engine::Size size = start->getContentSize();
            // The button's centre in design coordinates; the lines below turn it into canvas
            // pixels with the viewport's scale and offset.
            const engine::Vec2 design = start->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
            const engine::GLView* view = m_host->getView();
            const engine::Rect& viewport = view->getViewportRect();
            const float x = viewport.origin.x + design.x * view->getScaleX();
            // Design y grows upwards and canvas y downwards, hence the subtraction. With a frame
            // 600 high, a viewport origin of 50, a scale of 0.5 and a design y of 200, this gives
            // 600 - (50 + 100) = 450.
            const float y = view->getFrameSize().height - (viewport.origin.y + design.y * view->getScaleY());
            text += " start " + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y));
        }
        return text;
    }
    if (auto* game = dynamic_cast<CxSceneVantoGame*>(running)) {
        // -1 stands for a game scene that has no game layer.
        return "play " + std::to_string(game->m_gameLayer ? game->m_gameLayer->m_state : -1);
    }
    if (dynamic_cast<CxSceneEnding*>(running)) return "ending";
    return "starting";
}

bool WebSession::capture(const std::string& pngPath) const {
    return m_host && m_host->captureFrame(pngPath);
}

// Makes the point relative to the canvas, then scales it from CSS size to canvas size. With the
// canvas's left edge at 100, a CSS width of 400 and 800 canvas pixels, a clientX of 260 becomes
// (260 - 100) * 800 / 400 = 320. A CSS size of zero is replaced by 1 to avoid dividing by it.
void WebSession::touch(int phase, double clientX, double clientY) {
    const auto cssX = static_cast<float>(clientX - page_canvas_left());
    const auto cssY = static_cast<float>(clientY - page_canvas_top());
    double cssWidth = 1;
    double cssHeight = 1;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    int width = 1;
    int height = 1;
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
    const float x = cssX * static_cast<float>(width) / static_cast<float>(cssWidth > 0 ? cssWidth : 1);
    const float y = cssY * static_cast<float>(height) / static_cast<float>(cssHeight > 0 ? cssHeight : 1);
    switch (phase) {
        case kDown: m_host->touchDown(0, x, y); break;
        case kMove: m_host->touchMove(0, x, y); break;
        case kUp: m_host->touchUp(0, x, y); break;
        default: m_host->touchCancel(0, x, y); break;
    }
}

EM_BOOL WebSession::onMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    auto* s = static_cast<WebSession*>(self);
    // Moves pass this test too, as the browser reports button 0 for them. While a touch is the
    // finger, the mouse is left out.
    if (e->button != 0 || (s->m_fingerDown && s->m_fingerId != -1)) return false;
    // The moves and the release are followed over the whole page, so a drag may leave the canvas.
    const auto x = static_cast<double>(e->clientX);
    const auto y = static_cast<double>(e->clientY);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        s->m_fingerDown = true;
        s->m_fingerId = -1;
        s->touch(kDown, x, y);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && s->m_fingerDown) {
        s->touch(kMove, x, y);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && s->m_fingerDown) {
        s->m_fingerDown = false;
        s->touch(kUp, x, y);
    }
    return true;
}

// The browser lists touches that did not change as well, so those are skipped. The first finger to
// go down claims the state by its identifier; a second one, or one that lands while the mouse
// button is held, matches neither branch and is dropped until it is lifted and put down again.
EM_BOOL WebSession::onTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    auto* s = static_cast<WebSession*>(self);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        const auto x = static_cast<double>(t.clientX);
        const auto y = static_cast<double>(t.clientY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART && !s->m_fingerDown) {
            s->m_fingerDown = true;
            s->m_fingerId = t.identifier;
            s->touch(kDown, x, y);
        } else if (s->m_fingerDown && s->m_fingerId == t.identifier) {
            if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                s->touch(kMove, x, y);
            } else {
                // Reached by the end and the cancel of the claimed touch, and frees the finger for
                // the next touch or the mouse.
                s->m_fingerDown = false;
                s->touch(type == EMSCRIPTEN_EVENT_TOUCHEND ? kUp : kCancel, x, y);
            }
        }
    }
    return true;  // no mouse events made up from the touches as well
}

EM_BOOL WebSession::onKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
    auto* s = static_cast<WebSession*>(self);
    if (std::strcmp(e->key, "Escape") != 0 && std::strcmp(e->key, "Backspace") != 0) return false;
    // A held key repeats its keydown; only the first one counts as a press, though the repeats are
    // still kept from the browser.
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && !e->repeat) s->m_host->pressBack();
    if (type == EMSCRIPTEN_EVENT_KEYUP) s->m_host->releaseBack();
    return true;  // Backspace does not leave the page
}

EM_BOOL WebSession::onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    auto* s = static_cast<WebSession*>(self);
    // Quitting has already given the host its background notice, so a later hide or show must not
    // reach it.
    if (s->m_ended) return false;
    if (e->hidden) {
        s->m_host->enterBackground();
        if (s->m_storage) s->m_storage->syncIfChanged();
    } else {
        s->m_host->enterForeground();
    }
    return false;
}

EM_BOOL WebSession::onResize(int, const EmscriptenUiEvent*, void* self) {
    static_cast<WebSession*>(self)->fitCanvas();
    return false;
}

EM_BOOL WebSession::onContextLost(int, const void*, void*) {
    return true;  // asks the browser to restore the context
}

EM_BOOL WebSession::onContextRestored(int, const void*, void* self) {
    // Leads to the hook that start gave to setContextLoss, which makes the new handle and puts the
    // callbacks in again.
    static_cast<WebSession*>(self)->m_host->loseContext();
    return false;
}

// A press has to begin on the canvas, but mouse moves and releases are heard on the whole
// document, or a button let go outside would leave the finger down. Touches need no such care: the
// browser keeps sending them to the element they began on. Keys are heard on the window, so the
// canvas needs no focus. Each call passes this, so the session must outlive the callbacks.
void WebSession::installCallbacks() {
    emscripten_set_mousedown_callback(kCanvas, this, true, onMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, true, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, true, onMouse);
    emscripten_set_touchstart_callback(kCanvas, this, true, onTouch);
    emscripten_set_touchmove_callback(kCanvas, this, true, onTouch);
    emscripten_set_touchend_callback(kCanvas, this, true, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, true, onTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onKey);
    emscripten_set_visibilitychange_callback(this, true, onVisibility);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onResize);
    emscripten_set_webglcontextlost_callback(kCanvas, this, true, onContextLost);
    emscripten_set_webglcontextrestored_callback(kCanvas, this, true, onContextRestored);
}

}  // namespace web
