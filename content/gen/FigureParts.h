#pragma once
#include "content/gen/Paint.h"

// Figures the illustrations share: a fingertip, arrows, a red cross, a strip of ground, an alien
// box with its face.
namespace contentgen {

// A fingertip touching at (x, y), the finger leaning in from the lower right, with ripples.
void hand(cairo_t* cr, double x, double y, double s);
// A curved arrow from `from` to `to`, bent towards `via`.
void arrow(cairo_t* cr, Point from, Point via, Point to, Rgb c);
void redCross(cairo_t* cr, double x, double y, double r);
// A strip of ground w wide whose top is at y.
void ground(cairo_t* cr, double x, double y, double w);
// An alien box (variant 1..5) with the face of `face` ("cface_laugh001.png") on it.
void alien(cairo_t* cr, double x, double y, double w, double h, int variant, const char* face);

}  // namespace contentgen
