// Custom programs: program states, uniforms, attribute pointers and the triangle strip a custom
// command draws through the renderer.
#include "RenderFixture.h"
#include "engine/Program.h"
#include "engine/ProgramState.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"

using namespace engine;
using rendertest::RenderTest;

namespace {

// The masking pattern: positions and colours from one quad, texture coordinates from two others.
class Masking : public RenderTest {
protected:
    Masking() {
        const std::vector<uint8_t> px = rendertest::patternPixels(8, 8);
        m_base = Sprite::createWithTexture(Texture2D::createWithData(px.data(), PixelFormat::RGBA8888, 8, 8));
        m_mask = Sprite::createWithTexture(Texture2D::createWithData(px.data(), PixelFormat::RGBA8888, 8, 8));
        // Both sprites use equal pixels and sizes, so flipping the mask is what makes its texture
        // coordinates differ from the base's; otherwise a mix-up of the two quads would go
        // unnoticed.
        m_mask->setFlippedX(true);
        m_program = Program::createFromSources("attribute vec4 a_position; uniform mat4 u_MVPMatrix; void main(){}",
                                               "#ifdef GL_ES\nprecision lowp float;\n#endif\nvoid main(){}");
    }

    // Queues a custom command drawing the base sprite's quad masked by the mask sprite.
    void queueMask(ProgramState* state, const Mat4& transform) {
        CustomCommand command;
        command.init(0);
        // The function runs in render(), after queueMask() has returned, so the transform is
        // captured by value; a reference to the parameter could dangle by then. The state is
        // captured as a pointer and must still exist at that time.
        command.func = [this, state, transform] {
            // The quads are fetched when the command runs, so the strip shows the sprites as they
            // are during render().
            const V3F_C4B_T2F_Quad& quad = m_base->getQuad();
            const V3F_C4B_T2F_Quad& mask = m_mask->getQuad();
            state->setUniformTexture("u_baseTex", m_base->getTexture());
            state->setUniformTexture("u_maskTex", m_mask->getTexture());
            // One vertex takes 24 bytes: 12 for the position, 4 for the colour and 8 for the
            // texture coordinates. Each pointer starts at its field in the top-left vertex and
            // walks through the quad's four vertices with that stride, so the quad's memory order
            // is also the strip order.
            state->setVertexAttribPointer("a_position", 3, AttribType::Float, false, 24, &quad.tl.vertices);
            state->setVertexAttribPointer("a_color", 4, AttribType::UnsignedByte, true, 24, &quad.tl.colors);
            state->setVertexAttribPointer("a_texCoord", 2, AttribType::Float, false, 24, &quad.tl.texCoords);
            // The only attribute taken from the mask's quad. It shares the vertex index with the
            // base's attributes, so corner n of the mask is laid over corner n of the base.
            state->setVertexAttribPointer("a_maskCoord", 2, AttribType::Float, false, 24, &mask.tl.texCoords);
            // Called inside the command, after the uniforms and pointers are set and before the
            // strip is drawn, because the matrix depends on the projection in force at that
            // moment.
            state->apply(transform);
            renderer()->drawTriangleStrip(*state, 4);
            // The strip call does not count itself: the tests expect exactly 1 batch and 4
            // vertices, so leaving these lines out would give zero.
            renderer()->addDrawnBatches(1);
            renderer()->addDrawnVertices(4);
        };
        renderer()->addCommand(command);
    }

    Sprite* m_base;
    Sprite* m_mask;
    Program* m_program;
};

// Returns a pointer into the recorded call, valid only as long as that call is, or null when the
// name was not recorded. Callers assert on null before reading the values.
const NullBackend::StripAttribute* attribute(const NullBackend::Call& call, const std::string& name) {
    for (const auto& a : call.stripAttributes) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

}  // namespace

TEST_F(Masking, ProgramsCompileOnTheBackendAndStatesAreFreshEachTime) {
    ASSERT_NE(m_program, nullptr);
    ASSERT_EQ(backend()->programs().count(m_program->getBackendId()), 1u);
    EXPECT_EQ(backend()->programs().at(m_program->getBackendId()).fragmentSource,
              "#ifdef GL_ES\nprecision lowp float;\n#endif\nvoid main(){}")
        << "sources reach the backend unchanged";
    ProgramState* a = ProgramState::create(m_program);
    ProgramState* b = ProgramState::create(m_program);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->getProgram(), m_program);
    // Without a program there is nothing to hold state for, so the factory returns null and
    // callers must be ready for it.
    EXPECT_EQ(ProgramState::create(nullptr), nullptr);
    EXPECT_STREQ(Program::kMVPMatrixUniform, "u_MVPMatrix");
}

