#pragma once
#include "engine/Layer.h"

// The background behind the play field, filled by the stage factory. While the game scene renders
// it into its texture it draws only there.
class CxLayerVantoBack : public engine::Layer {
public:
    static CxLayerVantoBack* create();

    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;
    // Draws the layer only while m_isRenderToTexture is set.
    void visitToTexture(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags);

    bool m_isRenderToTexture = false;

protected:
    CxLayerVantoBack() = default;
};
