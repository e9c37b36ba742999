/*
 * Paints a texture with the painter for its shape, centred on a page of the texture's size with
 * half the shorter side as radius, then saves it as a PNG. The painters share softDisc, which
 * varies the alpha of plain white. They leave no path behind, so the next drawing starts clean.
 */
#include "content/gen/ParticlePainter.h"

#include "content/gen/Surface.h"

#include <algorithm>
#include <cmath>

namespace contentgen {
namespace {

// One point of a fade: offset is a fraction of the radius, and cairo interpolates alpha between
// neighbouring stops.
struct Stop {
    double offset;
    double alpha;
};

// A white disc whose alpha follows the stops from the centre (0) to the rim (1).
void softDisc(cairo_t* cr, double cx, double cy, double radius, std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    for (const Stop& s : stops) cairo_pattern_add_color_stop_rgba(p, s.offset, 1, 1, 1, s.alpha);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this one can be dropped.
    cairo_pattern_destroy(p);
}

void blob(cairo_t* cr, double cx, double cy, double r) { softDisc(cr, cx, cy, r, {{0, 1}, {0.45, 0.6}, {1, 0}}); }

// Alpha peaks at 0.8 of the radius and drops to 0 at the rim, which leaves the middle hollow;
// halfway between the inner stops, at 0.65, it is 0.525.
void ring(cairo_t* cr, double cx, double cy, double r) {
    softDisc(cr, cx, cy, r, {{0, 0}, {0.5, 0.15}, {0.8, 0.9}, {1, 0}});
}

void star(cairo_t* cr, double cx, double cy, double r) {
    // A faint halo goes under the star. Its fill empties the path, so the first cairo_line_to
    // below acts as a move.
    softDisc(cr, cx, cy, r, {{0, 0.5}, {1, 0}});
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double radius = i % 2 == 0 ? r * 0.95 : r * 0.4;
        cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
}

void smoke(cairo_t* cr, double cx, double cy, double r) {
    // Puffs as (x, y, radius) fractions of the texture's radius.
    static const double kPuffs[][3] = {{0, 0, 0.55}, {-0.4, -0.15, 0.4}, {0.38, -0.2, 0.42}, {-0.2, 0.35, 0.4},
                                       {0.3, 0.32, 0.38}};
    // The puffs overlap and their alphas build up: two layers of 0.6 give 1 - 0.4 * 0.4 = 0.84.
    // Their offsets and radii keep them inside r.
    for (const auto& p : kPuffs) {
        softDisc(cr, cx + p[0] * r, cy + p[1] * r, p[2] * r, {{0, 0.6}, {0.6, 0.35}, {1, 0}});
    }
}

void petal(cairo_t* cr, double cx, double cy, double r) {
    // Halving the y axis turns the disc into an ellipse twice as wide as it is tall. The origin
    // moves to the centre first so the scaling does not shift it, and the restore undoes both.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.0, 0.5);
    softDisc(cr, 0, 0, r, {{0, 1}, {0.7, 0.8}, {1, 0}});
    cairo_restore(cr);
}

}  // namespace

bool writeParticleTexture(const content::ManifestTexture& texture, const std::string& outDir, std::string& error) {
    using content::TextureShape;
    Surface page(texture.width, texture.height);
    cairo_t* cr = page.cr();
    const double cx = texture.width / 2.0, cy = texture.height / 2.0;
    const double r = std::min(cx, cy);
    switch (texture.shape) {
        case TextureShape::Blob: blob(cr, cx, cy, r); break;
        case TextureShape::Ring: ring(cr, cx, cy, r); break;
        case TextureShape::Star: star(cr, cx, cy, r); break;
        case TextureShape::Smoke: smoke(cr, cx, cy, r); break;
        case TextureShape::Petal: petal(cr, cx, cy, r); break;
        // Returns before the save below, so no file is written for this shape.
        case TextureShape::AtlasPage: return true;  // written with its atlas
    }
    if (!page.writePng(outDir + "/" + texture.name)) {
        error = "cannot write " + outDir + "/" + texture.name;
        return false;
    }
    return true;
}

}  // namespace contentgen
