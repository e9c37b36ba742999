/*
 * Packs an atlas's frames onto one page, paints each inside its own clipped rectangle, and writes
 * the page as a PNG and the frame list as a plist. Boxes go to packShelves in frame order and
 * positions are read back by the same index, which ties each picture to its place. The PNG is
 * written before the plist, and the summary's count and sizes are set once both have succeeded.
 */
#include "content/gen/AtlasPainter.h"

#include "content/gen/FrameArt.h"
#include "content/gen/ShelfPacker.h"
#include "content/gen/Surface.h"
#include "content/pack/AtlasPlist.h"

#include <fstream>

namespace contentgen {
namespace {

constexpr int kPadding = 2;

}  // namespace

bool writeAtlas(const content::ManifestAtlas& atlas, const std::string& variant, WordFaces& faces,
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
        cairo_save(page.cr());
        cairo_translate(page.cr(), at.x, at.y);
        // The clip keeps a recipe that draws past its listed size from marking a neighbouring
        // frame.
        cairo_rectangle(page.cr(), 0, 0, f.width, f.height);
        cairo_clip(page.cr());
        const FrameCanvas canvas{page, page.cr(), at.x, at.y, f.width, f.height, f.tinted, japanese, faces};
        // Names are appended, so a summary passed in twice keeps the earlier ones.
        if (!paintFrameArt(canvas, f.name)) summary.unknownFrames.push_back(f.name);
        cairo_restore(page.cr());
        // Takes page coordinates, unlike the recipes, which draw from (0, 0).
        page.extrudeEdges(at.x, at.y, f.width, f.height);
        plist.frames.push_back({f.name, at.x, at.y, f.width, f.height, f.width, f.height, false});
    }

    if (!page.writePng(outDir + "/" + pageName)) {
        error = "cannot write " + outDir + "/" + pageName;
        return false;
    }
    std::ofstream out(outDir + "/" + variant, std::ios::binary);
    out << content::formatAtlasPlist(plist);
    // A failed open leaves the stream in error, so this one test covers opening, writing and
    // flushing.
    if (!out.flush()) {
        error = "cannot write " + outDir + "/" + variant;
        return false;
    }
    summary.frames = static_cast<int>(atlas.frames.size());
    summary.width = layout.width;
    summary.height = layout.height;
    return true;
}

}  // namespace contentgen
