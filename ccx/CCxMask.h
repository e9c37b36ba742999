#pragma once
#include "engine/RenderCommands.h"
#include "engine/Sprite.h"

namespace ccx {

class CCxShader;

// A sprite showing the picture of a base sprite multiplied by the picture of a mask sprite, texel by
// texel, in one quad drawn with the mask shader "CCxShaderMask": colour = vertex colour × base texel ×
// mask texel, alpha included. The quad's corners and colour are this node's own; the base and mask
// sprites only lend their textures and texture coordinates (rectangles and flips) and are not drawn
// themselves. Nothing is drawn while either sprite (or its texture) is missing.
//
// Shader interface: attributes "a_position" (3 floats), "a_texCoord" (2 floats, base quad),
// "a_maskCoord" (2 floats, mask quad), "a_color" (4 normalised bytes), all with a stride of 24 bytes;
// samplers "u_baseTex" and "u_maskTex"; the engine's "u_MVPMatrix".
class CCxMask : public engine::Sprite {
public:
    static constexpr const char* kShaderName = "CCxShaderMask";
    static const char* const kVertexShader;
    static const char* const kFragmentShader;

    // Null when the base sprite is missing or has no texture.
    static CCxMask* create(engine::Sprite* mask, engine::Sprite* base);
    ~CCxMask() override;

    // A sprite over the base sprite's texture rectangle with its content size, drawing through a fresh
    // program state of the mask shader; a rebuilt renderer ("event_renderer_recreated") brings a fresh
    // program state again.
    bool initWithMaskSprite(engine::Sprite* mask, engine::Sprite* base);

    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;
    // Runs inside the render pass: binds the textures and the three quads, draws the strip of four
    // vertices and counts one draw call and four vertices.
    virtual void onDraw(const engine::Mat4& transform, uint32_t flags);

    virtual engine::Sprite* getBaseSprite() const { return m_baseSprite; }
    virtual void setBaseSprite(engine::Sprite* sprite);
    virtual engine::Sprite* getMaskSprite() const { return m_maskSprite; }
    virtual void setMaskSprite(engine::Sprite* sprite);

    CCxShader* getShader() const { return m_shader; }

protected:
    CCxMask() = default;

private:
    void useFreshProgramState();

    engine::Sprite* m_baseSprite = nullptr;  // retained
    engine::Sprite* m_maskSprite = nullptr;  // retained
    engine::CustomCommand m_drawCommand;
    CCxShader* m_shader = nullptr;  // retained
};

}  // namespace ccx
