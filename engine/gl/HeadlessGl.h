#pragma once
#include <string>

#include "engine/gl/EglOffscreen.h"

namespace engine {
class HeadlessHost;
}

namespace engine::gl {

class GlBackend;

// Real pixels for a headless host: an offscreen GLES2 context of the host's frame size, the GL backend
// in the director's renderer, frame capture (the offscreen framebuffer as a PNG) and the context loss
// simulation (a fresh context, everything rebuilt) installed on the host.
//
// Declare it before the host: the host's destructor deletes the renderer, and with it the backend,
// which needs the context to be alive.
class HeadlessGl {
public:
    HeadlessGl() = default;
    ~HeadlessGl();
    HeadlessGl(const HeadlessGl&) = delete;
    HeadlessGl& operator=(const HeadlessGl&) = delete;

    // False with the reason in getError() when no context can be made; the host keeps the null renderer.
    bool install(HeadlessHost& host);

    // The installed backend, owned by the director's renderer; null before install.
    GlBackend* getBackend() const { return m_backend; }
    const std::string& getError() const { return m_error; }

private:
    bool loseContext();

    EglOffscreen m_context;
    GlBackend* m_backend = nullptr;
    std::string m_error;
};

}  // namespace engine::gl
