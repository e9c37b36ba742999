/*
 * Creates the offscreen context and gives the running host's renderer a GL backend; the backend is
 * handed over only once it is ready, so a failure leaves the renderer as it was.
 */
#include "tools/ScreensAuditGl.h"

#include <memory>

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/gl/GlBackend.h"

bool AuditGl::create(int width, int height) {
    if (m_context.create(width, height)) return true;
    m_error = m_context.getError();
    return false;
}

bool AuditGl::installBackend() {
    auto backend = std::make_unique<engine::gl::GlBackend>();
    if (!backend->isReady()) {
        m_error = "the GLES2 context cannot build the backend's own program and texture";
        return false;
    }
    engine::Director::getInstance()->getRenderer()->setBackend(std::move(backend));
    return true;
}
