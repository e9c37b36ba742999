#include "content/gen/BarrierArt.h"

#include "content/gen/Paint.h"
#include "physics/data/BarrierPolygons.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace contentgen {
namespace {

// Whole draws the back layers and then the front ones into a single picture, for barriers that
// have no separate pair.
enum class Part { Back, Front, Whole };
// Pieces that are not polygons of a table: the truck's wheels, the prop's peg (a circle body), the
// wing's pin and a chain link.
enum class Extra { None, Wheels, Peg, Pin, Link };

// How light a barrier's face is drawn. The tint of each stage set then gives its colour: a deep face
// stands out on the light backgrounds of the sets that use it, a light one on the dark backgrounds.
enum class Tone { Deep, Light };

struct BarrierRecipe {
    const char* frame;
    Tone tone;
    const BarrierPolygons* table;  // null for pictures made only of an extra
    // Counted in polygons, not vertices: with four vertices per polygon, 1 starts at vertex 4.
    int firstPolygon;
    int polygonCount;              // 0: every polygon from firstPolygon on
    Part part;
    bool innerWall;                // a container: its inside is shaded on the back picture
    double shiftY;                 // where the picture puts the table, when its anchor is not the centre
    Extra extra;
};

// The seesaw's pictures are anchored above their centres (CxBarrierSeesaw: base (0.5, 0.5520833),
// board (0.5, 0.28125) with the board 2.6 m below): both put the table 50 px higher in the picture.
constexpr double kSeesawShift = -50;

const BarrierRecipe kRecipes[] = {
    {"ground_500_u.png", Tone::Deep, &kPolygonsGround500, 0, 0, Part::Back, false, 0, Extra::None},
    {"ground_500_b.png", Tone::Deep, &kPolygonsGround500, 0, 0, Part::Front, false, 0, Extra::None},
    {"ground_truck_u.png", Tone::Deep, &kPolygonsTruck, 0, 0, Part::Back, false, 0, Extra::None},
    {"ground_truck_b.png", Tone::Deep, &kPolygonsTruck, 0, 0, Part::Front, false, 0, Extra::Wheels},
    {"ground_roof.png", Tone::Deep, &kPolygonsRoof, 0, 0, Part::Whole, false, 0, Extra::None},
    {"ground_pod_in.png", Tone::Deep, &kPolygonsVessel, 0, 0, Part::Back, true, 0, Extra::None},
    {"ground_pod_out.png", Tone::Deep, &kPolygonsVessel, 0, 0, Part::Front, false, 0, Extra::None},
    {"ground_pod_stub_b.png", Tone::Deep, &kPolygonsPotLid, 0, 0, Part::Back, false, 0, Extra::None},
    {"ground_pod_stub_u.png", Tone::Deep, &kPolygonsPotLid, 0, 0, Part::Front, false, 0, Extra::None},
    {"ground_plate_u.png", Tone::Deep, &kPolygonsPlate500, 0, 0, Part::Back, false, 0, Extra::None},
    {"ground_plate_b.png", Tone::Deep, &kPolygonsPlate500, 0, 0, Part::Front, false, 0, Extra::None},
    {"ground_pole_u.png", Tone::Deep, &kPolygonsPole, 0, 0, Part::Back, false, 0, Extra::None},
    {"ground_pole_b.png", Tone::Deep, &kPolygonsPole, 0, 0, Part::Front, false, 0, Extra::None},
    {"ground_shelf_in.png", Tone::Deep, &kPolygonsShelf, 0, 0, Part::Back, true, 0, Extra::None},
    {"ground_shelf_out.png", Tone::Deep, &kPolygonsShelf, 0, 0, Part::Front, false, 0, Extra::None},
    {"ground_drawer_small.png", Tone::Deep, &kPolygonsDrawer, 0, 0, Part::Whole, true, 0, Extra::None},
    {"ground_drawer_big.png", Tone::Deep, &kPolygonsDrawerBig, 0, 0, Part::Whole, true, 0, Extra::None},
    {"ground_slope_u.png", Tone::Deep, &kPolygonsSlope, 0, 0, Part::Back, false, 0, Extra::None},
    {"ground_slope_b.png", Tone::Deep, &kPolygonsSlope, 0, 0, Part::Front, false, 0, Extra::None},
    {"ground_prop_u.png", Tone::Light, nullptr, 0, 0, Part::Back, false, 0, Extra::Peg},
    {"ground_prop_b.png", Tone::Light, nullptr, 0, 0, Part::Front, false, 0, Extra::Peg},
    {"ground_plate_180.png", Tone::Light, &kPolygonsPlate180, 0, 0, Part::Whole, false, 0, Extra::None},
    {"ground_bottle_in.png", Tone::Deep, &kPolygonsTank, 0, 0, Part::Back, true, 0, Extra::None},
    {"ground_bottle_out.png", Tone::Deep, &kPolygonsTank, 0, 0, Part::Front, false, 0, Extra::None},
    {"ground_mixer_in.png", Tone::Light, &kPolygonsMixer, 0, 0, Part::Back, true, 0, Extra::None},
    {"ground_mixer_out.png", Tone::Light, &kPolygonsMixer, 0, 0, Part::Front, false, 0, Extra::None},
    {"ground_pulley_plate1.png", Tone::Light, &kPolygonsPulleyPlate, 0, 0, Part::Whole, false, 0, Extra::None},
    {"ground_pulley_plate2.png", Tone::Light, &kPolygonsPulleyPlate, 0, 0, Part::Whole, false, 0, Extra::None},
    {"ground_pulley_gondola.png", Tone::Light, &kPolygonsPulleyGondola, 0, 0, Part::Whole, false, 0, Extra::None},
    {"ground_seesaw_base_u.png", Tone::Deep, &kPolygonsSeesawBase, 0, 0, Part::Back, false, kSeesawShift, Extra::None},
    {"ground_seesaw_base_b.png", Tone::Deep, &kPolygonsSeesawBase, 0, 0, Part::Front, false, kSeesawShift, Extra::None},
    {"ground_seesaw_board_u.png", Tone::Deep, &kPolygonsSeesawBoard, 0, 0, Part::Back, false, kSeesawShift, Extra::None},
    {"ground_seesaw_board_b.png", Tone::Deep, &kPolygonsSeesawBoard, 0, 0, Part::Front, false, kSeesawShift, Extra::None},
    {"ground_120_u.png", Tone::Light, &kPolygonsGround120, 0, 0, Part::Back, false, 0, Extra::None},
    {"ground_120_b.png", Tone::Light, &kPolygonsGround120, 0, 0, Part::Front, false, 0, Extra::None},
    {"ground_cage_in.png", Tone::Light, &kPolygonsCage, 0, 0, Part::Back, true, 0, Extra::None},
    {"ground_cage_out.png", Tone::Light, &kPolygonsCage, 0, 0, Part::Front, false, 0, Extra::None},
    {"ground_cage_chain.png", Tone::Light, nullptr, 0, 0, Part::Front, false, 0, Extra::Link},
    {"ground_v_u1.png", Tone::Light, &kPolygonsV, 0, 1, Part::Back, false, 0, Extra::None},
    {"ground_v_u2.png", Tone::Light, &kPolygonsV, 1, 1, Part::Back, false, 0, Extra::None},
    {"ground_v_b1.png", Tone::Light, &kPolygonsV, 0, 1, Part::Front, false, 0, Extra::None},
    {"ground_v_b2.png", Tone::Light, &kPolygonsV, 1, 1, Part::Front, false, 0, Extra::None},
    {"ground_400_u.png", Tone::Light, &kPolygonsGround400, 0, 0, Part::Back, false, 0, Extra::None},
    {"ground_400_b.png", Tone::Light, &kPolygonsGround400, 0, 0, Part::Front, false, 0, Extra::None},
    {"ground_wing_h.png", Tone::Light, &kPolygonsWing, 1, 1, Part::Whole, false, 0, Extra::None},
    {"ground_wing_v.png", Tone::Light, &kPolygonsWing, 0, 1, Part::Whole, false, 0, Extra::None},
    {"ground_wing_pin.png", Tone::Light, nullptr, 0, 0, Part::Front, false, 0, Extra::Pin},
    {"ground_capsule.png", Tone::Deep, &kPolygonsCapsule, 0, 0, Part::Whole, true, 0, Extra::None},
};

// Greys: every barrier picture is tinted at run time. The face's grey is the tone's; grain, depth,
// tape and inside are shades of it. The outline is near black whatever the tone, and wide, so that
// the outline of a barrier reads on a background whose brightness is close to its face.
struct Palette {
    Rgb face, grain, depth, tape, inside;
};
Palette paletteOf(Tone tone) {
    const double f = tone == Tone::Deep ? 0.5 : 0.96;
    const auto grey = [f](double share) { return Rgb{f * share, f * share, f * share}; };
    return {grey(1.0), grey(0.92), grey(0.92), grey(0.9), grey(0.73)};
}
const Rgb kEdge = {0.12, 0.12, 0.12};
constexpr double kFaceOutlineWidth = 10;   // half of it shows round the faces
constexpr double kDepthOutlineWidth = 8;
// Depth goes up and to the right.
constexpr Point kDepthStep = {6, -8};
constexpr double kGrainSpacing = 14;
constexpr double kTapeWidth = 26;
constexpr double kTapeMinSide = 60;  // faces at least this wide and high carry a strip of tape

using Polygon = std::vector<Point>;

// Cuts the recipe's polygons out of the flat vertex array and moves them into picture coordinates.
// With 8 vertices at 4 per polygon there are 2 runs; firstPolygon 1 and polygonCount 1 give last =
// 2, so only vertices 4 to 7 are taken. The table must not be null, which paintBarrier checks
// before calling.
std::vector<Polygon> polygonsOf(const BarrierRecipe& r) {
    const BarrierPolygons& t = *r.table;
    std::vector<Polygon> result;
    const int runs = static_cast<int>(t.count / t.perPolygon);
    // The min keeps a recipe that asks for too many polygons inside the table.
    const int last = r.polygonCount == 0 ? runs : std::min(runs, r.firstPolygon + r.polygonCount);
    for (int i = r.firstPolygon; i < last; ++i) {
        Polygon p;
        for (unsigned v = 0; v < t.perPolygon; ++v) {
            const b2Vec2& q = t.vertices[i * t.perPolygon + v];
            // The shifts only move the vertices; there is no scaling and no flip of y, so the
            // table has to be in pixels with y pointing down. A negative shiftY raises the shape.
            p.push_back({q.x + t.shiftX, q.y + t.shiftY + r.shiftY});
        }
        result.push_back(p);
    }
    return result;
}

// Positive when the path o, a, b turns clockwise on screen, where y points down; zero when the
// three points lie on one line.
double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The convex hull of a few points (monotone chain).
Polygon hull(Polygon points) {
    // The chains below rely on this order: by x, with ties broken by y.
    std::sort(points.begin(), points.end(), [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Room for both chains, since each pass adds a point at most once.
    Polygon h(2 * points.size());
    size_t k = 0;
    // The first pass runs left to right and leaves the chain that is uppermost on screen. Points
    // that do not make a strict clockwise turn are popped, which also drops duplicates and points
    // along a straight edge.
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], points[i]) <= 0) --k;
        h[k++] = points[i];
    }
    // The second pass comes back from the last point but one. The limit `lower` stops it from
    // popping the rightmost point or anything else of the first chain.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(h[k - 2], h[k - 1], points[i]) <= 0) --k;
        h[k++] = points[i];
    }
    // The second chain ends on the starting point again, so that repeat is cut off; a single point
    // has no repeat and is kept.
    h.resize(k > 1 ? k - 1 : k);
    return h;
}

