#pragma once
#include <new>
#include <string>

#include "engine/Color.h"
#include "engine/Label.h"

// A short text that springs out of an alien carton, drifts for two seconds while it fades, and
// removes itself. It lives in the game layer's comment layer, so it stays where it was emitted.
class CxCartonComment : public engine::Label {
public:
    // What a comment is made from.
    struct meta {
        const char* key;   // string-table key of the text
        const char* font;  // bitmap font file
        int style;         // CxCommentStyle: 0 emit, 1 shot, 2 rise
        unsigned index;    // the carton's comment count: picks the emit direction
        unsigned random;   // a fresh lrand48(): picks the colour and the shot direction
        float kerning;     // added between every two glyphs
        float scale;
        float x, y;        // the carton's position in the game layer
    };

    // The rim font laid under texts of the general font "font_01.fnt": the same advances, every glyph
    // grown by a white rim (tinted at run time) with a thin dark edge.
    static constexpr const char* kHaloFont = "font_01_halo.fnt";

    // Null when the key has no text (or an empty one), the font cannot load or the style is unknown.
    static CxCartonComment* create(const meta* m);

    // The text colour for a meta's `random`: one of seven, by `random` modulo 7.
    static engine::Color3B colorForRandom(unsigned random);
    // The emit direction of the comment with this `index`, in degrees clockwise from straight up:
    // six directions taken in turn.
    static float emitDirection(unsigned index);

    // The part of its parent the comment passes over in its whole life, rotation, tilt and rim included.
    const engine::Rect& getPath() const { return m_path; }

private:
    CxCartonComment() = default;

    // Lays the light rim of the text under it.
    void addHalo(const std::string& text, float kerning);
    // Places the label at its start and runs the two one-second phases of its style.
    void startMotion(const meta& m);
    // Sets m_path from the label's box at its start, the way it travels and how far it tilts.
    void measurePath(const engine::Vec2& travel, float tiltDegrees);

    engine::Rect m_path;
    engine::Label* m_halo = nullptr;  // a child: the rim under the text
};
