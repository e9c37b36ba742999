/*
 * Walks a tree of sprites and gathers their world-space quads into m_quads, sending them as one
 * command for each run of sprites with the same texture. visit() resets the run, collect()
 * recurses in draw order, addQuad() ends a run when the texture changes, and flush() sends what
 * has gathered.
 */
#include "engine/SpriteBatchNode.h"

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& textureFile, size_t capacity) {
    TextureCache* cache = Director::getInstance()->getTextureCache();
    return createWithTexture(cache ? cache->addImage(textureFile) : nullptr, capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, size_t capacity) {
    auto* batch = new SpriteBatchNode();
    if (batch->initWithTexture(texture, capacity)) {
        batch->autorelease();
        return batch;
    }
    delete batch;
    return nullptr;
}

SpriteBatchNode::~SpriteBatchNode() {
    safeRelease(m_texture);
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, size_t capacity) {
    assignRetained(m_texture, texture);
    m_quads.reserve(capacity);
    return true;
}

void SpriteBatchNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t) {
    if (!isVisible()) return;
    // Quads are collected in world space, so the commands carry the identity.
    const Mat4& transform = getVisitTransform(parentTransform);
    m_quads.clear();
    // Each visit starts a run with the batch's own texture, whatever run the last visit ended on.
    m_runTexture = m_texture;
    for (Node* child : getChildren()) collect(renderer, child, transform);
    // Sends the last run, which no change of texture has ended.
    flush(renderer);
}

void SpriteBatchNode::collect(Renderer* renderer, Node* node, const Mat4& parentToWorld) {
    Sprite* sprite = node->asSprite();
    if (!sprite || !sprite->isVisible()) return;
    const Mat4& transform = sprite->getVisitTransform(parentToWorld);
    const auto& children = sprite->getChildren();
    size_t i = 0;
    // Stops at the first child with z >= 0, and the second loop carries on from there, so the
    // children have to be in ascending z order.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collect(renderer, children[i], transform);
    addQuad(renderer, sprite, transform);
    for (; i < children.size(); ++i) collect(renderer, children[i], transform);
}

void SpriteBatchNode::addQuad(Renderer* renderer, Sprite* sprite, const Mat4& toWorld) {
    Texture2D* texture = sprite->getTexture();
    if (!texture) return;
    // Runs follow draw order and are not merged: textures A, A, B, A give three commands. The
    // flush comes before the assignment because flush() labels the quads with m_runTexture.
    if (texture != m_runTexture) {
        flush(renderer);
        m_runTexture = texture;
    }
    m_quads.push_back(sprite->getTransformedQuad(toWorld));
}

void SpriteBatchNode::flush(Renderer* renderer) {
    // Happens when the first sprite's texture differs from the batch's, or when nothing was
    // collected.
    if (m_quads.empty()) return;
    QuadCommand command;
    command.globalZ = getGlobalZOrder();
    command.texture = m_runTexture;
    command.blend = m_blend;
    command.programState = getProgramState();
    command.quads = m_quads.data();
    command.quadCount = m_quads.size();
    renderer->addCommand(command);
    m_quads.clear();
}

}  // namespace engine