void path(cairo_t* cr, const Polygon& p) { polygonPath(cr, p.data(), static_cast<int>(p.size())); }

void drawInnerWall(cairo_t* cr, const std::vector<Polygon>& polygons, const Palette& palette) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const Polygon& p : polygons) {
        for (const Point& q : p) {
            x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
        }
    }
    cairo_rectangle(cr, x0 + kDepthStep.x, y0 + kDepthStep.y, x1 - x0, y1 - y0);
    setColour(cr, palette.inside, 0.45);
    cairo_fill(cr);
}

// Touching polygons read as one piece: the outline is a wide stroke laid under all the fills, so
// only its outer half shows, round the union, and the seams between polygons vanish.
void outlineUnder(cairo_t* cr, const std::vector<Polygon>& shapes, double width) {
    // All the shapes go into one path and are stroked before the caller fills any of them. A width
    // of 5 leaves 2.5 px showing outside the fill.
    for (const Polygon& p : shapes) path(cr, p);
    setColour(cr, kEdge);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void drawDepths(cairo_t* cr, const std::vector<Polygon>& polygons, const Palette& palette) {
    std::vector<Polygon> hulls;
    for (const Polygon& p : polygons) {
        Polygon both = p;
        for (const Point& q : p) both.push_back({q.x + kDepthStep.x, q.y + kDepthStep.y});
        hulls.push_back(hull(both));
    }
    outlineUnder(cr, hulls, kDepthOutlineWidth);
    for (const Polygon& h : hulls) path(cr, h);
    setColour(cr, palette.depth);
    cairo_fill(cr);
}

// Diagonal grain lines (the corrugation seen through the print), all on one grid so they run on
// across seams, and a strip of packing tape across broad faces.
void drawFaceMarks(cairo_t* cr, const Polygon& p, const Palette& palette) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const Point& q : p) {
        x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    }
    cairo_save(cr);
    path(cr, p);
    cairo_clip(cr);
    for (double c = std::floor((x0 + y0) / kGrainSpacing) * kGrainSpacing; c < x1 + y1; c += kGrainSpacing) {
        cairo_move_to(cr, c - y1, y1);
        cairo_line_to(cr, c - y0, y0);
    }
    setColour(cr, palette.grain);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (x1 - x0 >= kTapeMinSide && y1 - y0 >= kTapeMinSide) {
        cairo_rectangle(cr, x0 + (x1 - x0) * 0.3, y0, kTapeWidth, y1 - y0);
        setColour(cr, palette.tape, 0.9);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void drawFaces(cairo_t* cr, const std::vector<Polygon>& polygons, const Palette& palette) {
    outlineUnder(cr, polygons, kFaceOutlineWidth);
    for (const Polygon& p : polygons) path(cr, p);
    setColour(cr, palette.face);
    cairo_fill(cr);
    for (const Polygon& p : polygons) drawFaceMarks(cr, p, palette);
}

void bolt(cairo_t* cr, double x, double y, double r, bool front, const Palette& palette) {
    circlePath(cr, x, y, r);
    fillAndStroke(cr, front ? palette.face : palette.depth, kEdge, 2.5);
    if (!front) return;
    circlePath(cr, x, y, r * 0.35);
    fillAndStroke(cr, palette.depth, kEdge, 1.5);
}

void drawExtra(cairo_t* cr, Extra extra, bool front, const Palette& palette) {
    switch (extra) {
        case Extra::None: break;
        case Extra::Wheels:
            for (double x : {130.0, 470.0}) {
                circlePath(cr, x, 278, 23);
                fillAndStroke(cr, {0.38, 0.38, 0.38}, kEdge, 2);
                bolt(cr, x, 278, 10, true, palette);
            }
            break;
        case Extra::Peg:  // the prop's circle body: 0.1 m radius, 0.02 m below the centre
            if (front) {
                bolt(cr, 20, 22, 10, true, palette);
            } else {
                bolt(cr, 20 + kDepthStep.x / 2, 22 + kDepthStep.y / 2, 12, false, palette);
            }
            break;
        case Extra::Pin: bolt(cr, 320, 440, 16, true, palette); break;  // the wing's turning point
        case Extra::Link:  // an oval ring, light so the tint shows
            roundRect(cr, 1.5, 1.5, 7, 37, 3.5);
            setColour(cr, palette.face);
            cairo_set_line_width(cr, 3);
            cairo_stroke_preserve(cr);
            setColour(cr, kEdge);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            break;
    }
}

}  // namespace

bool paintBarrier(const FrameCanvas& canvas, const std::string& name) {
    const auto recipe = std::find_if(std::begin(kRecipes), std::end(kRecipes),
                                     [&](const BarrierRecipe& r) { return name == r.frame; });
    if (recipe == std::end(kRecipes)) return false;
    cairo_t* cr = canvas.cr;
    const std::vector<Polygon> polygons = recipe->table ? polygonsOf(*recipe) : std::vector<Polygon>();
    const bool back = recipe->part != Part::Front, front = recipe->part != Part::Back;
    const Palette palette = paletteOf(recipe->tone);
    if (back && recipe->innerWall) drawInnerWall(cr, polygons, palette);
    if (back) {
        drawDepths(cr, polygons, palette);
        drawExtra(cr, recipe->extra, false, palette);
    }
    if (front) {
        drawFaces(cr, polygons, palette);
        drawExtra(cr, recipe->extra, true, palette);
    }
    return true;
}

}  // namespace contentgen
