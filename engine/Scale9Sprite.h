#pragma once
#include <string>

#include "engine/Node.h"
#include "engine/RenderTypes.h"

namespace engine {

class SpriteFrame;

// A frame cut into nine parts by its cap insets, so it can be stretched: corners keep their size,
// edges stretch along their length, the centre both ways. The insets are in the frame's pixels from
// its top-left corner: (x, y) is the centre region's top-left, (width, height) its size. When the
// content size is smaller than the two corners together, the corners shrink in proportion and the
// centre vanishes. Content size defaults to the frame's size; anchor (0.5, 0.5); colour and opacity
// tint it as they do a sprite.
class Scale9Sprite : public Node {
public:
    // Null when the frame is missing (reported once by the frame cache).
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    ~Scale9Sprite() override;
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    void setContentSize(const Size& size) override;
    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    // Nine quads in node space, row by row from the top-left part.
    const V3F_C4B_T2F_Quad* getQuads() const { return m_quads; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    Scale9Sprite() = default;
    void onDisplayedColorChanged() override;

private:
    void layout();

    SpriteFrame* m_frame = nullptr;  // retained
    Rect m_capInsets;
    BlendFunc m_blend;
    V3F_C4B_T2F_Quad m_quads[9];
};

}  // namespace engine
