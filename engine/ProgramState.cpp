/*
 * Holds what a program is drawn with: textures, matrices and vertex attributes, in three lists
 * searched by name. A setter overwrites a known name in place and appends a new one, so entries
 * keep the order of first setting. The program and the textures are retained until the destructor
 * releases them.
 */
#include "engine/ProgramState.h"

#include "engine/Director.h"
#include "engine/Program.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"

namespace engine {

ProgramState* ProgramState::create(Program* program) {
    if (!program) return nullptr;
    auto* state = new ProgramState(program);
    state->autorelease();
    return state;
}

ProgramState::ProgramState(Program* program) : m_program(program) {
    m_program->retain();
}

ProgramState::~ProgramState() {
    for (TextureUniform& t : m_textures) safeRelease(t.texture);
    m_program->release();
}

void ProgramState::setUniformTexture(const std::string& name, Texture2D* texture) {
    for (TextureUniform& t : m_textures) {
        if (t.name == name) {
            // Swapping the texture inside its entry leaves its position, and so its texture unit,
            // unchanged.
            assignRetained(t.texture, texture);
            return;
        }
    }
    safeRetain(texture);
    m_textures.push_back({name, texture});
}

void ProgramState::setUniformMat4(const std::string& name, const Mat4& value) {
    for (MatrixUniform& m : m_matrices) {
        if (m.name == name) {
            m.value = value;
            return;
        }
    }
    m_matrices.push_back({name, value});
}

void ProgramState::setVertexAttribPointer(const std::string& name, int components, AttribType type, bool normalized,
                                          int stride, const void* pointer) {
    const Attribute attribute{name, components, type, normalized, stride, pointer};
    for (Attribute& a : m_attributes) {
        if (a.name == name) {
            a = attribute;
            return;
        }
    }
    m_attributes.push_back(attribute);
}

void ProgramState::apply(const Mat4& transform) {
    const Renderer* renderer = Director::getInstance()->getRenderer();
    const Mat4 projection = renderer ? renderer->getProjection() : Mat4();
    // The projection stands on the left, so vertices go through the transform first. The product
    // is stored as a snapshot: a later change of projection needs another apply.
    setUniformMat4(Program::kMVPMatrixUniform, projection * transform);
}

// The result points into m_matrices, so adding another matrix uniform can reallocate the list and
// leave it dangling.
const Mat4* ProgramState::findMatrixUniform(const std::string& name) const {
    for (const MatrixUniform& m : m_matrices) {
        if (m.name == name) return &m.value;
    }
    return nullptr;
}

}  // namespace engine
