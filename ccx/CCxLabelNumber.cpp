/*
 * Turns a number into label text and animates it frame by frame. New values and formats both end
 * in updateValue, which prints m_value into a fixed buffer and sets the string. A count stores its
 * start, target and duration, then update feeds interpolated values through setValue until the
 * time is up.
 */
#include "ccx/CCxLabelNumber.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "engine/Sprite.h"

namespace ccx {

namespace {

// True when `format` holds exactly one conversion, and that one takes a double.
bool isNumberFormat(const char* format) {
    int conversions = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        // "%%" prints a percent sign and takes no argument, so it does not count: "%.1f%%" has one
        // conversion.
        if (*p == '%') continue;
        while (*p && std::strchr("-+ #0", *p)) ++p;
        while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
        if (*p == '.') {
            ++p;
            while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
        }
        if (*p == 'l') ++p;
        // The end of the string needs its own test because strchr also finds the terminating zero.
        // A `*` width or precision is refused here too, as it would take an extra argument.
        if (!*p || !std::strchr("fFeEgGaA", *p)) return false;
        ++conversions;
    }
    return conversions == 1;
}

}  // namespace

CCxLabelNumber* CCxLabelNumber::create(float value, const char* fontFile, engine::TextHAlignment hAlign,
                                       float maxLineWidth, const engine::Vec2& imageOffset) {
    CCxLabelNumber* label = new CCxLabelNumber();
    label->setHorizontalAlignment(hAlign);
    if (!fontFile || !label->setBitmapFontFile(fontFile, imageOffset)) {
        delete label;
        return nullptr;
    }
    label->setMaxLineWidth(maxLineWidth);
    // Forced, because m_value starts at 0 and a label created with 0 would otherwise get no text.
    label->setValue(value, true);
    label->autorelease();
    return label;
}

void CCxLabelNumber::setValue(float value, bool force) {
    if (!force && value == m_value) return;
    m_value = value;
    updateValue();
}

bool CCxLabelNumber::setFormat(const char* format) {
    if (!format || !isNumberFormat(format)) return false;
    m_format = format;
    updateValue();
    return true;
}

void CCxLabelNumber::updateValue() {
    char text[kMaxTextLength + 1];
    // setFormat lets through only formats with one conversion of a double.
    std::snprintf(text, sizeof text, m_format.c_str(), static_cast<double>(m_value));
    setString(text);
}

void CCxLabelNumber::setUnitSprite(engine::Sprite* sprite) {
    if (m_unitSprite || !sprite) return;
    m_unitSprite = sprite;
    addChild(sprite);
}

void CCxLabelNumber::runActionOfNumber(float duration, float targetValue) {
    m_countElapsed = 0;
    m_countDuration = duration;
    m_countFrom = m_value;
    m_countTo = targetValue;
    scheduleUpdate();
}

void CCxLabelNumber::update(float dt) {
    m_countElapsed += dt;
    float shown;
    // With a zero duration the first step lands here, before the division below.
    if (m_countElapsed >= m_countDuration) {
        m_countElapsed = 0;
        m_countDuration = 0;
        shown = m_countTo;
    } else {
        // From 10 to 20 over 2 seconds, 0.5 seconds in: 10 + 10 * 0.25 = 12.5.
        shown = m_countFrom + (m_countTo - m_countFrom) * (m_countElapsed / m_countDuration);
    }
    setValue(shown);
    if (m_countDuration <= 0) unscheduleUpdate();
}

}  // namespace ccx
