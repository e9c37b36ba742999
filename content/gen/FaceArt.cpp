/*
 * Builds cartoon faces out of a few interchangeable parts: a recipe names one kind of eyes, one
 * mouth and a set of extra marks. drawFace looks the recipe up, moves and scales the cairo context
 * so that the face's centre is the origin, then draws the two eyes, the mouth and the marks in
 * that order. The part functions therefore work in one small unit space and know nothing of the
 * final size. paintFace fits the same drawing to a whole frame.
 */
#include "content/gen/FaceArt.h"

#include "content/gen/Paint.h"

#include <cmath>
#include <cstring>

namespace contentgen {
namespace {

enum class Eyes { Dots, Round, Happy, Closed, Flat, Sleepy, Angry, Fierce, Sad, LookUp, LookSide, Wide, Stone,
                  Wink, Cross };
enum class Mouth { Smile, Grin, Flat, Frown, Shout, SmallO, Wavy, Chew, Tongue, Smirk, Teeth };
// Each mark has its own bit, so a recipe can combine them: kVein | kSteam is 16 + 256 = 272, and
// marks() tests each bit separately.
enum Mark : unsigned { kNone = 0, kBlush = 1, kTear = 2, kTears = 4, kSweat = 8, kVein = 16, kZzz = 32,
                       kThinkDots = 64, kNose = 128, kSteam = 256 };

struct FaceRecipe {
    const char* name;
    Eyes eyes;
    Mouth mouth;
    unsigned marks;
};

// Names must match in full, extension included. Several rows differ from one another in a single
// part, so a change to one eye or mouth kind alters every face that uses it.
constexpr FaceRecipe kFaces[] = {
    {"cface_angry001.png", Eyes::Angry, Mouth::Frown, kVein},
    {"cface_boast001.png", Eyes::Happy, Mouth::Smirk, kNone},
    {"cface_boast002.png", Eyes::Flat, Mouth::Smirk, kBlush},
    {"cface_boist001.png", Eyes::Wide, Mouth::Grin, kNone},
    {"cface_boist002.png", Eyes::Happy, Mouth::Tongue, kBlush},
    {"cface_calm001.png", Eyes::Closed, Mouth::Smile, kNone},
    {"cface_calm002.png", Eyes::Dots, Mouth::Smile, kNone},
    {"cface_drowse001.png", Eyes::Sleepy, Mouth::Flat, kZzz},
    {"cface_drowse002.png", Eyes::Closed, Mouth::SmallO, kZzz},
    {"cface_dull001.png", Eyes::Flat, Mouth::Flat, kNone},
    {"cface_dull002.png", Eyes::Dots, Mouth::Wavy, kNone},
    {"cface_eat001.png", Eyes::Happy, Mouth::Chew, kNone},
    {"cface_eat002.png", Eyes::Dots, Mouth::Shout, kNone},
    {"cface_eat003.png", Eyes::Closed, Mouth::Chew, kBlush},
    {"cface_expect001.png", Eyes::Round, Mouth::SmallO, kNone},
    {"cface_expect002.png", Eyes::LookUp, Mouth::Smile, kBlush},
    {"cface_joke001.png", Eyes::Happy, Mouth::Tongue, kNone},
    {"cface_joke002.png", Eyes::Wink, Mouth::Grin, kNone},
    {"cface_joke003.png", Eyes::LookSide, Mouth::Smirk, kNone},
    {"cface_joke004.png", Eyes::Fierce, Mouth::Grin, kNone},
    {"cface_knob001.png", Eyes::Fierce, Mouth::Wavy, kSweat},
    {"cface_knob002.png", Eyes::Cross, Mouth::Wavy, kNone},
    {"cface_laugh001.png", Eyes::Happy, Mouth::Grin, kNone},
    {"cface_laugh002.png", Eyes::Fierce, Mouth::Grin, kTear},
    {"cface_medit001.png", Eyes::Closed, Mouth::Flat, kNone},
    {"cface_medit002.png", Eyes::Closed, Mouth::Smile, kThinkDots},
    {"cface_moai001.png", Eyes::Stone, Mouth::Flat, kNose},
    {"cface_moai002.png", Eyes::Stone, Mouth::Frown, kNose},
    {"cface_rage001.png", Eyes::Angry, Mouth::Teeth, kVein},
    {"cface_rage002.png", Eyes::Angry, Mouth::Shout, kVein},
    {"cface_rage003.png", Eyes::Fierce, Mouth::Teeth, kVein | kSteam},
    {"cface_rage004.png", Eyes::Wide, Mouth::Shout, kVein},
    {"cface_shame001.png", Eyes::Dots, Mouth::Wavy, kBlush},
    {"cface_shame002.png", Eyes::Closed, Mouth::Wavy, kBlush},
    {"cface_shame003.png", Eyes::LookSide, Mouth::SmallO, kBlush | kSweat},
    {"cface_shame004.png", Eyes::Sad, Mouth::Frown, kBlush},
    {"cface_shout001.png", Eyes::Angry, Mouth::Shout, kNone},
    {"cface_shout002.png", Eyes::Fierce, Mouth::Shout, kNone},
    {"cface_shout003.png", Eyes::Wide, Mouth::Shout, kSweat},
    {"cface_talk001.png", Eyes::Dots, Mouth::Smile, kNone},
    {"cface_talk002.png", Eyes::Dots, Mouth::SmallO, kNone},
    {"cface_tears001.png", Eyes::Sad, Mouth::Frown, kTear},
    {"cface_tears002.png", Eyes::Closed, Mouth::Wavy, kTears},
    {"cface_tears003.png", Eyes::Sad, Mouth::Shout, kTears},
    {"cface_tears004.png", Eyes::Fierce, Mouth::Wavy, kTears},
    {"cface_think001.png", Eyes::LookUp, Mouth::Flat, kThinkDots},
    {"cface_think002.png", Eyes::LookSide, Mouth::Smirk, kThinkDots},
};

const Rgb kInk = {0.13, 0.09, 0.08};
const Rgb kCheek = {1.0, 0.45, 0.5};
const Rgb kWater = {0.35, 0.65, 1.0};
constexpr double kEyeX = 12;  // from the centre
// Negative is above the centre, as y points down.
constexpr double kEyeY = -6;
constexpr double kMouthY = 10;
constexpr double kFaceFill = 1.12;  // a face frame shows the face a little larger than drawFace's unit

void dot(cairo_t* cr, double x, double y, double r, Rgb c) {
    circlePath(cr, x, y, r);
    setColour(cr, c);
    cairo_fill(cr);
}

// Angles follow cairo with y pointing down: 0 to pi runs through the bottom of the circle and pi
// to 2 pi through the top. A smile therefore uses 0.2 to 0.8 pi, and a frown 1.2 to 1.8 pi.
void arc(cairo_t* cr, double x, double y, double r, double from, double to) {
    // Without this, cairo would draw a line from any current point to the start of the arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, from, to);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// (px, py) moves the pupil off the eye's centre. The offset plus the pupil's radius should stay
// below r; for LookSide that is about 3 + 2.8 in a radius of 6.
void eyeWhite(cairo_t* cr, double x, double y, double r, double px, double py, double pupil) {
    circlePath(cr, x, y, r);
    fillAndStroke(cr, ink::kWhite, kInk, 1.5);
    dot(cr, x + px, y + py, pupil, kInk);
}

// One eye at (x, y); `side` is -1 for the left eye, +1 for the right one.
void eye(cairo_t* cr, Eyes kind, double x, double y, int side) {
    // Kinds that multiply by `side` come out as mirror images. The pupil offsets of LookUp and
    // LookSide do not use it, so both eyes look the same way.
    switch (kind) {
        case Eyes::Dots: dot(cr, x, y, 3.5, kInk); break;
        // The white glint goes on last, over the pupil.
        case Eyes::Round: eyeWhite(cr, x, y, 6.5, 0, 0, 3.5); dot(cr, x + 1.5, y - 2, 1.3, ink::kWhite); break;
        // The centre is lowered by 3 so that the arc, whose top is at y - 2, stays near the eye's
        // height. Closed mirrors this with its centre raised and the lower half drawn.
        case Eyes::Happy: arc(cr, x, y + 3, 5, M_PI * 1.1, M_PI * 1.9); break;
        case Eyes::Closed: arc(cr, x, y - 3, 5, M_PI * 0.1, M_PI * 0.9); break;
        case Eyes::Flat: line(cr, {x - 5, y}, {x + 5, y}, kInk, 2.5); break;
        case Eyes::Sleepy:
            // The lid line is drawn after the dot and hides its upper part.
            dot(cr, x, y + 1.5, 3, kInk);
            line(cr, {x - 5, y}, {x + 5, y}, kInk, 2.5);
            break;
        case Eyes::Angry:
            dot(cr, x, y + 1, 3.5, kInk);
            line(cr, {x - 6 * side, y - 9}, {x + 6 * side, y - 5}, kInk, 2.5);
            break;
        case Eyes::Fierce:
            line(cr, {x - 4 * side, y - 4}, {x + 4 * side, y}, kInk, 2.5);
            line(cr, {x + 4 * side, y}, {x - 4 * side, y + 4}, kInk, 2.5);
            break;
        case Eyes::Sad:
            dot(cr, x, y + 1, 3.5, kInk);
            line(cr, {x - 6 * side, y - 5}, {x + 5 * side, y - 9}, kInk, 2.5);
            break;
        case Eyes::LookUp: eyeWhite(cr, x, y, 6, 1.5, -2.5, 2.8); break;
        case Eyes::LookSide: eyeWhite(cr, x, y, 6, 3, 0.5, 2.8); break;
        case Eyes::Wide: eyeWhite(cr, x, y, 7, 0, 0, 1.8); break;
        case Eyes::Stone:
            cairo_rectangle(cr, x - 7, y - 7, 14, 4);
            setColour(cr, kInk);
            cairo_fill(cr);
            line(cr, {x - 4, y + 1}, {x + 4, y + 1}, kInk, 3);
            break;
        case Eyes::Wink:
            // The left eye stays open as a dot and the right one closes in the same arc as Happy.
            if (side < 0) {
                dot(cr, x, y, 3.5, kInk);
            } else {
                arc(cr, x, y + 3, 5, M_PI * 1.1, M_PI * 1.9);
            }
            break;
        case Eyes::Cross:
            line(cr, {x - 4, y - 4}, {x + 4, y + 4}, kInk, 2.5);
            line(cr, {x + 4, y - 4}, {x - 4, y + 4}, kInk, 2.5);
            break;
    }
}

void mouth(cairo_t* cr, Mouth kind, double x, double y) {
    switch (kind) {
        // The circle's centre lies 5 above the mouth, so the lowest point of the curve is at y +
        // 2. Frown does the reverse, with its top at y - 1.
        case Mouth::Smile: arc(cr, x, y - 5, 7, M_PI * 0.2, M_PI * 0.8); break;
        case Mouth::Grin:
            cairo_move_to(cr, x - 9, y - 2);
            cairo_line_to(cr, x + 9, y - 2);
            cairo_curve_to(cr, x + 9, y + 8, x - 9, y + 8, x - 9, y - 2);
            fillAndStroke(cr, kInk, kInk, 1.5);
            dot(cr, x, y + 4, 3, {0.95, 0.4, 0.45});
            break;
        case Mouth::Flat: line(cr, {x - 6, y}, {x + 6, y}, kInk, 2.5); break;
        case Mouth::Frown: arc(cr, x, y + 6, 7, M_PI * 1.2, M_PI * 1.8); break;
        case Mouth::Shout:
            // The stretch makes an oval of 6 by 7.5. Restoring before the stroke keeps the outline
            // equally thick all round, and the path survives the restore because it is not part of
            // cairo's saved state.
            cairo_save(cr);
            cairo_translate(cr, x, y + 1);
            cairo_scale(cr, 1.0, 1.25);
            circlePath(cr, 0, 0, 6);
            cairo_restore(cr);
            fillAndStroke(cr, kInk, kInk, 1.5);
            dot(cr, x, y + 4, 2.5, {0.95, 0.4, 0.45});
            break;
        case Mouth::SmallO:
            circlePath(cr, x, y, 3);
            fillAndStroke(cr, kInk, kInk, 1);
            break;
        case Mouth::Wavy:
            cairo_move_to(cr, x - 9, y);
            // Three equal waves of 6 units take the line from x - 9 to x + 9. Each has its first
            // control point above the line and its second below, so it rises and then dips.
            for (int i = 0; i < 3; ++i) {
                cairo_curve_to(cr, x - 9 + 6 * i + 2, y - 4, x - 9 + 6 * i + 4, y + 4, x - 9 + 6 * (i + 1), y);
            }
            setColour(cr, kInk);
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
            break;
        case Mouth::Chew:
            cairo_move_to(cr, x - 8, y);
            // Odd steps go down 3 and even ones come back, giving a flat W that ends at x + 8 on
            // the starting height.
            for (int i = 1; i <= 4; ++i) cairo_line_to(cr, x - 8 + 4 * i, i % 2 ? y + 3 : y);
            setColour(cr, kInk);
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
            break;
        case Mouth::Tongue:
            arc(cr, x, y - 5, 7, M_PI * 0.2, M_PI * 0.8);
            // Drawn after the smile so that the tongue hangs over the line, a little to the right
            // of the centre.
            roundRect(cr, x + 1, y + 1, 6, 6, 3);
            fillAndStroke(cr, {0.95, 0.4, 0.45}, kInk, 1);
            break;
        case Mouth::Smirk:
            cairo_move_to(cr, x - 7, y + 1);
            cairo_curve_to(cr, x - 2, y + 3, x + 4, y + 2, x + 8, y - 4);
            setColour(cr, kInk);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            break;
        case Mouth::Teeth:
            roundRect(cr, x - 9, y - 4, 18, 8, 2);
            fillAndStroke(cr, ink::kWhite, kInk, 2);
            // Lines at -4.5, 0 and 4.5 cut the 18-unit width into four, and the one across the
            // middle makes two rows of teeth.
            for (int i = -1; i <= 1; ++i) line(cr, {x + 4.5 * i, y - 4}, {x + 4.5 * i, y + 4}, kInk, 1.2);
            line(cr, {x - 9, y}, {x + 9, y}, kInk, 1.2);
            break;
    }
}

// Two mirrored curves run from the tip at y - size to the round bottom at y + size and back. A
// size of 4 gives a drop 8 units high and about 4.8 wide. The outline is the fill colour mixed
// halfway with the ink.
void drop(cairo_t* cr, double x, double y, double size, Rgb c) {
    cairo_move_to(cr, x, y - size);
    cairo_curve_to(cr, x + size * 0.9, y, x + size * 0.7, y + size, x, y + size);
    cairo_curve_to(cr, x - size * 0.7, y + size, x - size * 0.9, y, x, y - size);
    fillAndStroke(cr, c, mix(c, kInk, 0.5), 1);
}

// The bits are tested one by one, so marks can be combined; they are drawn over the finished eyes
// and mouth, and later ones lie over earlier ones.
void marks(cairo_t* cr, unsigned m, double cx, double cy) {
    if (m & kBlush) {
        for (int s : {-1, 1}) {
            cairo_save(cr);
            cairo_translate(cr, cx + s * 20, cy + 4);
            cairo_scale(cr, 1.0, 0.55);
            circlePath(cr, 0, 0, 6);
            cairo_restore(cr);
            setColour(cr, kCheek, 0.6);
            cairo_fill(cr);
        }
    }
    // A single tear at (15, 4) from the centre, just below and outside the right eye.
    if (m & kTear) drop(cr, cx + kEyeX + 3, cy + kEyeY + 10, 4, kWater);
    if (m & kTears) {
        for (int s : {-1, 1}) {
            // Two streams, 4 wide and centred under the eyes, run from 2 above the face's centre
            // to 18 below it.
            cairo_rectangle(cr, cx + s * kEyeX - 2, cy + kEyeY + 4, 4, 20);
            setColour(cr, kWater, 0.85);
            cairo_fill(cr);
        }
    }
    if (m & kSweat) drop(cr, cx + 25, cy - 15, 4.5, kWater);
    if (m & kVein) {
        const double vx = cx + 23, vy = cy - 19;
        for (int q = 0; q < 4; ++q) {
            // Four quarter arcs sit on the diagonals around (23, -19). Each spans a + 0.75 pi to a
            // + 1.25 pi, the side that faces the middle, so together they form the popping-vein
            // sign.
            const double a = M_PI / 4 + q * M_PI / 2;
            cairo_new_sub_path(cr);
            cairo_arc(cr, vx + 4.5 * std::cos(a), vy + 4.5 * std::sin(a), 2.8, a + M_PI * 0.75, a + M_PI * 1.25);
        }
        setColour(cr, ink::kRed);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    if (m & kZzz) {
        for (int i = 0; i < 2; ++i) {
            // The second Z is larger and sits 7 further right and 8 higher, so the letters seem to
            // drift up and away.
            const double zx = cx + 18 + 7 * i, zy = cy - 14 - 8 * i, s = 3 + i;
            cairo_move_to(cr, zx - s, zy - s);
            cairo_line_to(cr, zx + s, zy - s);
            cairo_line_to(cr, zx - s, zy + s);
            cairo_line_to(cr, zx + s, zy + s);
            setColour(cr, kInk);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
    }
    if (m & kThinkDots) {
        // The dots grow from 1.5 to 2.3 in radius as they move away from the face.
        for (int i = 0; i < 3; ++i) dot(cr, cx + 17 + 5 * i, cy - 20 + 1.5 * i, 1.5 + 0.4 * i, kInk);
    }
    if (m & kNose) {
        polygonPath(cr, {{cx - 2, cy - 7}, {cx + 2, cy - 7}, {cx + 5, cy + 4}, {cx - 5, cy + 4}});
        fillAndStroke(cr, {0, 0, 0}, kInk, 1);
    }
    if (m & kSteam) {
        for (int s : {-1, 1}) {
            cairo_move_to(cr, cx + s * 26, cy + 2);
            cairo_curve_to(cr, cx + s * 30, cy - 4, cx + s * 24, cy - 8, cx + s * 28, cy - 14);
            setColour(cr, ink::kWhite, 0.9);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
    }
}

// Scans the table from the start and returns a pointer into it, which stays valid for the whole
// run, or null when no name matches.
const FaceRecipe* findFace(const std::string& name) {
    for (const FaceRecipe& f : kFaces) {
        if (name == f.name) return &f;
    }
    return nullptr;
}

}  // namespace

bool drawFace(cairo_t* cr, double cx, double cy, double scale, const std::string& name) {
    const FaceRecipe* face = findFace(name);
    // Leaves before the context is touched, so an unknown name draws nothing.
    if (!face) return false;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Line widths grow with the face as well: a 2.5 stroke comes out 4 px wide at a scale of 1.6.
    cairo_scale(cr, scale, scale);
    eye(cr, face->eyes, -kEyeX, kEyeY, -1);
    eye(cr, face->eyes, kEyeX, kEyeY, 1);
    mouth(cr, face->mouth, 0, kMouthY);
    marks(cr, face->marks, 0, 0);
    cairo_restore(cr);
    return true;
}

void paintFace(const FrameCanvas& canvas, const std::string& name) {
    // The smaller ratio wins, so the face keeps its proportions. A 62x48 frame gives ratios of
    // about 0.97 and 0.857, and 0.857 times 1.12 is a scale of 0.96.
    const double scale = kFaceFill * std::fmin(canvas.w / 64.0, canvas.h / 56.0);
    drawFace(canvas.cr, canvas.w / 2.0, canvas.h / 2.0, scale, name);
}

}  // namespace contentgen
