#pragma once
#include <initializer_list>

#include "content/gen/Surface.h"

// Small drawing helpers shared by the picture painters: the cardboard palette, paths and fills.
namespace contentgen {

struct Point {
    double x, y;
};

// The palette. Tinted pictures use the light greys, so the run-time tint gives the final colour.
namespace ink {
inline constexpr Rgb kKraft = {0.83, 0.64, 0.42};
inline constexpr Rgb kKraftLight = {0.91, 0.78, 0.58};
inline constexpr Rgb kKraftDark = {0.60, 0.43, 0.26};
inline constexpr Rgb kLine = {0.29, 0.19, 0.11};
inline constexpr Rgb kTape = {0.96, 0.90, 0.72};
inline constexpr Rgb kPaper = {0.99, 0.97, 0.92};
inline constexpr Rgb kWhite = {1, 1, 1};
inline constexpr Rgb kLightGrey = {0.88, 0.88, 0.88};
inline constexpr Rgb kMidGrey = {0.72, 0.72, 0.72};
inline constexpr Rgb kEdgeGrey = {0.50, 0.50, 0.50};
inline constexpr Rgb kRed = {0.86, 0.22, 0.18};
inline constexpr Rgb kGold = {1.00, 0.80, 0.16};
inline constexpr Rgb kGoldDark = {0.72, 0.48, 0.05};
inline constexpr Rgb kSky = {0.55, 0.78, 0.95};
}  // namespace ink

Rgb mix(Rgb a, Rgb b, double t);  // a at t = 0, b at t = 1

void setColour(cairo_t* cr, Rgb c, double alpha = 1.0);
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void polygonPath(cairo_t* cr, const Point* points, int count);
void polygonPath(cairo_t* cr, std::initializer_list<Point> points);
void circlePath(cairo_t* cr, double cx, double cy, double r);
// A star of `points` tips between radii outer and inner, first tip straight up.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points);

// Fills the current path, then strokes it with `edge` (the path is consumed).
void fillAndStroke(cairo_t* cr, Rgb fill, Rgb edge, double lineWidth);
// A straight stroke from a to b.
void line(cairo_t* cr, Point a, Point b, Rgb colour, double width);

}  // namespace contentgen
