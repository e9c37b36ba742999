/*
 * Builds cairo paths and paints them. The path helpers add a closed outline to the current path,
 * so a caller can lay down several and paint them together, while fillAndStroke and line use the
 * path up. The colour and line settings they make stay in the context.
 */
#include "content/gen/Paint.h"

#include <cmath>

namespace contentgen {

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

void setColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Half the shorter side is the limit, or the corner arcs would overlap: a 100 by 20 box asked
    // for 16 gets 10.
    r = std::fmin(r, std::fmin(w, h) / 2);
    // Without a new sub-path, cairo_arc would draw a line from the current point to the first
    // corner.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void polygonPath(cairo_t* cr, const Point* points, int count) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < count; ++i) cairo_line_to(cr, points[i].x, points[i].y);
    cairo_close_path(cr);
}

void polygonPath(cairo_t* cr, std::initializer_list<Point> points) {
    polygonPath(cr, points.begin(), static_cast<int>(points.size()));
}

void circlePath(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        // Each step is half a tip: with 5 points, i = 0 is the tip at -90 degrees and i = 1 the
        // notch at -54.
        const double angle = -M_PI / 2 + i * M_PI / points;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    cairo_close_path(cr);
}

void fillAndStroke(cairo_t* cr, Rgb fill, Rgb edge, double lineWidth) {
    setColour(cr, fill);
    // The path is kept for the stroke, which comes second so the fill does not cover the inner
    // half of the edge.
    cairo_fill_preserve(cr);
    setColour(cr, edge);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void line(cairo_t* cr, Point a, Point b, Rgb colour, double width) {
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

}  // namespace contentgen
