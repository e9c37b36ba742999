#include "content/gen/AtlasPainter.h"

#include "content/gen/Lettering.h"
#include "content/gen/ShelfPacker.h"
#include "content/gen/Surface.h"
#include "content/pack/AtlasPlist.h"

#include <cmath>
#include <cstdint>
#include <fstream>

namespace contentgen {
namespace {

constexpr int kPadding = 2;
// Placeholder pictures overlap in play (front barrier pictures cover the cartons), so their fills
// are half transparent; the border stays opaque.
constexpr double kFillAlpha = 0.5;
constexpr int kLabelSizes[] = {12, 8};
constexpr Rgb kLabelColour = {0.12, 0.12, 0.12};

Rgb fromHsv(double hue, double saturation, double value) {
    const double c = value * saturation;
    const double h = std::fmod(hue, 360.0) / 60.0;
    const double x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
    const double m = value - c;
    const Rgb sextants[6] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    const Rgb& s = sextants[static_cast<int>(h) % 6];
    return {s.r + m, s.g + m, s.b + m};
}

// A steady hue per frame name, so a frame keeps its colour from build to build.
double hueOf(const std::string& name) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return hash % 360;
}

void paintFrame(Surface& page, const content::ManifestFrame& frame, int x, int y, const std::u32string& label,
                Typeface& labelFace) {
    const double hue = hueOf(frame.name);
    const Rgb fill = frame.tinted ? Rgb{0.96, 0.96, 0.96} : fromHsv(hue, 0.45, 0.9);
    const Rgb edge = frame.tinted ? Rgb{0.6, 0.6, 0.6} : fromHsv(hue, 0.6, 0.45);
    cairo_t* cr = page.cr();
    cairo_rectangle(cr, x, y, frame.width, frame.height);
    cairo_set_source_rgba(cr, fill.r, fill.g, fill.b, kFillAlpha);
    cairo_fill(cr);
    cairo_rectangle(cr, x + 0.5, y + 0.5, frame.width - 1, frame.height - 1);
    cairo_set_source_rgb(cr, edge.r, edge.g, edge.b);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);

    for (int size : kLabelSizes) {
        labelFace.setPixelSize(size);
        const int width = textWidth(labelFace, label);
        if (width > frame.width - 4 || labelFace.lineHeight() > frame.height - 2) continue;
        const int top = y + (frame.height - labelFace.lineHeight()) / 2;
        drawText(page, labelFace, label, x + (frame.width - width) / 2, top + labelFace.ascender(), kLabelColour);
        return;
    }
}

std::u32string labelOf(const std::string& frameName, bool japanese) {
    std::u32string label(frameName.begin(), frameName.end() - 4);  // names are ASCII, ".png" dropped
    return japanese ? label + U" (ja)" : label;
}

}  // namespace

bool writeAtlas(const content::ManifestAtlas& atlas, const std::string& variant, Typeface& labelFace,
                const std::string& outDir, AtlasSummary& summary, std::string& error) {
    std::vector<PackBox> boxes;
    for (const content::ManifestFrame& f : atlas.frames) boxes.push_back({f.width, f.height});
    PackLayout layout;
    if (!packShelves(boxes, kPadding, layout)) {
        error = variant + ": the frames do not fit on one " + std::to_string(kMaxPageSide) + " px page";
        return false;
    }

    const bool japanese = variant != atlas.name;
    const std::string pageName = content::replaceExtension(variant, ".png");
    Surface page(layout.width, layout.height);
    content::AtlasPlist plist;
    plist.textureFileName = pageName;
    plist.width = layout.width;
    plist.height = layout.height;
    for (size_t i = 0; i < atlas.frames.size(); ++i) {
        const content::ManifestFrame& f = atlas.frames[i];
        const PackPoint at = layout.positions[i];
        paintFrame(page, f, at.x, at.y, labelOf(f.name, japanese), labelFace);
        plist.frames.push_back({f.name, at.x, at.y, f.width, f.height, f.width, f.height, false});
    }

    if (!page.writePng(outDir + "/" + pageName)) {
        error = "cannot write " + outDir + "/" + pageName;
        return false;
    }
    std::ofstream out(outDir + "/" + variant, std::ios::binary);
    out << content::formatAtlasPlist(plist);
    if (!out.flush()) {
        error = "cannot write " + outDir + "/" + variant;
        return false;
    }
    summary = {static_cast<int>(atlas.frames.size()), layout.width, layout.height};
    return true;
}

}  // namespace contentgen
