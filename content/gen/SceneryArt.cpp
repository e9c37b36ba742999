#include "content/gen/SceneryArt.h"

#include "content/gen/CartonArt.h"
#include "content/gen/FigureParts.h"
#include "content/gen/UiArt.h"
#include "content/gen/Words.h"

#include <algorithm>

namespace contentgen {
namespace {

using Painter = void (*)(const FrameCanvas&);

// ---- Backgrounds (light, tinted at run time) ---------------------------------------------------

enum class Pattern { Boxes, Planks, Dots, Rings };

void backdrop(const FrameCanvas& c, Pattern pattern) {
    cairo_t* cr = c.cr;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, c.h);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.86, 0.86, 0.86);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    setColour(cr, {0.8, 0.8, 0.8}, 0.35);
    cairo_set_line_width(cr, 2);
    switch (pattern) {
        case Pattern::Boxes:  // a faint wall of stacked cartons
            for (int row = 0; row * 40 < c.h; ++row) {
                for (int col = -1; col * 56 < c.w; ++col) {
                    cairo_rectangle(cr, col * 56 + (row % 2) * 28 + 2, c.h - (row + 1) * 40 + 2, 52, 36);
                }
            }
            cairo_stroke(cr);
            break;
        case Pattern::Planks:
            for (double y = 32; y < c.h; y += 32) {
                cairo_move_to(cr, 0, y);
                cairo_line_to(cr, c.w, y);
            }
            cairo_stroke(cr);
            break;
        case Pattern::Dots:
            for (int i = 0; i < 60; ++i) {  // a fixed scatter: positions from a small multiplicative walk
                const double x = (i * 73) % c.w, y = (i * 151) % c.h;
                circlePath(cr, x, y, 2 + i % 3);
            }
            cairo_fill(cr);
            break;
        case Pattern::Rings:
            for (int i = 0; i < 12; ++i) circlePath(cr, (i * 97) % c.w, (i * 173) % c.h, 18 + (i % 4) * 10);
            cairo_stroke(cr);
            break;
    }
}

// ---- Splash and title pictures ----------------------------------------------------------------

// The world select's buttons: a card in the left of the frame. The captions beside each button
// start 50 to 80 units left of the frame's right edge and the buttons are drawn over them, so the
// frame's right part stays clear.
constexpr double kCardWidth = 210;

void card(const FrameCanvas& c, Rgb sky) {
    cairo_t* cr = c.cr;
    roundRect(cr, 4, 4, kCardWidth - 8, c.h - 8, 16);
    fillAndStroke(cr, sky, ink::kLine, 3);
    ground(cr, 10, c.h - 40.0, kCardWidth - 20);
}

// Stacks six boxes as a pyramid of three, two and one, two of them with faces. x is the left edge
// and base the bottom edge. The heap is three boxes wide and high: size 150 gives 355.5 by 319.5.
void heap(cairo_t* cr, double x, double base, double size) {
    const double w = 0.79 * size, h = 0.71 * size;
    drawPlainBox(cr, x, base - h, w, h, 1);
    drawPlainBox(cr, x + w, base - h, w, h, 2);
    alien(cr, x + w * 2, base - h, w, h, 1, "cface_joke002.png");
    // The half-box shift sets each upper box over the joint between two lower ones.
    drawPlainBox(cr, x + w * 0.5, base - 2 * h, w, h, 3);
    alien(cr, x + w * 1.5, base - 2 * h, w, h, 4, "cface_laugh001.png");
    drawPlainBox(cr, x + w, base - 3 * h, w, h, 5);
}

void splash(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    setColour(cr, ink::kKraftLight);
    cairo_paint(cr);
    cairo_rectangle(cr, 0, c.h * 0.72, c.w, c.h * 0.28);
    setColour(cr, ink::kKraft);
    cairo_fill(cr);
    // 1.5 box widths is half the heap, which centres it. The 4 extra pixels sink its foot below
    // the edge of the floor.
    heap(cr, c.w / 2.0 - 1.5 * 0.79 * 150, c.h * 0.72 + 4, 150);
    drawWords(c, "ZELLRUN", 40, c.h * 0.14, c.w - 80, 170, {ink::kWhite, ink::kLine, 7}, 160);
}

