#pragma once
#include "engine/Layer.h"
#include "engine/RenderTypes.h"

namespace engine {

// A window-sized solid quad. Its colour and opacity are the node's (so setColor, setOpacity, FadeTo and
// TintTo act on it), multiplied through cascading like any node's.
class LayerColor : public Layer {
public:
    static LayerColor* create(const Color4B& color);
    // Transparent black.
    bool init() override;
    bool initWithColor(const Color4B& color);

    void setContentSize(const Size& size) override;
    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }
    const V3F_C4B_T2F_Quad& getQuad() const { return m_quad; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    LayerColor() = default;
    void onDisplayedColorChanged() override;

private:
    BlendFunc m_blend;
    V3F_C4B_T2F_Quad m_quad;
};

}  // namespace engine
