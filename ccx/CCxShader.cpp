/*
 * Holds the text of a vertex and a fragment shader and builds engine programs from it on request.
 * Loading from files ends in initWithByteArrays, so the sources are stored in one place. No
 * program is created during initialisation; the stored text lets CCxMask ask for a program state
 * again after the renderer is rebuilt.
 */
#include "ccx/CCxShader.h"

#include "engine/Diagnostics.h"
#include "engine/FileUtils.h"
#include "engine/Program.h"
#include "engine/ProgramState.h"

namespace ccx {

namespace {

template <typename Init>
CCxShader* createWith(CCxShader* shader, Init init) {
    // On failure the new object is deleted at once; on success autorelease takes over the creation
    // reference.
    if (init(shader)) {
        shader->autorelease();
        return shader;
    }
    delete shader;
    return nullptr;
}

}  // namespace

CCxShader* CCxShader::createWithByteArrays(const char* vert, const char* frag, const std::string& name,
                                           const std::string& prefix) {
    return createWith(new CCxShader(), [&](CCxShader* s) { return s->initWithByteArrays(vert, frag, name, prefix); });
}

CCxShader* CCxShader::createWithFilenames(const std::string& vert, const std::string& frag, const std::string& name,
                                          const std::string& prefix) {
    return createWith(new CCxShader(), [&](CCxShader* s) { return s->initWithFilenames(vert, frag, name, prefix); });
}

bool CCxShader::initWithByteArrays(const char* vert, const char* frag, const std::string& name,
                                   const std::string& prefix) {
    // The prefix is joined without a separator, so a prefix such as a #define must end with its
    // own line break.
    m_vertSource = prefix + (vert ? vert : "");
    m_fragSource = prefix + (frag ? frag : "");
    m_name = name;
    return true;
}

bool CCxShader::initWithFilenames(const std::string& vert, const std::string& frag, const std::string& name,
                                  const std::string& prefix) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string vertPath = files->fullPath(vert);
    const std::string fragPath = files->fullPath(frag);
    if (vertPath.empty() || fragPath.empty()) {
        // When both are missing, the message names the vertex file.
        engine::reportProblem("shader '" + name + "': source file " + (vertPath.empty() ? vert : frag) + " not found");
        return false;
    }
    // The strings behind c_str() live until the call ends, by which time their text is copied.
    return initWithByteArrays(files->readString(vertPath).c_str(), files->readString(fragPath).c_str(), name, prefix);
}

engine::Program* CCxShader::getOrCreateProgram() {
    return engine::Program::createFromSources(m_vertSource, m_fragSource);
}

engine::ProgramState* CCxShader::getOrCreateProgramState() {
    return engine::ProgramState::create(getOrCreateProgram());
}

}  // namespace ccx
