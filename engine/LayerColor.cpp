/*
 * Keeps one quad in step with the node: a size change moves its corners, a displayed colour change
 * recolours it, and draw merely submits it.
 */
#include "engine/LayerColor.h"

#include "engine/QuadGeometry.h"
#include "engine/Renderer.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor();
    if (layer->initWithColor(color)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
    // Layer::init sets the size through the virtual setContentSize, so this also positions the
    // quad.
    if (!Layer::init()) return false;
    // Colour goes to the node, not straight to the quad, because onDisplayedColorChanged fills the
    // quad from the displayed values.
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

void LayerColor::setContentSize(const Size& size) {
    Layer::setContentSize(size);
    setQuadPositions(m_quad, Rect(Vec2::ZERO, size));
}

void LayerColor::onDisplayedColorChanged() {
    setQuadColor(m_quad, Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

void LayerColor::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    QuadCommand command;
    command.globalZ = getGlobalZOrder();
    command.blend = m_blend;
    command.programState = getProgramState();
    command.quads = &m_quad;
    command.quadCount = 1;
    command.transform = transform;
    renderer->addCommand(command);
}

}  // namespace engine
