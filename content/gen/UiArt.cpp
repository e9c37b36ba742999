#include "content/gen/UiArt.h"

#include "content/gen/CartonArt.h"
#include "content/gen/FaceArt.h"
#include "content/gen/Paint.h"

#include <algorithm>
#include <cmath>

namespace contentgen {
namespace {

using Painter = void (*)(const FrameCanvas&);

// ---- Panels and paper -------------------------------------------------------------------------

void paperPanel(const FrameCanvas& c, double inset) {
    cairo_t* cr = c.cr;
    // The kraft sheet goes first and the paper covers its middle, leaving a border whose width is
    // set by inset.
    roundRect(cr, 2, 2, c.w - 4, c.h - 4, 14);
    fillAndStroke(cr, ink::kKraft, ink::kLine, 3);
    roundRect(cr, inset, inset, c.w - 2 * inset, c.h - 2 * inset, 10);
    fillAndStroke(cr, ink::kPaper, ink::kKraftDark, 1.5);
}

// The large tray: its walls and bottom are physical (columns 13-18 and 596-601, rows 328-348), so
// they are drawn solid where the body is.
void panelLarge(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    // The sheet runs from y 8 to 338, so its lower edge disappears under the floor band that
    // starts at 326.
    roundRect(cr, 8, 8, c.w - 16, 330, 12);
    fillAndStroke(cr, ink::kPaper, ink::kKraftDark, 2);
    for (int i = 0; i < 6; ++i) line(cr, {40, 60.0 + 45 * i}, {c.w - 40.0, 60.0 + 45 * i}, ink::kKraftLight, 1.5);
    // Walls and floor form one path and are filled together. They are drawn slightly larger than
    // the physical body: the left wall covers 11 to 21 around columns 13 to 18, and the floor 326
    // to 350 around rows 328 to 348. Moving them would part the picture from the body.
    cairo_rectangle(cr, 11, 6, 10, 344);
    cairo_rectangle(cr, 594, 6, 10, 344);
    cairo_rectangle(cr, 11, 326, 593, 24);
    fillAndStroke(cr, ink::kKraft, ink::kLine, 2.5);
    // The last stroke starts at x 574 and ends at 582, short of the right wall at 594.
    for (double x = 30; x < 590; x += 16) line(cr, {x, 332}, {x + 8, 344}, ink::kKraftDark, 1.5);
}

void panelShort(const FrameCanvas& c) { paperPanel(c, 12); }

// The question dialog stacks these buttons 85 apart and sets each caption 70 above the frame's
// foot (the backup page too): the button is drawn round its caption, short enough that the
// stacked buttons stand apart instead of covering each other's lower edge.
void panelThin(const FrameCanvas& c) {
    constexpr double kFaceTop = 5, kFaceHeight = 78, kEdgeDepth = 7;
    cairo_t* cr = c.cr;
    roundRect(cr, 3, kFaceTop + kEdgeDepth, c.w - 6, kFaceHeight, 20);
    setColour(cr, ink::kKraftDark);
    cairo_fill(cr);
    roundRect(cr, 3, kFaceTop, c.w - 6, kFaceHeight, 20);
    fillAndStroke(cr, ink::kKraftLight, ink::kLine, 2.5);
}

void queryFrame(const FrameCanvas& c) {
    // Nine-slice: corners inside x < 70, x >= 550, y < 72, y >= 104 stay unstretched.
    // The dialog sets its message in white over the middle: a dark board inside a cardboard rim.
    cairo_t* cr = c.cr;
    roundRect(cr, 4, 4, c.w - 8, c.h - 8, 40);
    fillAndStroke(cr, ink::kKraft, ink::kLine, 4);
    roundRect(cr, 16, 16, c.w - 32, c.h - 32, 28);
    fillAndStroke(cr, {0.17, 0.15, 0.17}, ink::kLine, 3);
    roundRect(cr, 24, 24, c.w - 48, c.h - 48, 22);
    setColour(cr, ink::kKraftDark);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (double x : {18.0, c.w - 58.0}) {
        cairo_rectangle(cr, x, 0, 40, 14);
        setColour(cr, ink::kTape, 0.9);
        cairo_fill(cr);
    }
}

// The decoration laid over every back panel: tape corners and ruled lines.
void backPanelMarks(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    for (int i = 0; i < 4; ++i) line(cr, {50, 90.0 + 55 * i}, {c.w - 50.0, 90.0 + 55 * i}, ink::kKraftLight, 2);
    for (Point p : {Point{30, 22}, Point{c.w - 30.0, 22}}) {
        // Each tape gets its own saved transform; without the restore the second would be placed
        // and turned relative to the first. The rectangle is centred on the origin, so it turns
        // about its middle, by about 34 degrees.
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_rotate(cr, p.x < c.w / 2 ? -0.6 : 0.6);
        cairo_rectangle(cr, -34, -10, 68, 20);
        setColour(cr, ink::kTape, 0.85);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void resultLine(const FrameCanvas& c) {
    static const double kDash[] = {10, 6};
    cairo_t* cr = c.cr;
    cairo_set_dash(cr, kDash, 2, 0);
    line(cr, {5, c.h / 2.0}, {c.w - 5.0, c.h / 2.0}, ink::kKraftDark, 4);
    // The dash pattern belongs to the context and would otherwise carry over into later strokes.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// ---- Play pieces ------------------------------------------------------------------------------

void touchPin(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    const double m = c.w / 2.0;
    circlePath(cr, m, m, m - 4);
    setColour(cr, ink::kWhite, 0.35);
    // Keeps the path, so the red ring is stroked on the same circle. Half of its width of 4 lies
    // outside the radius, which leaves 2 pixels to the frame's edge.
    cairo_fill_preserve(cr);
    setColour(cr, ink::kRed);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    circlePath(cr, m, m, m * 0.3);
    fillAndStroke(cr, ink::kRed, ink::kWhite, 2);
}

void cartonPin(const FrameCanvas& c) {
    circlePath(c.cr, c.w / 2.0, c.h / 2.0, c.w / 2.0 - 4);
    fillAndStroke(c.cr, ink::kRed, ink::kWhite, 3);
}

void jointLine(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    // Both rectangles run the full height and differ only in width, so the white shows as a 1.5
    // pixel rim on the long sides and the ends have no border.
    cairo_rectangle(cr, 1, 0, c.w - 2, c.h);
    setColour(cr, ink::kWhite);
    cairo_fill(cr);
    cairo_rectangle(cr, 2.5, 0, c.w - 5, c.h);
    setColour(cr, ink::kRed);
    cairo_fill(cr);
}

// The judging gauge: a white disc with a soft rim, tinted red to green as it fills.
void gauge(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    const double m = c.w / 2.0;
    circlePath(cr, m, m, m - 2);
    setColour(cr, ink::kWhite);
    cairo_fill(cr);
    circlePath(cr, m, m, m - 12);
    setColour(cr, ink::kLightGrey);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void lensMask(const FrameCanvas& c) {
    circlePath(c.cr, c.w / 2.0, c.h / 2.0, c.w / 2.0 - 2);
    setColour(c.cr, ink::kWhite);
    cairo_fill(c.cr);
}

void aliensLeftIcon(const FrameCanvas& c) {
    // The box comes first because the face is drawn on top of it.
    drawAlienBox(c.cr, 4, 8, c.w - 8, c.h - 16, 1);
    drawFace(c.cr, c.w / 2.0, c.h / 2.0 + 3, 0.8, "cface_laugh001.png");
}

void mandarin(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    const double m = c.w / 2.0;
    // The fruit sits 6 below the centre to leave room for the leaf above it.
    circlePath(cr, m, m + 6, m - 10);
    fillAndStroke(cr, {1.0, 0.6, 0.1}, {0.6, 0.3, 0.05}, 3);
    circlePath(cr, m - 12, m - 4, 8);
    setColour(cr, ink::kWhite, 0.5);
    cairo_fill(cr);
    // Two curves make the leaf: out to the tip at (m + 30, m - 30) and back to the start, which
    // closes the shape.
    cairo_move_to(cr, m, m - 26);
    cairo_curve_to(cr, m + 10, m - 40, m + 26, m - 38, m + 30, m - 30);
    cairo_curve_to(cr, m + 20, m - 22, m + 8, m - 22, m, m - 26);
    fillAndStroke(cr, {0.3, 0.65, 0.2}, {0.15, 0.35, 0.1}, 2);
}

// ---- Stars, lock, stage boxes -----------------------------------------------------------------

void resultStar(const FrameCanvas& c) { drawStar(c.cr, c.w / 2.0, c.h / 2.0 + 4, c.w / 2.0 - 6, false); }

// "su_star_N.png": a row of five small stars, N of them gold.
void starRow(const FrameCanvas& c, int lit) {
    // The radius follows the tighter of column width and frame height, less 1 to keep neighbours
    // apart. A 100 x 18 frame gives columns of 20 and a radius of 8.
    const double step = c.w / 5.0, r = std::min(step, static_cast<double>(c.h)) / 2 - 1;
    for (int i = 0; i < 5; ++i) {
        starPath(c.cr, step * (i + 0.5), c.h / 2.0 + 1, r, r * 0.45, 5);
        fillAndStroke(c.cr, i < lit ? ink::kGold : Rgb{0.55, 0.5, 0.45}, ink::kLine, 1.5);
    }
}

void padlock(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    // Stops the arc from being joined by a line to an earlier current point.
    cairo_new_sub_path(cr);
    // With y pointing down, these angles sweep over the top from left to right. The arc ends at
    // 0.78 of the width, where the right leg goes on down; the left leg is a separate piece at
    // 0.22.
    cairo_arc(cr, c.w / 2.0, c.h * 0.38, c.w * 0.28, M_PI, 2 * M_PI);
    cairo_line_to(cr, c.w * 0.78, c.h * 0.48);
    cairo_move_to(cr, c.w * 0.22, c.h * 0.48);
    cairo_line_to(cr, c.w * 0.22, c.h * 0.38);
    setColour(cr, ink::kEdgeGrey);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    // Drawn after the shackle, because the body's top at 0.45 of the height has to cover the leg
    // ends at 0.48.
    roundRect(cr, 4, c.h * 0.45, c.w - 8, c.h * 0.52, 8);
    fillAndStroke(cr, ink::kWhite, ink::kEdgeGrey, 3);
    circlePath(cr, c.w / 2.0, c.h * 0.66, 6);
    setColour(cr, ink::kEdgeGrey);
    cairo_fill(cr);
    cairo_rectangle(cr, c.w / 2.0 - 2.5, c.h * 0.66, 5, 14);
    cairo_fill(cr);
}

void stageBox(const FrameCanvas& c, bool locked) {
    cairo_t* cr = c.cr;
    roundRect(cr, 6, 6, c.w - 12, c.h - 12, 10);
    const Rgb fill = locked ? Rgb{0.55, 0.42, 0.3} : ink::kWhite;
    const Rgb edge = locked ? ink::kLine : ink::kEdgeGrey;
    fillAndStroke(cr, fill, edge, 3);
    // The lid's seam and tape keep above the star row, which sits 80 above the box's foot.
    line(cr, {12, 34}, {c.w - 12.0, 34}, mix(fill, edge, 0.4), 2);
    cairo_rectangle(cr, c.w / 2.0 - 14, 8, 28, 28);
    setColour(cr, locked ? Rgb{0.7, 0.58, 0.42} : ink::kLightGrey, 0.9);
    cairo_fill(cr);
}

void selectFrame(const FrameCanvas& c) {
    // Only the outline is stroked, so the middle stays transparent. The line of width 7 reaches to
    // 0.5 pixels from the frame's edge; a smaller inset would cut it off.
    roundRect(c.cr, 4, 4, c.w - 8, c.h - 8, 14);
    setColour(c.cr, ink::kWhite);
    cairo_set_line_width(c.cr, 7);
    cairo_stroke(c.cr);
}

// The big box button of the result screens: an open carton, captions go on its front. Captions sit
// 165 to 200 above the frame's bottom, so the label covers 114 to 238.
// The frame is the button's target: the result screen sets the boxes 180 units apart at scale 0.8
// (turned up to 5 degrees), so the frame is 200 wide and the box fills it, less a thin margin. The
// captions are centred 140 into the box, so they are drawn 280 wide with their words over the face.
// Its bottom stays 72 above the frame's: on the result screen the boxes stand over the top of the
// clear panel, whose stamp must show below them.
void boxButton(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    const double side = 4, top = 36, bottom = c.h - 72.0;
    polygonPath(cr, {{side + 6, top}, {side + 40, 8}, {c.w - side - 40, 8}, {c.w - side - 6, top}});
    fillAndStroke(cr, ink::kKraftDark, ink::kLine, 3);
    roundRect(cr, side, top, c.w - 2 * side, bottom - top, 10);
    fillAndStroke(cr, ink::kKraft, ink::kLine, 3);
    cairo_rectangle(cr, c.w / 2.0 - 24, 8, 48, top + 10);
    setColour(cr, ink::kTape, 0.8);
    cairo_fill(cr);
    roundRect(cr, side + 10, c.h - 238.0, c.w - 2 * side - 20, 124, 12);
    fillAndStroke(cr, ink::kPaper, ink::kKraftDark, 2);
}

// ---- The rack of the stage select -------------------------------------------------------------

void rackBoard(const FrameCanvas& c, Rgb wood) {
    cairo_t* cr = c.cr;
    roundRect(cr, 2, 4, c.w - 4, c.h - 8, 4);
    // Outline and grain are mixed from the board's own colour, so a rack is recoloured through one
    // value.
    fillAndStroke(cr, wood, mix(wood, ink::kLine, 0.6), 2.5);
    for (int i = 1; i < 3; ++i) {
        line(cr, {10, c.h * i / 3.0}, {c.w - 10.0, c.h * i / 3.0}, mix(wood, ink::kLine, 0.25), 1);
    }
}

void rackPole(const FrameCanvas& c, Rgb metal) {
    cairo_t* cr = c.cr;
    cairo_rectangle(cr, 3, 0, c.w - 6, c.h);
    fillAndStroke(cr, metal, mix(metal, ink::kLine, 0.6), 2);
    // Holes start at 20 and repeat every 40. In a frame whose height is a multiple of 40 the last
    // one is 20 from the end, so stacked poles keep an even spacing.
    for (double y = 20; y < c.h; y += 40) {
        circlePath(cr, c.w / 2.0, y, 3.5);
        setColour(cr, mix(metal, ink::kLine, 0.5));
        cairo_fill(cr);
    }
}

const Rgb kWood0 = {0.78, 0.56, 0.33};
const Rgb kWood1 = {0.52, 0.58, 0.70};

// Ties a frame name to its painter. Painter is a plain function pointer, so a lambda in the table
// must not capture; the rack colours are reachable because they are namespace constants.
struct UiPiece {
    const char* frame;
    Painter paint;
};

// Names must match the requested frame exactly, and the first match wins. Lambdas supply the extra
// argument of painters shared by several frames, such as the number of lit stars.
const UiPiece kPieces[] = {
    {"cu_panel_large.png", panelLarge},
    {"cu_panel_short.png", panelShort},
    {"cu_panel_thin.png", panelThin},
    {"gu_joint_touch_pin.png", touchPin},
    {"gu_joint_carton_pin.png", cartonPin},
    {"gu_joint_line.png", jointLine},
    {"gu_prog.png", gauge},
    {"gu_icon_left.png", aliensLeftIcon},
    {"gu_btn_mikan.png", mandarin},
    {"gu_loupe_mask.png", lensMask},
    {"gu_res_line.png", resultLine},
    {"gu_res_star.png", resultStar},
    {"gu_res_btn_box_s.png", boxButton},
    {"gu_res_back_txt.png", backPanelMarks},
    {"tu_query_frame.png", queryFrame},
    {"su_lock.png", padlock},
    {"su_cell_box_lock.png", [](const FrameCanvas& c) { stageBox(c, true); }},
    {"su_cell_box_unlock.png", [](const FrameCanvas& c) { stageBox(c, false); }},
    {"su_cell_box_select.png", selectFrame},
    {"su_star_1.png", [](const FrameCanvas& c) { starRow(c, 1); }},
    {"su_star_2.png", [](const FrameCanvas& c) { starRow(c, 2); }},
    {"su_star_3.png", [](const FrameCanvas& c) { starRow(c, 3); }},
    {"su_star_4.png", [](const FrameCanvas& c) { starRow(c, 4); }},
    {"su_star_5.png", [](const FrameCanvas& c) { starRow(c, 5); }},
    {"su_rack_00_board.png", [](const FrameCanvas& c) { rackBoard(c, kWood0); }},
    {"su_rack_00_pole_rb.png", [](const FrameCanvas& c) { rackPole(c, mix(kWood0, ink::kLine, 0.3)); }},
    {"su_rack_00_pole_lf.png", [](const FrameCanvas& c) { rackPole(c, kWood0); }},
    {"su_rack_00_pole_rf.png", [](const FrameCanvas& c) { rackPole(c, kWood0); }},
    {"su_rack_01_board.png", [](const FrameCanvas& c) { rackBoard(c, kWood1); }},
    {"su_rack_01_pole_rf.png", [](const FrameCanvas& c) { rackPole(c, kWood1); }},
    {"su_rack_01_pole_lf.png", [](const FrameCanvas& c) { rackPole(c, kWood1); }},
};

}  // namespace

void drawStar(cairo_t* cr, double cx, double cy, double r, bool white) {
    starPath(cr, cx, cy, r, r * 0.48, 5);
    fillAndStroke(cr, white ? ink::kWhite : ink::kGold, white ? ink::kMidGrey : ink::kGoldDark, r * 0.08);
    starPath(cr, cx, cy, r * 0.55, r * 0.26, 5);
    setColour(cr, ink::kWhite, 0.35);
    cairo_fill(cr);
}

bool paintUiPiece(const FrameCanvas& canvas, const std::string& name) {
    const auto piece = std::find_if(std::begin(kPieces), std::end(kPieces),
                                    [&](const UiPiece& p) { return name == p.frame; });
    // An unknown name returns before anything is drawn, so the canvas is unchanged.
    if (piece == std::end(kPieces)) return false;
    piece->paint(canvas);
    return true;
}

}  // namespace contentgen
