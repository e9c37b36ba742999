#pragma once
#include <vector>

#include "engine/Node.h"
#include "engine/RenderTypes.h"

namespace engine {

class Sprite;

// A radial gauge over a sprite's picture: the part of the picture swept clockwise from 12 o'clock
// around its centre, by `percentage` of a full turn. It draws with the sprite's texture, rectangle,
// blend function and current displayed colour and opacity, all read again at every draw, so the sprite
// may live elsewhere in the scene (even hidden) and be tinted there. Anchor (0.5, 0.5); content size
// the sprite's.
class ProgressTimer : public Node {
public:
    // Retains the sprite; null for a null sprite.
    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;
    bool initWithSprite(Sprite* sprite);

    Sprite* getSprite() const { return m_sprite; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    ProgressTimer() = default;

private:
    void buildFan();

    Sprite* m_sprite = nullptr;  // retained
    float m_percentage = 0;
    std::vector<V3F_C4B_T2F> m_vertices;
};

}  // namespace engine