void continueCard(const FrameCanvas& c) {
    card(c, ink::kSky);
    drawPlainBox(c.cr, 20, c.h - 40 - 57.0, 63, 57, 1);
    alien(c.cr, 83, c.h - 40 - 57.0, 63, 57, 1, "cface_expect001.png");
    polygonPath(c.cr, {{156, 60}, {156, 120}, {196, 90}});
    fillAndStroke(c.cr, ink::kWhite, ink::kLine, 3);
}

void enduranceCard(const FrameCanvas& c) {
    card(c, {0.98, 0.85, 0.55});
    for (int i = 0; i < 3; ++i) drawPlainBox(c.cr, 40 + i * 10, c.h - 40 - 40.0 * (i + 1), 56, 40, i + 1);
    alien(c.cr, 130, c.h - 40 - 57.0, 63, 57, 3, "cface_shout001.png");
    circlePath(c.cr, 168, 50, 22);
    fillAndStroke(c.cr, {1.0, 0.6, 0.1}, {0.6, 0.3, 0.05}, 3);
}

void worldCard(const FrameCanvas& c, Rgb sky) {
    card(c, sky);
    heap(c.cr, 20, c.h - 40.0, 68);
    drawStar(c.cr, 180, 45, 20, false);
}

void finishPicture(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    roundRect(cr, 50, 20, 100, 165, 6);
    fillAndStroke(cr, ink::kKraft, ink::kLine, 3);
    circlePath(cr, 132, 105, 6);
    setColour(cr, ink::kLine);
    cairo_fill(cr);
    // Painted last so the figure stands in front of the panel, overlapping it from x = 50 to 89.
    alien(cr, 10, 110, 79, 71, 1, "cface_tears001.png");
}

void reviewPicture(const FrameCanvas& c) {
    alien(c.cr, 20, 100, 100, 90, 4, "cface_expect002.png");
    drawStar(c.cr, 140, 70, 50, false);
}

// The backdrop of the title's pages and of the how-to pages: a dark translucent veil with faint
// stripes, laid over whatever screen lies behind. The pages set their texts on it in white and light
// grey, so it stays dark wherever it is drawn: at most a tenth of the screen behind shows through.
void pageVeil(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    constexpr double kVeilAlpha = 0.9;
    setColour(cr, {0.09, 0.10, 0.14}, kVeilAlpha);
    cairo_paint(cr);
    setColour(cr, {0.14, 0.15, 0.20}, kVeilAlpha);
    for (double s = -c.h; s < c.w; s += 36) {
        cairo_move_to(cr, s, c.h);
        cairo_line_to(cr, s + c.h, 0);
    }
    cairo_set_line_width(cr, 10);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_stroke(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// Ties a frame name to its painter. Painter is a plain function pointer, so a lambda in the table
// cannot capture anything.
struct Picture {
    const char* frame;
    Painter paint;
};

const Picture kPictures[] = {
    {"splash.png", splash},
    {"bground00.png", [](const FrameCanvas& c) { backdrop(c, Pattern::Boxes); }},
    {"tu_back_half.png", pageVeil},
    {"su_back_00_half.png", [](const FrameCanvas& c) { backdrop(c, Pattern::Planks); }},
    {"su_back_01_half.png", [](const FrameCanvas& c) { backdrop(c, Pattern::Dots); }},
    {"eu_back_half.png", [](const FrameCanvas& c) { backdrop(c, Pattern::Rings); }},
    {"tu_continue.png", continueCard},
    {"tu_dura_game.png", enduranceCard},
    {"tu_world00.png", [](const FrameCanvas& c) { worldCard(c, ink::kSky); }},
    {"tu_world01.png", [](const FrameCanvas& c) { worldCard(c, {0.35, 0.4, 0.65}); }},
    {"tu_img_finish.png", finishPicture},
    {"tu_img_review.png", reviewPicture},
};

}  // namespace

// The name must match a table entry exactly, extension included; otherwise the canvas is left
// untouched.
bool paintScenery(const FrameCanvas& canvas, const std::string& name) {
    const auto picture = std::find_if(std::begin(kPictures), std::end(kPictures),
                                      [&](const Picture& p) { return name == p.frame; });
    if (picture == std::end(kPictures)) return false;
    picture->paint(canvas);
    return true;
}

}  // namespace contentgen
