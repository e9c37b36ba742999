/*
 * Draws the how-to diagrams, each by its own function, with positions mostly fixed in pixels of
 * the frame. A table ties exact frame names to these functions, and the lookup at the end runs the
 * matching one or reports that there is none. Boxes, hands and arrows come from shared helpers,
 * and within a diagram the order of calls decides what covers what.
 */
#include "content/gen/HowtoArt.h"

#include "content/gen/CartonArt.h"
#include "content/gen/FaceArt.h"
#include "content/gen/FigureParts.h"
#include "content/gen/UiArt.h"

#include <algorithm>
#include <cmath>

namespace contentgen {
namespace {

using Painter = void (*)(const FrameCanvas&);

// ---- How-to diagrams --------------------------------------------------------------------------

void howtoFling(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    ground(cr, 10, 140, 250);
    // A box stands on the ground when its top is the ground line minus its height: 140 - 57 = 83.
    drawPlainBox(cr, 40, 140 - 57.0, 63, 57, 1);
    alien(cr, 110, 140 - 57.0, 63, 57, 1, "cface_shout001.png");
    line(cr, {150, 105}, {260, 60}, ink::kRed, 4);
    circlePath(cr, 150, 105, 6);
    fillAndStroke(cr, ink::kRed, ink::kWhite, 2);
    hand(cr, 260, 60, 70);
    arrow(cr, {300, 110}, {360, 20}, {420, 80}, ink::kRed);
}

void howtoFall(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    ground(cr, 10, 100, 220);
    drawPlainBox(cr, 90, 100 - 57.0, 63, 57, 2);
    cairo_save(cr);
    cairo_translate(cr, 290, 95);
    cairo_rotate(cr, 0.5);
    // The box is drawn around the translated origin, about half its 63x57 size each way, so that
    // it tilts around its own centre.
    drawPlainBox(cr, -31, -28, 63, 57, 1);
    cairo_restore(cr);
    arrow(cr, {235, 40}, {280, 30}, {300, 60}, ink::kLine);
    redCross(cr, 390, 80, 32);
}

void howtoRoof(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    polygonPath(cr, {{60, 290}, {60, 210}, {200, 150}, {280, 150}, {420, 210}, {420, 290}});
    fillAndStroke(cr, ink::kKraftLight, ink::kLine, 3);
    alien(cr, 200, 150 - 57.0, 79, 57, 1, "cface_shame003.png");
    // Stacked upwards from the roof at 150: the alien's top is at 93, and this box of height 64
    // starts at 29 and ends where the alien begins.
    drawPlainBox(cr, 200, 150 - 57 - 64.0, 79, 64, 4);
    line(cr, {270, 125}, {400, 90}, ink::kRed, 4);
    hand(cr, 400, 90, 60);
}

void howtoStars(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    for (int i = 0; i < 3; ++i) hand(cr, 70 + i * 60, 40, 60);
    arrow(cr, {250, 80}, {290, 70}, {330, 80}, ink::kLine);
    // Star centres run from x = 70 to 410 in steps of 85; only the fifth passes true for the last
    // argument.
    for (int i = 0; i < 5; ++i) drawStar(cr, 70 + i * 85, 220, 36, i >= 4);
}

void bigAlien(const FrameCanvas& c, bool wide) {
    // The wide form is 200x90 and the tall one 100x180; the box is centred in the frame, and the
    // face keeps one scale in both.
    const double w = wide ? 200 : 100, h = wide ? 90 : 180;
    drawAlienBox(c.cr, (c.w - w) / 2, (c.h - h) / 2, w, h, wide ? 2 : 3);
    drawFace(c.cr, c.w / 2.0, c.h / 2.0 + 4, 1.3, wide ? "cface_boast001.png" : "cface_calm002.png");
}

void gumAlien(const FrameCanvas& c) {
    // The box takes 0.8 of the shorter side, and the face scale s / 79 follows its width, so both
    // grow together.
    const double s = std::min(c.w, c.h) * 0.8;
    drawAlienBox(c.cr, (c.w - s) / 2, (c.h - s * 0.9) / 2, s, s * 0.9, 4);
    drawFace(c.cr, c.w / 2.0, c.h / 2.0 + 5, s / 79, "cface_laugh002.png");
}

void gumBounce(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    ground(cr, 10, c.h - 24.0, c.w - 20);
    drawAlienBox(cr, 60, 30, 63, 57, 4);
    drawFace(cr, 91.5, 62, 0.8, "cface_boist002.png");
    for (int i = 0; i < 3; ++i) {
        // Starting a new sub-path keeps cairo from joining one arc to the next with a straight
        // line.
        cairo_new_sub_path(cr);
        // Angles grow clockwise on screen, so 1.15 pi to 1.85 pi is the upper part of a circle;
        // the radii are 30, 44 and 58.
        cairo_arc(cr, 92, c.h - 24.0, 30 + 14 * i, M_PI * 1.15, M_PI * 1.85);
    }
    setColour(cr, ink::kLine, 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void ghostAlien(const FrameCanvas& c) {
    drawAlienBox(c.cr, 30, 50, 150, 135, 5);
    drawFace(c.cr, 105, 122, 1.6, "cface_joke003.png");
    hand(c.cr, 235, 80, 70);
    circlePath(c.cr, 235, 105, 45);
    setColour(c.cr, ink::kRed);
    cairo_set_line_width(c.cr, 6);
    cairo_stroke(c.cr);
    // The bar runs 32 px each way from the ring's centre (235, 105); 32 times the square root of 2
    // is about 45, so its ends meet the ring.
    line(c.cr, {203, 73}, {267, 137}, ink::kRed, 6);
}

void ghostKnock(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    alien(cr, 10, 30, 70, 63, 1, "cface_shout002.png");
    alien(cr, 110, 100, 79, 71, 5, "cface_shame001.png");
    starPath(cr, 100, 100, 22, 10, 8);
    fillAndStroke(cr, ink::kGold, ink::kGoldDark, 2);
    arrow(cr, {40, 20}, {80, 10}, {100, 60}, ink::kRed);
}

void centreLine(const FrameCanvas& c) {
    static const double kDash[] = {14, 8};
    cairo_set_dash(c.cr, kDash, 2, 0);
    line(c.cr, {6, c.h / 2.0}, {c.w - 6.0, c.h / 2.0}, ink::kKraftDark, 4);
    // The dash pattern is part of the context's state; left set, it would break up later strokes
    // made with the same context.
    cairo_set_dash(c.cr, nullptr, 0, 0);
}

struct Picture {
    const char* frame;
    Painter paint;
};

// Lambdas without captures convert to Painter, which lets one function with an extra argument
// serve two frames.
const Picture kPictures[] = {
    {"hu_center_line.png", centreLine},
    {"hu_00_img_0.png", howtoFling},
    {"hu_00_img_1.png", howtoFall},
    {"hu_02_img_0.png", howtoRoof},
    {"hu_03_img_0.png", howtoStars},
    {"hu_04_img_0.png", [](const FrameCanvas& c) { bigAlien(c, true); }},
    {"hu_04_img_1.png", [](const FrameCanvas& c) { bigAlien(c, false); }},
    {"hu_05_img_0.png", gumAlien},
    {"hu_05_img_1.png", gumBounce},
    {"hu_06_img_0.png", ghostAlien},
    {"hu_06_img_1.png", ghostKnock},
};

}  // namespace

bool paintHowto(const FrameCanvas& canvas, const std::string& name) {
    const auto picture = std::find_if(std::begin(kPictures), std::end(kPictures),
                                      [&](const Picture& p) { return name == p.frame; });
    // Nothing is drawn for an unknown name, so the caller can offer the canvas to another painter.
    if (picture == std::end(kPictures)) return false;
    picture->paint(canvas);
    return true;
}

}  // namespace contentgen
