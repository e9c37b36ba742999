#include "content/gen/CartonArt.h"

#include "content/gen/Paint.h"

#include <cmath>

namespace contentgen {
namespace {

// What sets each plain variant apart, drawn over the common box.
enum class PlainMark { LongTape, CrossTape, UpArrows, Handle, Label };
constexpr PlainMark kPlainMarks[5] = {PlainMark::LongTape, PlainMark::CrossTape, PlainMark::UpArrows,
                                      PlainMark::Handle, PlainMark::Label};

// Outlines: a box; the gum's octagon (corners cut 10 px along both edges); the ghost's box with a
// scalloped hem.
enum class Outline { Box, Octagon, Ghost };

struct AlienLook {
    Rgb body;
    Outline outline;
    double alpha;  // the ghost is see-through
};
// The bodies are deep colours and the face plates cream: a normal carton is a near-white box tinted
// by the colour wheel (every channel between 0.4 and 1.0, one of them at 0.4), so it always comes
// out light and pastel, never as deep as an alien nor as pale as its plate.
constexpr AlienLook kAliens[5] = {
    {{0.20, 0.55, 0.18}, Outline::Box, 1.0},      // e01 plain alien
    {{0.85, 0.42, 0.06}, Outline::Box, 1.0},      // e02 double width
    {{0.45, 0.25, 0.68}, Outline::Box, 1.0},      // e03 double height
    {{0.78, 0.18, 0.45}, Outline::Octagon, 1.0},  // e04 gum
    {{0.82, 0.91, 1.00}, Outline::Ghost, 0.75},   // e05 ghost
};
// How far the flaps darken towards the outline colour, and how much of the body the plate takes.
constexpr double kFlapShade = 0.25;
constexpr double kPlateTone = 0.1;
constexpr int kGhostScallops = 4;

const Rgb kBoxLight = {0.97, 0.97, 0.97};
const Rgb kBoxSeam = {0.74, 0.74, 0.74};
const Rgb kBoxTape = {0.86, 0.86, 0.86};
const Rgb kBoxEdge = {0.48, 0.48, 0.48};

void tapeStrip(cairo_t* cr, double x, double y, double w, double h, Rgb colour) {
    cairo_rectangle(cr, x, y, w, h);
    setColour(cr, colour, 0.9);
    cairo_fill(cr);
}

// The box's right side a little darker, so it reads as a box rather than a card.
void sideShade(cairo_t* cr, double x, double y, double w, double h, Rgb shade) {
    cairo_rectangle(cr, x + w * 0.86, y + 2, w * 0.14 - 2, h - 4);
    setColour(cr, shade, 0.35);
    cairo_fill(cr);
}

void upArrow(cairo_t* cr, double cx, double top, double size) {
    line(cr, {cx, top + size}, {cx, top}, kBoxSeam, 2);
    line(cr, {cx - size * 0.35, top + size * 0.35}, {cx, top}, kBoxSeam, 2);
    line(cr, {cx + size * 0.35, top + size * 0.35}, {cx, top}, kBoxSeam, 2);
}

void boxOutline(cairo_t* cr, double x, double y, double w, double h, Outline outline) {
    const double c = 10;
    switch (outline) {
        case Outline::Box: roundRect(cr, x + 1, y + 1, w - 2, h - 2, 3); break;
        case Outline::Octagon:
            polygonPath(cr, {{x + c, y + 1}, {x + w - c, y + 1}, {x + w - 1, y + c}, {x + w - 1, y + h - c},
                             {x + w - c, y + h - 1}, {x + c, y + h - 1}, {x + 1, y + h - c}, {x + 1, y + c}});
            break;
        case Outline::Ghost: {
            const double hem = y + h - 1, step = (w - 2) / kGhostScallops;
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + 1 + c, y + 1 + c, c, M_PI, 1.5 * M_PI);
            cairo_arc(cr, x + w - 1 - c, y + 1 + c, c, 1.5 * M_PI, 2 * M_PI);
            for (int i = kGhostScallops; i > 0; --i) {
                const double right = x + 1 + step * i;
                cairo_line_to(cr, right, hem - 6);
                cairo_curve_to(cr, right - step * 0.2, hem + 1, right - step * 0.8, hem + 1, right - step, hem - 6);
            }
            cairo_close_path(cr);
            break;
        }
    }
}

}  // namespace

