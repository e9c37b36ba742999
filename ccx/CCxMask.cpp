/*
 * Draws one quad whose texels are the product of two textures. initWithMaskSprite takes size and
 * quad from the base sprite, stores both sprites and sets up the shader with its program state.
 * For a frame, draw queues a command, and onDraw later reads the textures and coordinates from the
 * two sprites as they are at that moment. The node keeps its shader, so a rebuilt renderer calls
 * just for a new program state.
 */
#include "ccx/CCxMask.h"

#include "ccx/CCxShader.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/ProgramState.h"
#include "engine/Renderer.h"

namespace ccx {

// The two coordinate pairs travel separately because base and mask may occupy different rectangles
// of different textures.
const char* const CCxMask::kVertexShader = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec2 a_maskCoord;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
#ifdef GL_ES
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
varying mediump vec2 v_maskCoord;
#else
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
varying vec2 v_maskCoord;
#endif
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
    v_maskCoord = a_maskCoord;
}
)";

// Alpha is multiplied like the colours: base 0.5 and mask 0.5 give 0.25 at full vertex alpha.
const char* const CCxMask::kFragmentShader = R"(
#ifdef GL_ES
precision lowp float;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
varying mediump vec2 v_maskCoord;
#else
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
varying vec2 v_maskCoord;
#endif
uniform sampler2D u_baseTex;
uniform sampler2D u_maskTex;
void main() {
    gl_FragColor = v_fragmentColor * (texture2D(u_baseTex, v_texCoord) * texture2D(u_maskTex, v_maskCoord));
}
)";

CCxMask* CCxMask::create(engine::Sprite* mask, engine::Sprite* base) {
    auto* sprite = new CCxMask();
    if (sprite->initWithMaskSprite(mask, base)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

CCxMask::~CCxMask() {
    engine::safeRelease(m_shader);
    engine::safeRelease(m_baseSprite);
    engine::safeRelease(m_maskSprite);
}

bool CCxMask::initWithMaskSprite(engine::Sprite* mask, engine::Sprite* base) {
    // A null mask is accepted: onDraw draws nothing until setMaskSprite supplies one.
    if (!base || !initWithTexture(base->getTexture(), base->getTextureRect())) return false;
    setBaseSprite(base);
    setMaskSprite(mask);
    setContentSize(base->getContentSize());
    // The listener comes with the first shader; a later initialisation only replaces the shader.
    const bool listening = m_shader != nullptr;
    engine::assignRetained(m_shader, CCxShader::createWithByteArrays(kVertexShader, kFragmentShader, kShaderName, ""));
    // Comes after the shader is assigned, since the state is made from m_shader.
    useFreshProgramState();
    if (!listening) {
        auto* listener = engine::EventListenerCustom::create("event_renderer_recreated",
                                                             [this](engine::EventCustom*) { useFreshProgramState(); });
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }
    return true;
}

void CCxMask::useFreshProgramState() {
    setProgramState(m_shader->getOrCreateProgramState());
}

// Changes the source of the base texture and coordinates but not this node's size or corners,
// which stay as initialised.
void CCxMask::setBaseSprite(engine::Sprite* sprite) {
    if (sprite == m_baseSprite) return;
    // Retained before the old one is released, in case the old sprite holds the last reference to
    // the new one.
    engine::safeRetain(sprite);
    engine::safeRelease(m_baseSprite);
    m_baseSprite = sprite;
}

void CCxMask::setMaskSprite(engine::Sprite* sprite) {
    if (sprite == m_maskSprite) return;
    engine::safeRetain(sprite);
    engine::safeRelease(m_maskSprite);
    m_maskSprite = sprite;
}

void CCxMask::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    m_drawCommand.init(getGlobalZOrder());
    // The transform is captured by value because the command runs after this call has returned.
    m_drawCommand.func = [this, transform, flags] { onDraw(transform, flags); };
    renderer->addCommand(m_drawCommand);
}

void CCxMask::onDraw(const engine::Mat4& transform, uint32_t) {
    engine::ProgramState* state = getProgramState();
    if (!state || !m_baseSprite || !m_maskSprite || !m_baseSprite->getTexture() || !m_maskSprite->getTexture()) return;
    state->setUniformTexture("u_baseTex", m_baseSprite->getTexture());
    state->setUniformTexture("u_maskTex", m_maskSprite->getTexture());
    const engine::V3F_C4B_T2F_Quad& own = getQuad();
    const engine::V3F_C4B_T2F_Quad& base = m_baseSprite->getQuad();
    const engine::V3F_C4B_T2F_Quad& mask = m_maskSprite->getQuad();
    constexpr int stride = sizeof(engine::V3F_C4B_T2F);
    // Each pointer starts at a quad's tl corner and steps by the vertex size, so the three quads
    // must list their corners in the same order.
    state->setVertexAttribPointer("a_position", 3, engine::AttribType::Float, false, stride, &own.tl.vertices);
    state->setVertexAttribPointer("a_texCoord", 2, engine::AttribType::Float, false, stride, &base.tl.texCoords);
    state->setVertexAttribPointer("a_maskCoord", 2, engine::AttribType::Float, false, stride, &mask.tl.texCoords);
    // Normalised: a byte of 255 reaches the shader as 1.0.
    state->setVertexAttribPointer("a_color", 4, engine::AttribType::UnsignedByte, true, stride, &own.tl.colors);
    state->apply(transform);
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    renderer->drawTriangleStrip(*state, 4);
    renderer->addDrawnBatches(1);
    renderer->addDrawnVertices(4);
}

}  // namespace ccx
