#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/RenderTypes.h"

namespace engine {

class Sprite;
class Texture2D;

// Draws its sprite children, and their sprite children, as one quad command: one draw call for the
// whole tree when every sprite uses the batch's texture (a sprite with another texture starts a new
// command). Draw order is the usual one (z < 0 children before their parent). Hidden sprites and
// their subtrees are skipped, and so are nodes that are not sprites; sprites in a batch are drawn from
// their quads, without calling their own visit or draw. The capacity is a starting size; the batch
// grows past it. A batch whose picture could not be loaded has no texture of its own and still holds
// and draws its sprites, each with the texture it has (sprites without one are left out).
class SpriteBatchNode : public Node {
public:
    static SpriteBatchNode* create(const std::string& textureFile, size_t capacity = 29);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, size_t capacity = 29);
    ~SpriteBatchNode() override;

    bool initWithTexture(Texture2D* texture, size_t capacity);

    Texture2D* getTexture() const { return m_texture; }
    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    SpriteBatchNode() = default;

private:
    void collect(Renderer* renderer, Node* node, const Mat4& parentToWorld);
    void addQuad(Renderer* renderer, Sprite* sprite, const Mat4& toWorld);
    void flush(Renderer* renderer);

    Texture2D* m_texture = nullptr;  // retained
    BlendFunc m_blend;
    std::vector<V3F_C4B_T2F_Quad> m_quads;
    Texture2D* m_runTexture = nullptr;
};

}  // namespace engine
