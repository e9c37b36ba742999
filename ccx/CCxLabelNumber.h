#pragma once
#include <string>

#include "engine/Label.h"

namespace engine {
class Sprite;
}

namespace ccx {

// A bitmap-font label that shows one number through a printf-style format and can count smoothly
// (linearly) from its present value to a new one.
//
// The format is applied to the value as a double and must hold exactly one floating-point
// conversion (%f, %e, %g or %a, with flags, width and precision; "%%" for a percent sign). A format
// that does not is refused and the previous one stays. The text is cut to its first
// kMaxTextLength characters.
class CCxLabelNumber : public engine::Label {
public:
    static constexpr size_t kMaxTextLength = 255;

    // Null when the font cannot be set.
    static CCxLabelNumber* create(float value, const char* fontFile, engine::TextHAlignment hAlign,
                                  float maxLineWidth, const engine::Vec2& imageOffset);

    // Without force, the same value leaves the text untouched.
    void setValue(float value, bool force);
    void setValue(float value) { setValue(value, false); }
    float getValue() const { return m_value; }
    // False (format unchanged) for a format that is not one floating-point conversion.
    bool setFormat(const char* format);
    // The first sprite given becomes a child; later calls are ignored.
    void setUnitSprite(engine::Sprite* sprite);
    engine::Sprite* getUnitSprite() const { return m_unitSprite; }

    // Counts from the present value to targetValue over `duration` seconds, one step per frame; a
    // count already running is replaced, starting from the value shown now.
    void runActionOfNumber(float duration, float targetValue);
    void update(float dt) override;
    // Formats the value into the label's text.
    void updateValue();

    CCxLabelNumber() = default;

protected:
    float m_value = 0;
    std::string m_format = "%.0f";
    engine::Sprite* m_unitSprite = nullptr;  // a child
    float m_countElapsed = 0;
    float m_countDuration = 0;
    float m_countFrom = 0;
    float m_countTo = 0;
};

}  // namespace ccx
