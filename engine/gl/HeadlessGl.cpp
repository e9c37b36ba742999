/*
 * Gives a headless host real GL drawing. install() opens the offscreen context at the view's frame
 * size, builds a GlBackend in it, passes that to the renderer and hooks frame capture and context
 * loss into the host. The renderer owns the backend; m_backend only observes it, for loseContext()
 * and the destructor.
 */
#include "engine/gl/HeadlessGl.h"

#include <cmath>
#include <memory>

#include "engine/Diagnostics.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/HeadlessHost.h"
#include "engine/NullBackend.h"
#include "engine/Renderer.h"
#include "engine/gl/FramebufferPng.h"
#include "engine/gl/GlBackend.h"

namespace engine::gl {

HeadlessGl::~HeadlessGl() {
    // Still installed (the host outlived us, against the advice): leave the renderer a backend that needs
    // no context.
    Renderer* renderer = Director::getInstance()->getRenderer();
    // This body runs before the members go, so m_context still exists while the backend is
    // swapped; a backend installed by someone else stays.
    if (m_backend && renderer->getBackend() == m_backend) renderer->setBackend(std::make_unique<NullBackend>());
}

bool HeadlessGl::install(HeadlessHost& host) {
    const Size frame = host.getView()->getFrameSize();
    if (!m_context.create(static_cast<int>(std::lround(frame.width)), static_cast<int>(std::lround(frame.height)))) {
        m_error = m_context.getError();
        return false;
    }
    auto backend = std::make_unique<GlBackend>();
    if (!backend->isReady()) {
        m_error = "the GLES2 context cannot build the backend's own program and texture";
        m_context.destroy();
        return false;
    }
    m_backend = backend.get();
    Director::getInstance()->getRenderer()->setBackend(std::move(backend));
    host.setFrameCapture([this](const std::string& path) {
        std::string error;
        if (writeFramebufferPng(m_context.getWidth(), m_context.getHeight(), path, error)) return true;
        reportProblem(error);
        return false;
    });
    host.setContextLoss([this] {
        if (!loseContext()) reportProblem("the offscreen context cannot be re-created: " + m_context.getError());
    });
    return true;
}

// The new context must be current before the backend rebuilds in it. Before install() there is no
// display, so recreate() fails and m_backend is not used.
bool HeadlessGl::loseContext() {
    if (!m_context.recreate()) return false;
    m_backend->contextRecreated();
    return true;
}

}  // namespace engine::gl