void drawPlainBox(cairo_t* cr, double x, double y, double w, double h, int variant) {
    boxOutline(cr, x, y, w, h, Outline::Box);
    fillAndStroke(cr, kBoxLight, kBoxEdge, 2);
    const double seam = y + h * 0.3;
    line(cr, {x + 3, seam}, {x + w - 3, seam}, kBoxSeam, 1.5);  // the top flaps' fold
    const double tape = w * 0.2;
    switch (kPlainMarks[(variant - 1) % 5]) {
        case PlainMark::LongTape: tapeStrip(cr, x + (w - tape) / 2, y + 2, tape, h - 4, kBoxTape); break;
        case PlainMark::CrossTape:
            tapeStrip(cr, x + (w - tape) / 2, y + 2, tape, h - 4, kBoxTape);
            tapeStrip(cr, x + 2, y + h * 0.55, w - 4, tape * 0.8, kBoxTape);
            break;
        case PlainMark::UpArrows:
            tapeStrip(cr, x + (w - tape) / 2, y + 2, tape, seam - y + 6, kBoxTape);
            upArrow(cr, x + w * 0.25, y + h * 0.5, h * 0.3);
            upArrow(cr, x + w * 0.75, y + h * 0.5, h * 0.3);
            break;
        case PlainMark::Handle:
            tapeStrip(cr, x + (w - tape) / 2, y + 2, tape, seam - y + 6, kBoxTape);
            roundRect(cr, x + w * 0.3, y + h * 0.48, w * 0.4, h * 0.13, h * 0.06);
            fillAndStroke(cr, kBoxSeam, kBoxEdge, 1);
            break;
        case PlainMark::Label:
            tapeStrip(cr, x + (w - tape) / 2, y + 2, tape, seam - y + 6, kBoxTape);
            cairo_rectangle(cr, x + w * 0.52, y + h * 0.55, w * 0.36, h * 0.3);
            fillAndStroke(cr, {1, 1, 1}, kBoxSeam, 1);
            for (int i = 0; i < 3; ++i) {
                const double ly = y + h * (0.62 + 0.08 * i);
                line(cr, {x + w * 0.56, ly}, {x + w * 0.84, ly}, kBoxSeam, 1);
            }
            break;
    }
    // A pale fold line along the vertical seam of the flaps.
    line(cr, {x + w / 2, y + 2}, {x + w / 2, seam}, kBoxSeam, 1);
    sideShade(cr, x, y, w, h, kBoxSeam);
}

void drawAlienBox(cairo_t* cr, double x, double y, double w, double h, int variant) {
    const AlienLook& look = kAliens[(variant - 1) % 5];
    const Rgb dark = mix(look.body, ink::kLine, 0.55);
    const double flap = std::fmin(h, w) * 0.22;
    cairo_push_group(cr);
    boxOutline(cr, x, y, w, h, look.outline);
    fillAndStroke(cr, look.body, dark, 2);
    // A darker band on the upper part, the flaps.
    cairo_save(cr);
    boxOutline(cr, x, y, w, h, look.outline);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, flap);
    setColour(cr, mix(look.body, ink::kLine, kFlapShade));
    cairo_fill(cr);
    cairo_restore(cr);
    line(cr, {x + 4, y + flap}, {x + w - 4, y + flap}, dark, 1);
    // The face plate: centred, as large as the face pictures (62x48 on a 79x71 box).
    const double scale = std::fmin(w / 79.0, h / 71.0);
    const double pw = 62 * scale, ph = 48 * scale;
    roundRect(cr, x + (w - pw) / 2, y + (h - ph) / 2 + 5 * scale, pw, ph, 10 * scale);
    setColour(cr, mix(ink::kPaper, look.body, kPlateTone));
    cairo_fill(cr);
    // Two bits of tape holding the flaps down.
    for (double tx : {x + w * 0.22, x + w * 0.78}) {
        cairo_rectangle(cr, tx - 4, y + 1, 8, flap + 4);
        setColour(cr, ink::kTape, 0.75);
        cairo_fill(cr);
    }
    if (look.outline == Outline::Octagon) {  // a shine, for the rubbery look
        cairo_move_to(cr, x + 14, y + h - 14);
        cairo_curve_to(cr, x + 8, y + h * 0.6, x + 10, y + h * 0.4, x + 16, y + 14);
        setColour(cr, ink::kWhite, 0.6);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, look.alpha);
}

void paintCarton(const FrameCanvas& canvas, const std::string& name) {
    // "char_box_n01.png", "char_box_e03.png", "tu_carton_02.png": the variant is the last digit.
    const int variant = name[name.size() - 5] - '0';
    const bool alien = name.compare(0, 10, "char_box_e") == 0;
    if (alien) {
        drawAlienBox(canvas.cr, 0, 0, canvas.w, canvas.h, variant);
    } else {
        drawPlainBox(canvas.cr, 0, 0, canvas.w, canvas.h, variant);
    }
}

}  // namespace contentgen
