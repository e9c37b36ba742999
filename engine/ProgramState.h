#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/RenderTypes.h"

namespace engine {

class Program;
class Texture2D;

// The program a node draws with, plus its uniforms and vertex attribute bindings. A custom command
// sets the textures and attribute pointers, calls apply(transform) and then
// Renderer::drawTriangleStrip(state, 4); the attribute pointers must stay valid until that call.
class ProgramState : public Ref {
public:
    struct TextureUniform {
        std::string name;
        Texture2D* texture;  // retained
    };
    struct MatrixUniform {
        std::string name;
        Mat4 value;
    };
    struct Attribute {
        std::string name;
        int components;
        AttribType type;
        bool normalized;
        int stride;
        const void* pointer;
    };

    // A fresh state on every call; null for a null program.
    static ProgramState* create(Program* program);
    ~ProgramState() override;

    Program* getProgram() const { return m_program; }

    // Setting a name again replaces its value. Texture units follow the order of first setting.
    void setUniformTexture(const std::string& name, Texture2D* texture);
    void setUniformMat4(const std::string& name, const Mat4& value);
    void setVertexAttribPointer(const std::string& name, int components, AttribType type, bool normalized,
                                int stride, const void* pointer);
    // Sets u_MVPMatrix to the renderer's current projection × `transform`.
    void apply(const Mat4& transform);

    const std::vector<TextureUniform>& getTextureUniforms() const { return m_textures; }
    const std::vector<MatrixUniform>& getMatrixUniforms() const { return m_matrices; }
    const std::vector<Attribute>& getAttributes() const { return m_attributes; }
    // The value of a matrix uniform, or null when it was never set.
    const Mat4* findMatrixUniform(const std::string& name) const;

private:
    explicit ProgramState(Program* program);

    Program* m_program;
    std::vector<TextureUniform> m_textures;
    std::vector<MatrixUniform> m_matrices;
    std::vector<Attribute> m_attributes;
};

}  // namespace engine
