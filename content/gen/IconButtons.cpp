/*
 * Draws the icon buttons: a button face first, then a symbol on top of it. A table maps each exact
 * frame name to a round button or a scroll tab, together with its symbol and, for round ones, its
 * face colour. The button functions move the origin to the middle of the face, because the symbols
 * are drawn around (0, 0) and sized by a single factor. The lookup at the end picks the table
 * entry and runs it.
 */
#include "content/gen/IconButtons.h"

#include "content/gen/Paint.h"

#include <algorithm>
#include <cmath>

namespace contentgen {
namespace {

// Pairs ending in On and Off share one drawing in icon() and differ there only by a cross or by
// the star colour.
enum class Icon { Back, Bubble, Share, Pause, Podium, SpeakerOn, SpeakerOff, NoteOn, NoteOff, Chart, Left, Right,
                  ListOff, ListOn };

void speaker(cairo_t* cr, double s) {
    // The back plate spans x from -0.5 s to -0.25 s, and the cone widens from there to its front
    // edge at 0.05 s, where the sound waves are centred.
    polygonPath(cr, {{-0.5 * s, -0.18 * s}, {-0.25 * s, -0.18 * s}, {0.05 * s, -0.42 * s}, {0.05 * s, 0.42 * s},
                     {-0.25 * s, 0.18 * s}, {-0.5 * s, 0.18 * s}});
    setColour(cr, ink::kWhite);
    cairo_fill(cr);
}

void note(cairo_t* cr, double s) {
    circlePath(cr, -0.22 * s, 0.3 * s, 0.14 * s);
    circlePath(cr, 0.3 * s, 0.2 * s, 0.14 * s);
    setColour(cr, ink::kWhite);
    cairo_fill(cr);
    // One outline makes both stems and the slanted beam: the stems are 0.06 s wide and reach down
    // into the note heads. The fill reuses the white set above, as cairo keeps the source colour
    // after a fill.
    polygonPath(cr, {{-0.1 * s, 0.3 * s}, {-0.1 * s, -0.35 * s}, {0.42 * s, -0.45 * s}, {0.42 * s, 0.2 * s},
                     {0.36 * s, 0.2 * s}, {0.36 * s, -0.3 * s}, {-0.04 * s, -0.22 * s}, {-0.04 * s, 0.3 * s}});
    cairo_fill(cr);
}

void offCross(cairo_t* cr, double s) {
    line(cr, {-0.45 * s, -0.45 * s}, {0.45 * s, 0.45 * s}, ink::kRed, 0.12 * s);
}

// Expects the origin at the symbol's centre; every coordinate is a fraction of `s`, so the symbol
// scales as a whole. The caller saves and restores the transform.
void icon(cairo_t* cr, Icon kind, double s) {
    const Rgb w = ink::kWhite;
    // The width follows `s` too, so strokes keep their weight relative to the symbol: s = 100
    // gives 11.
    const double t = 0.11 * s;  // stroke width
    switch (kind) {
        case Icon::Back:
        case Icon::Left:
            // The shaft and both barbs meet at the tip at -0.35 s; Right mirrors these numbers in
            // x.
            line(cr, {0.35 * s, 0}, {-0.35 * s, 0}, w, t);
            line(cr, {-0.35 * s, 0}, {-0.05 * s, -0.3 * s}, w, t);
            line(cr, {-0.35 * s, 0}, {-0.05 * s, 0.3 * s}, w, t);
            break;
        case Icon::Right:
            line(cr, {-0.35 * s, 0}, {0.35 * s, 0}, w, t);
            line(cr, {0.35 * s, 0}, {0.05 * s, -0.3 * s}, w, t);
            line(cr, {0.35 * s, 0}, {0.05 * s, 0.3 * s}, w, t);
            break;
        case Icon::Bubble:
            roundRect(cr, -0.42 * s, -0.35 * s, 0.84 * s, 0.55 * s, 0.15 * s);
            polygonPath(cr, {{-0.2 * s, 0.15 * s}, {-0.25 * s, 0.42 * s}, {0.05 * s, 0.15 * s}});
            setColour(cr, w);
            cairo_fill(cr);
            break;
        case Icon::Share:
            line(cr, {-0.3 * s, 0}, {0.3 * s, -0.3 * s}, w, t * 0.7);
            line(cr, {-0.3 * s, 0}, {0.3 * s, 0.3 * s}, w, t * 0.7);
            // The discs come after the lines so that they cover the line ends.
            for (Point p : {Point{-0.3 * s, 0}, Point{0.3 * s, -0.3 * s}, Point{0.3 * s, 0.3 * s}}) {
                circlePath(cr, p.x, p.y, 0.13 * s);
                setColour(cr, w);
                cairo_fill(cr);
            }
            break;
        case Icon::Pause:
            roundRect(cr, -0.28 * s, -0.32 * s, 0.2 * s, 0.64 * s, 0.05 * s);
            roundRect(cr, 0.08 * s, -0.32 * s, 0.2 * s, 0.64 * s, 0.05 * s);
            setColour(cr, w);
            cairo_fill(cr);
            break;
        case Icon::Podium:
            // The three steps have different tops but one common bottom at 0.35 s: 0 + 0.35, -0.3
            // + 0.65 and 0.12 + 0.23. A changed top needs its height changed by the same amount.
            cairo_rectangle(cr, -0.42 * s, 0.0, 0.28 * s, 0.35 * s);
            cairo_rectangle(cr, -0.14 * s, -0.3 * s, 0.28 * s, 0.65 * s);
            cairo_rectangle(cr, 0.14 * s, 0.12 * s, 0.28 * s, 0.23 * s);
            setColour(cr, w);
            cairo_fill(cr);
            // The star's outer radius of 0.1 s around -0.42 s ends at -0.32 s, just clear of the
            // middle step's top at -0.3 s.
            starPath(cr, 0, -0.42 * s, 0.1 * s, 0.045 * s, 5);
            setColour(cr, ink::kGold);
            cairo_fill(cr);
            break;
        case Icon::SpeakerOn:
        case Icon::SpeakerOff:
            speaker(cr, s);
            for (int i = 1; i <= 2; ++i) {
                cairo_new_sub_path(cr);
                // Two quarter-circle waves open to the right, with radii 0.16 s and 0.32 s. They
                // are drawn for the off state as well.
                cairo_arc(cr, 0.05 * s, 0, 0.16 * s * i, -M_PI / 4, M_PI / 4);
                setColour(cr, w);
                cairo_set_line_width(cr, t * 0.6);
                cairo_stroke(cr);
            }
            // The cross is drawn last so that it lies over the speaker and its waves.
            if (kind == Icon::SpeakerOff) offCross(cr, s);
            break;
        case Icon::NoteOn:
        case Icon::NoteOff:
            note(cr, s);
            if (kind == Icon::NoteOff) offCross(cr, s);
            break;
        case Icon::Chart:
            // Each bar starts 0.2 s higher than the one before and is 0.2 s taller, so all three
            // end at 0.35 s, just above the base line drawn below.
            for (int i = 0; i < 3; ++i) cairo_rectangle(cr, (-0.38 + 0.28 * i) * s, (0.1 - 0.2 * i) * s, 0.2 * s, (0.25 + 0.2 * i) * s);
            setColour(cr, w);
            cairo_fill(cr);
            line(cr, {-0.45 * s, 0.38 * s}, {0.45 * s, 0.38 * s}, w, t * 0.5);
            break;
        case Icon::ListOff:
        case Icon::ListOn:
            // Three rows at -0.25 s, 0 and 0.25 s, each a star with a line beside it; only the
            // star turns gold in the on state.
            for (int i = -1; i <= 1; ++i) {
                starPath(cr, -0.28 * s, 0.25 * s * i, 0.09 * s, 0.04 * s, 5);
                setColour(cr, kind == Icon::ListOn ? ink::kGold : w);
                cairo_fill(cr);
                line(cr, {-0.12 * s, 0.25 * s * i}, {0.35 * s, 0.25 * s * i}, w, t * 0.6);
            }
            break;
    }
}

void roundButton(const FrameCanvas& c, Icon kind, Rgb face) {
    cairo_t* cr = c.cr;
    // The margin leaves room for the outline and the shadow. On an 80x80 frame r is 37 and cy is
    // 39: the face's outline starts at 0.75, and the shadow disc, 3 px lower, ends at 79.
    const double r = std::min(c.w, c.h) / 2.0 - 3;
    const double cx = c.w / 2.0, cy = c.h / 2.0 - 1;
    circlePath(cr, cx, cy + 3, r);
    setColour(cr, mix(face, ink::kLine, 0.5));
    cairo_fill(cr);
    circlePath(cr, cx, cy, r);
    fillAndStroke(cr, face, ink::kLine, 2.5);
    // The lighter inner ring needs a positive radius, so the frame's shorter side has to be more
    // than 18 px.
    circlePath(cr, cx, cy, r - 6);
    setColour(cr, mix(face, ink::kWhite, 0.3));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // At 1.3 r, a symbol reaching 0.5 s from the centre ends at 0.65 r, inside the inner ring on
    // buttons of ordinary size.
    icon(cr, kind, r * 1.3);
    cairo_restore(cr);
}

// A tab-shaped scroll button (90x120), pointing one way.
void arrowTab(const FrameCanvas& c, Icon kind) {
    cairo_t* cr = c.cr;
    roundRect(cr, 4, 4, c.w - 8, c.h - 8, 18);
    fillAndStroke(cr, ink::kKraft, ink::kLine, 2.5);
    cairo_save(cr);
    cairo_translate(cr, c.w / 2.0, c.h / 2.0);
    // Sized by the width alone: 90 px gives s = 72, so the arrow's shaft runs about 25 px to each
    // side of the centre.
    icon(cr, kind, c.w * 0.8);
    cairo_restore(cr);
}

struct IconButton {
    const char* frame;
    void (*paint)(const FrameCanvas&);
};

// Sound and music use a grey face for their off state, while the list mode button uses a darker
// face for its on state.
const IconButton kButtons[] = {
    {"cu_btn_back.png", [](const FrameCanvas& c) { roundButton(c, Icon::Back, ink::kKraft); }},
    {"cu_btn_tw.png", [](const FrameCanvas& c) { roundButton(c, Icon::Bubble, ink::kSky); }},
    {"cu_btn_sns.png", [](const FrameCanvas& c) { roundButton(c, Icon::Share, {0.45, 0.75, 0.4}); }},
    {"gu_btn_pause.png", [](const FrameCanvas& c) { roundButton(c, Icon::Pause, ink::kKraft); }},
    {"gu_btn_ranking_and.png", [](const FrameCanvas& c) { roundButton(c, Icon::Podium, ink::kSky); }},
    {"tu_btn_sound_on.png", [](const FrameCanvas& c) { roundButton(c, Icon::SpeakerOn, ink::kKraft); }},
    {"tu_btn_sound_off.png", [](const FrameCanvas& c) { roundButton(c, Icon::SpeakerOff, ink::kMidGrey); }},
    {"tu_btn_music_on.png", [](const FrameCanvas& c) { roundButton(c, Icon::NoteOn, ink::kKraft); }},
    {"tu_btn_music_off.png", [](const FrameCanvas& c) { roundButton(c, Icon::NoteOff, ink::kMidGrey); }},
    {"tu_btn_share.png", [](const FrameCanvas& c) { roundButton(c, Icon::Chart, ink::kSky); }},
    {"tu_btn_ranking_and.png", [](const FrameCanvas& c) { roundButton(c, Icon::Podium, ink::kSky); }},
    {"su_btn_left.png", [](const FrameCanvas& c) { arrowTab(c, Icon::Left); }},
    {"su_btn_right.png", [](const FrameCanvas& c) { arrowTab(c, Icon::Right); }},
    {"su_btn_mode_off.png", [](const FrameCanvas& c) { roundButton(c, Icon::ListOff, ink::kKraft); }},
    {"su_btn_mode_on.png", [](const FrameCanvas& c) { roundButton(c, Icon::ListOn, ink::kKraftDark); }},
};

}  // namespace

bool paintIconButton(const FrameCanvas& canvas, const std::string& name) {
    const auto button = std::find_if(std::begin(kButtons), std::end(kButtons),
                                     [&](const IconButton& b) { return name == b.frame; });
    // The whole name must match, extension included; otherwise the canvas is left untouched and
    // the caller can try elsewhere.
    if (button == std::end(kButtons)) return false;
    button->paint(canvas);
    return true;
}

}  // namespace contentgen
