/*
 * Paints the ending's pictures from fixed coordinates, choosing a painter by frame name from a
 * table. Bodies and faces of the alien are separate pictures that meet at shared coordinates, so
 * moving one means moving the other. The cat's poses come from one function each, with a number
 * that sets the legs or the tail. Within a picture, later shapes cover earlier ones, and the
 * painters use this to hide joins.
 */
#include "content/gen/EndingArt.h"

#include "content/gen/CartonArt.h"
#include "content/gen/FaceArt.h"
#include "content/gen/Paint.h"

#include <algorithm>
#include <cmath>

namespace contentgen {
namespace {

using Painter = void (*)(const FrameCanvas&);

// ---- Ending -----------------------------------------------------------------------------------

const Rgb kFur = {0.93, 0.9, 0.86};
// Serves as the outline: limbs and tails are stroked wide in this colour, then narrower in kFur
// over it.
const Rgb kFurDark = {0.35, 0.3, 0.28};

// A cat facing left, standing on four legs whose swing is `stride` (-1..1).
void walkingCat(cairo_t* cr, double stride) {
    // Legs 0 and 1 are one pair and 2 and 3 the other, 10 px apart, and within a pair they swing
    // opposite ways. With a stride of 1 the feet of the first pair, hips at 60 and 70, land at 46
    // and 84; with 0 the legs hang straight. The body is drawn later and covers the hips.
    for (int i = 0; i < 4; ++i) {
        const double hip = i < 2 ? 60 : 120, swing = (i % 2 ? 1 : -1) * stride * 14;
        line(cr, {hip + i % 2 * 10, 100}, {hip + i % 2 * 10 + swing, 140}, kFurDark, 12);
        line(cr, {hip + i % 2 * 10, 100}, {hip + i % 2 * 10 + swing, 140}, kFur, 7);
    }
    cairo_move_to(cr, 140, 85);
    cairo_curve_to(cr, 175, 70, 165, 20, 172, 12);
    setColour(cr, kFurDark);
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);
    setColour(cr, kFur);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The scale turns the circle into an ellipse of 55 by 27.5 px. It is undone before the stroke,
    // because cairo would otherwise squash the pen as well and thin the outline unevenly.
    cairo_save(cr);
    cairo_translate(cr, 95, 88);
    cairo_scale(cr, 1.0, 0.5);
    circlePath(cr, 0, 0, 55);
    cairo_restore(cr);
    fillAndStroke(cr, kFur, kFurDark, 3);
    // The ears come before the head, whose circle covers their lower ends.
    polygonPath(cr, {{22, 40}, {28, 12}, {46, 32}});
    polygonPath(cr, {{56, 30}, {70, 8}, {78, 36}});
    fillAndStroke(cr, kFur, kFurDark, 3);
    circlePath(cr, 48, 58, 30);
    fillAndStroke(cr, kFur, kFurDark, 3);
    circlePath(cr, 36, 54, 3.5);
    circlePath(cr, 58, 54, 3.5);
    setColour(cr, kFurDark);
    cairo_fill(cr);
    polygonPath(cr, {{44, 64}, {50, 64}, {47, 68}});
    setColour(cr, {0.95, 0.5, 0.55});
    cairo_fill(cr);
}

// The sitting cat and the alien beside it, on the 240x220 canvas; the alien's face is a separate
// picture (eu_alien_face3/4) at kSitFace.
constexpr Point kSitFace = {176, 160};

// The tail parameter moves the tail's tip from x = 140 at 0 to x = 165 at 1; the rest of the cat
// stays still between the two pictures. The alien box goes first so that the tail passes in front
// of it.
void sittingCat(const FrameCanvas& c, double tail) {
    cairo_t* cr = c.cr;
    drawAlienBox(cr, kSitFace.x - 45, kSitFace.y - 45, 90, 81, 1);
    cairo_move_to(cr, 100, 200);
    cairo_curve_to(cr, 140, 205, 130 + 20 * tail, 160, 140 + 25 * tail, 140);
    setColour(cr, kFurDark);
    cairo_set_line_width(cr, 11);
    cairo_stroke_preserve(cr);
    setColour(cr, kFur);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 75, 160);
    cairo_scale(cr, 0.8, 1.0);
    circlePath(cr, 0, 0, 50);
    cairo_restore(cr);
    fillAndStroke(cr, kFur, kFurDark, 3);
    polygonPath(cr, {{45, 70}, {50, 35}, {72, 60}});
    polygonPath(cr, {{85, 58}, {104, 34}, {110, 72}});
    fillAndStroke(cr, kFur, kFurDark, 3);
    circlePath(cr, 78, 90, 36);
    fillAndStroke(cr, kFur, kFurDark, 3);
    for (double x : {64.0, 92.0}) {
        // Starts a separate piece, or cairo would join the two eyes with a line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, 90, 6, M_PI * 1.1, M_PI * 1.9);
    }
    setColour(cr, kFurDark);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// The box is centred on (80, 79), close to the (80, 82) where the first two face pictures put
// their face.
void alienAlone(const FrameCanvas& c) { drawAlienBox(c.cr, 20, 25, 120, 108, 1); }

// The rows are anchored to the bottom of the frame. Three boxes start at x = 10, 90 and 170, and
// two more at 50 and 130, half a step along, rest on them; i + 1 and i + 4 use each of the five
// variants once.
void cartonPile(const FrameCanvas& c) {
    for (int i = 0; i < 3; ++i) drawPlainBox(c.cr, 10 + i * 80.0, c.h - 72.0, 79, 71, i + 1);
    for (int i = 0; i < 2; ++i) drawPlainBox(c.cr, 50 + i * 80.0, c.h - 143.0, 79, 71, i + 4);
}

// The bar ends at y = 64 and the dot begins at 71, which leaves a gap even after the white
// outline.
void exclamation(const FrameCanvas& c) {
    roundRect(c.cr, c.w / 2.0 - 9, 6, 18, 58, 9);
    circlePath(c.cr, c.w / 2.0, 80, 9);
    fillAndStroke(c.cr, ink::kRed, ink::kWhite, 3);
}

void twinkle(const FrameCanvas& c) {
    starPath(c.cr, c.w / 2.0, c.h / 2.0, c.w / 2.0 - 2, c.w * 0.1, 4);
    setColour(c.cr, ink::kWhite);
    cairo_fill(c.cr);
}

void truck(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    cairo_rectangle(cr, 20, 120, 330, 110);   // the bed, where the cat rides
    fillAndStroke(cr, {0.3, 0.55, 0.85}, ink::kLine, 3);
    polygonPath(cr, {{350, 230}, {350, 100}, {420, 100}, {462, 160}, {462, 230}});
    fillAndStroke(cr, {0.85, 0.3, 0.25}, ink::kLine, 3);
    polygonPath(cr, {{365, 115}, {412, 115}, {440, 155}, {365, 155}});
    fillAndStroke(cr, ink::kSky, ink::kLine, 2);
    // The wheels come last: they reach from y = 204 to 276 and cover the lower edge of the body at
    // 230.
    for (double x : {100.0, 380.0}) {
        circlePath(cr, x, 240, 36);
        fillAndStroke(cr, {0.2, 0.2, 0.2}, ink::kLine, 3);
        circlePath(cr, x, 240, 14);
        fillAndStroke(cr, ink::kLightGrey, ink::kLine, 2);
    }
}

struct Picture {
    const char* frame;
    Painter paint;
};

// A new picture needs only a row here. The face names must exist in FaceArt's table, because the
// result of drawFace is not checked and an unknown name would leave the picture empty.
const Picture kPictures[] = {
    {"eu_cartons.png", cartonPile},
    {"eu_exclamation.png", exclamation},
    {"eu_star4.png", twinkle},
    {"eu_alien.png", alienAlone},
    {"eu_alien_face1.png", [](const FrameCanvas& c) { drawFace(c.cr, 80, 82, 1.6, "cface_expect001.png"); }},
    {"eu_alien_face2.png", [](const FrameCanvas& c) { drawFace(c.cr, 80, 82, 1.6, "cface_laugh001.png"); }},
    {"eu_alien_face3.png", [](const FrameCanvas& c) { drawFace(c.cr, kSitFace.x, kSitFace.y, 1.25, "cface_calm001.png"); }},
    {"eu_alien_face4.png", [](const FrameCanvas& c) { drawFace(c.cr, kSitFace.x, kSitFace.y, 1.25, "cface_talk002.png"); }},
    {"eu_cat01.png", [](const FrameCanvas& c) { walkingCat(c.cr, -1); }},
    {"eu_cat02.png", [](const FrameCanvas& c) { walkingCat(c.cr, 0); }},
    {"eu_cat03.png", [](const FrameCanvas& c) { walkingCat(c.cr, 1); }},
    {"eu_cat_sit01.png", [](const FrameCanvas& c) { sittingCat(c, 0); }},
    {"eu_cat_sit02.png", [](const FrameCanvas& c) { sittingCat(c, 1); }},
    {"eu_track.png", truck},
};

}  // namespace

bool paintEnding(const FrameCanvas& canvas, const std::string& name) {
    const auto picture = std::find_if(std::begin(kPictures), std::end(kPictures),
                                      [&](const Picture& p) { return name == p.frame; });
    if (picture == std::end(kPictures)) return false;
    picture->paint(canvas);
    return true;
}

}  // namespace contentgen
