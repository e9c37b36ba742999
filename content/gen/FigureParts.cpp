/*
 * Draws the small figures that several illustrations reuse, straight onto the cairo context in the
 * caller's coordinates. Simple shapes come from the Paint helpers, while an alien is put together
 * from a carton box and a face laid over it. Later shapes cover earlier ones, so call order sets
 * what lies on top.
 */
#include "content/gen/FigureParts.h"

#include "content/gen/CartonArt.h"
#include "content/gen/FaceArt.h"

#include <algorithm>
#include <cmath>

namespace contentgen {

void hand(cairo_t* cr, double x, double y, double s) {
    for (int i = 1; i <= 2; ++i) {
        circlePath(cr, x, y, 0.12 * s * i + 4);
        setColour(cr, ink::kWhite, 0.9 - 0.3 * i);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Turning by -0.5 rad sends the local downward axis to about (0.48, 0.88), so the finger runs
    // to the lower right while its tip stays near (x, y).
    cairo_rotate(cr, -0.5);
    roundRect(cr, -0.13 * s, -0.05 * s, 0.26 * s, 0.95 * s, 0.13 * s);
    fillAndStroke(cr, {1.0, 0.86, 0.74}, ink::kLine, 2);
    roundRect(cr, -0.08 * s, 0.0, 0.16 * s, 0.2 * s, 0.07 * s);
    fillAndStroke(cr, {1.0, 0.95, 0.92}, mix(ink::kLine, ink::kWhite, 0.4), 1.2);
    cairo_restore(cr);
}

void arrow(cairo_t* cr, Point from, Point via, Point to, Rgb c) {
    cairo_move_to(cr, from.x, from.y);
    cairo_curve_to(cr, via.x, via.y, via.x, via.y, to.x, to.y);
    setColour(cr, c);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Both control points are `via`, so the curve arrives along via-to; that direction also turns
    // the arrowhead.
    const double a = std::atan2(to.y - via.y, to.x - via.x);
    polygonPath(cr, {{to.x + 12 * std::cos(a), to.y + 12 * std::sin(a)},
                     {to.x + 10 * std::cos(a + 2.2), to.y + 10 * std::sin(a + 2.2)},
                     {to.x + 10 * std::cos(a - 2.2), to.y + 10 * std::sin(a - 2.2)}});
    cairo_fill(cr);
}

void redCross(cairo_t* cr, double x, double y, double r) {
    line(cr, {x - r, y - r}, {x + r, y + r}, ink::kRed, r * 0.35);
    line(cr, {x + r, y - r}, {x - r, y + r}, ink::kRed, r * 0.35);
}

void ground(cairo_t* cr, double x, double y, double w) {
    cairo_rectangle(cr, x, y, w, 14);
    fillAndStroke(cr, ink::kKraftDark, ink::kLine, 2);
}

void alien(cairo_t* cr, double x, double y, double w, double h, int variant, const char* face) {
    drawAlienBox(cr, x, y, w, h, variant);
    // The tighter side decides the scale: 63x57 gives min(0.797, 0.803) = 0.797.
    const double scale = std::min(w / 79, h / 71);
    drawFace(cr, x + w / 2, y + h / 2 + 4 * scale, scale, face);
}

}  // namespace contentgen
