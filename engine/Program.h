#pragma once
#include <string>

#include "engine/Ref.h"
#include "engine/RenderBackend.h"

namespace engine {

class Renderer;

// A shader program compiled from GLSL ES 1.00 sources on the renderer's backend.
// The engine prepends nothing to the sources: precision qualifiers belong in the shader text, behind
// `#ifdef GL_ES`. The built-in model-view-projection uniform is "u_MVPMatrix" (set by
// ProgramState::apply); the built-in vertex attributes are "a_position", "a_color", "a_texCoord".
// After renderer recreation the program is recompiled from its sources.
class Program : public Ref {
public:
    static constexpr const char* kMVPMatrixUniform = "u_MVPMatrix";

    // Null when the backend cannot compile or link the sources (reported). The null backend accepts any
    // source.
    static Program* createFromSources(const std::string& vertexSource, const std::string& fragmentSource);
    ~Program() override;

    const std::string& getVertexSource() const { return m_vertexSource; }
    const std::string& getFragmentSource() const { return m_fragmentSource; }
    ProgramId getBackendId() const { return m_programId; }

    // Called by the renderer, as for textures.
    void recreateOnBackend();
    void detachFromRenderer();

private:
    Program() = default;
    bool compile();

    Renderer* m_renderer = nullptr;
    ProgramId m_programId = 0;
    std::string m_vertexSource;
    std::string m_fragmentSource;
};

}  // namespace engine
