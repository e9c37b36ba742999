/*
 * Compiles a shader program through the renderer's backend and keeps both sources so that it can
 * be compiled again. Creation compiles first and registers with the renderer after that, and the
 * destructor undoes both while a renderer is still attached.
 */
#include "engine/Program.h"

#include "engine/Diagnostics.h"
#include "engine/Director.h"
#include "engine/Renderer.h"

namespace engine {

Program* Program::createFromSources(const std::string& vertexSource, const std::string& fragmentSource) {
    auto* program = new Program();
    program->m_vertexSource = vertexSource;
    program->m_fragmentSource = fragmentSource;
    program->m_renderer = Director::getInstance()->getRenderer();
    if (program->m_renderer && program->compile()) {
        program->m_renderer->registerProgram(program);
        program->autorelease();
        return program;
    }
    // With no renderer the destructor returns at once, so a program that was never registered is
    // not unregistered.
    program->m_renderer = nullptr;
    delete program;
    return nullptr;
}

Program::~Program() {
    if (!m_renderer) return;
    if (m_programId) m_renderer->getBackend()->deleteProgram(m_programId);
    m_renderer->unregisterProgram(this);
}

bool Program::compile() {
    m_programId = m_renderer->getBackend()->createProgram(m_vertexSource, m_fragmentSource);
    if (!m_programId) reportProblem("shader program cannot be compiled or linked");
    return m_programId != 0;
}

void Program::recreateOnBackend() {
    // The old id is dropped without a deleteProgram call.
    m_programId = 0;
    compile();
}

void Program::detachFromRenderer() {
    m_renderer = nullptr;
    m_programId = 0;
}

}  // namespace engine
