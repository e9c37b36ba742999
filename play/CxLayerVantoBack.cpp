/*
 * Splits the layer's drawing between two entry points by one flag: while m_isRenderToTexture is
 * set, the normal scene pass skips the layer and visitToTexture draws it; while it is clear, the
 * roles are reversed.
 */
#include "play/CxLayerVantoBack.h"

#include <new>

CxLayerVantoBack* CxLayerVantoBack::create() {
    CxLayerVantoBack* layer = new (std::nothrow) CxLayerVantoBack();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

void CxLayerVantoBack::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) {
    if (!m_isRenderToTexture) engine::Layer::visit(renderer, parentTransform, parentFlags);
}

void CxLayerVantoBack::visitToTexture(engine::Renderer* renderer, const engine::Mat4& parentTransform,
                                      uint32_t parentFlags) {
    if (m_isRenderToTexture) engine::Layer::visit(renderer, parentTransform, parentFlags);
}