TEST_F(Masking, ACustomCommandDrawsAFourVertexStripWithItsUniformsAndAttributes) {
    ProgramState* state = ProgramState::create(m_program);
    m_base->setColor(Color3B(10, 20, 30));
    const Mat4 transform = Mat4::translation(100, 200);
    queueMask(state, transform);
    renderer()->render();

    ASSERT_EQ(backend()->draws().size(), 1u);
    const NullBackend::Call& call = *backend()->draws()[0];
    ASSERT_EQ(call.kind, NullBackend::CallKind::Strip);
    EXPECT_EQ(call.program, m_program->getBackendId());
    EXPECT_EQ(call.stripVertexCount, 4u);
    ASSERT_EQ(call.stripTextures.size(), 2u);
    EXPECT_EQ(call.stripTextures[0], std::make_pair(std::string("u_baseTex"), m_base->getTexture()->getBackendId()));
    EXPECT_EQ(call.stripTextures[1], std::make_pair(std::string("u_maskTex"), m_mask->getTexture()->getBackendId()));
    ASSERT_EQ(call.stripMatrices.size(), 1u);
    EXPECT_EQ(call.stripMatrices[0].first, "u_MVPMatrix");
    // The projection of the 640 × 1024 design window stands on the left, so the transform is
    // applied to a vertex first.
    rendertest::expectMatrixEq(call.stripMatrices[0].second, Mat4::orthographic(0, 640, 0, 1024, -1024, 1024) * transform);

    // Read through the pointers with stride 24: strip order tl, bl, tr, br.
    const auto* pos = attribute(call, "a_position");
    ASSERT_NE(pos, nullptr);
    // These are the corners of the 8 × 8 sprite in its own space. The shift by (100, 200) is
    // absent, since it travels in the matrix and not in the vertices.
    EXPECT_EQ(pos->values, (std::vector<float>{0, 8, 0, 0, 0, 0, 8, 8, 0, 8, 0, 0}));
    const auto* color = attribute(call, "a_color");
    ASSERT_NE(color, nullptr);
    // The colour pointer asks for normalised bytes, yet the recorded values are the raw 0 to 255
    // ones; compare against bytes here, not fractions.
    EXPECT_EQ(std::vector<float>(color->values.begin(), color->values.begin() + 4), (std::vector<float>{10, 20, 30, 255}));
    const auto* maskCoord = attribute(call, "a_maskCoord");
    ASSERT_NE(maskCoord, nullptr);
    EXPECT_EQ(std::vector<float>(maskCoord->values.begin(), maskCoord->values.begin() + 2),
              (std::vector<float>{1, 0})) << "the flipped mask's top-left samples the top-right";
    EXPECT_EQ(renderer()->getDrawnBatches(), 1u);
    EXPECT_EQ(renderer()->getDrawnVertices(), 4u);
}

TEST_F(Masking, InsideARenderTargetApplyUsesTheTargetsProjection) {
    ProgramState* state = ProgramState::create(m_program);
    RenderTexture* rt = RenderTexture::create(64, 32);
    rt->begin();
    // With an identity transform the recorded matrix is the projection alone, here that of the 64
    // × 32 target instead of the window.
    queueMask(state, Mat4());
    rt->end();
    // All drawing happens here, after end() was called. The command still lands in the target, so
    // begin() and end() have to take effect in queue order and not at the time they are called.
    renderer()->render();
    const auto draws = backend()->drawsInto(rt->getTexture()->getRenderTargetId());
    ASSERT_EQ(draws.size(), 1u);
    rendertest::expectMatrixEq(draws[0]->stripMatrices[0].second, Mat4::orthographic(0, 64, 0, 32, -1024, 1024));
}

TEST_F(Masking, AfterRecreationAProgramStateStillDraws) {
    ProgramState* state = ProgramState::create(m_program);
    // The state was made while the previous backend was in place, and the new one starts without
    // programs. For the draw to work, the program has to be created again on the new backend.
    renderer()->setBackend(std::make_unique<NullBackend>());
    queueMask(state, Mat4());
    renderer()->render();
    ASSERT_EQ(backend()->draws().size(), 1u);
    // The id is read after the swap; one remembered from before need not match.
    EXPECT_EQ(backend()->draws()[0]->program, m_program->getBackendId());
    EXPECT_EQ(backend()->programs().count(m_program->getBackendId()), 1u);
}
