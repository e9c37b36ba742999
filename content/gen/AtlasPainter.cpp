/*
 * Builds one atlas page and its property list from the manifest's frames. Each frame is drawn at
 * full size, trimmed to its visible part and kept in memory, because the packer needs every
 * trimmed size before it can place any. The kept pieces are then copied to their places on the
 * page, while the list records where each one lies and where it sat in its untrimmed picture.
 * Frames, boxes and positions are matched by index, so their order must stay the same throughout.
 */
#include "content/gen/AtlasPainter.h"

#include "content/gen/FrameArt.h"
#include "content/gen/ShelfPacker.h"
#include "content/gen/Surface.h"
#include "content/pack/AtlasPlist.h"

#include <algorithm>
#include <fstream>
#include <memory>

namespace contentgen {
namespace {

constexpr int kPadding = 2;
// A trimmed frame keeps this many transparent pixels around its visible ones (where the untrimmed
// picture has them), so filtering fades its edge out as it did before trimming.
constexpr int kFilterBorder = 1;

// One frame drawn at its listed size, cut to what is kept of it.
struct PaintedFrame {
    std::unique_ptr<Surface> kept;
    PixelRect area;  // in the picture as listed
};

PixelRect keptArea(const Surface& picture, const content::ManifestFrame& f) {
    const PixelRect whole{0, 0, f.width, f.height};
    if (f.whole) return whole;
    const PixelRect visible = picture.visibleBounds();
    if (visible.width == 0) return PixelRect{0, 0, 1, 1};  // nothing to see: one transparent pixel
    // The border is clamped to the picture. In a 100 x 50 frame with visible pixels at (0, 10), 40
    // x 20 in size, left stays 0, top is 9, right 41 and bottom 31, so the kept area is 41 x 22.
    const int left = std::max(0, visible.x - kFilterBorder), top = std::max(0, visible.y - kFilterBorder);
    const int right = std::min(f.width, visible.x + visible.width + kFilterBorder);
    const int bottom = std::min(f.height, visible.y + visible.height + kFilterBorder);
    return PixelRect{left, top, right - left, bottom - top};
}

PaintedFrame paintFrame(const content::ManifestFrame& f, bool japanese, WordFaces& faces, AtlasSummary& summary) {
    Surface picture(f.width, f.height);
    const FrameCanvas canvas{picture, picture.cr(), 0, 0, f.width, f.height, f.tinted, japanese, faces};
    if (!paintFrameArt(canvas, f.name)) summary.unknownFrames.push_back(f.name);
    PaintedFrame painted{nullptr, keptArea(picture, f)};
    // Only the cut-out outlives this call; the full-size picture is released on return.
    painted.kept = std::make_unique<Surface>(painted.area.width, painted.area.height);
    painted.kept->copyFrom(picture, painted.area, 0, 0);
    return painted;
}

}  // namespace

bool writeAtlas(const content::ManifestAtlas& atlas, const std::string& variant, WordFaces& faces,
                const std::string& outDir, AtlasSummary& summary, std::string& error) {
    // Any variant name other than the atlas's own selects the Japanese drawing.
    const bool japanese = variant != atlas.name;
    std::vector<PaintedFrame> painted;
    std::vector<PackBox> boxes;
    for (const content::ManifestFrame& f : atlas.frames) {
        painted.push_back(paintFrame(f, japanese, faces, summary));
        boxes.push_back({painted.back().area.width, painted.back().area.height});
    }
    PackLayout layout;
    if (!packShelves(boxes, kPadding, layout)) {
        error = variant + ": the frames do not fit on one " + std::to_string(kMaxPageSide) + " px page";
        return false;
    }

    const std::string pageName = content::replaceExtension(variant, ".png");
    Surface page(layout.width, layout.height);
    content::AtlasPlist plist;
    plist.textureFileName = pageName;
    plist.width = layout.width;
    plist.height = layout.height;
    for (size_t i = 0; i < atlas.frames.size(); ++i) {
        const content::ManifestFrame& f = atlas.frames[i];
        const PixelRect& area = painted[i].area;
        const PackPoint at = layout.positions[i];
        page.copyFrom(*painted[i].kept, PixelRect{0, 0, area.width, area.height}, at.x, at.y);
        // Works on the page itself, so the frame's pixels must already have been copied there.
        page.extrudeEdges(at.x, at.y, area.width, area.height);
        content::AtlasFrameRect placed;
        placed.name = f.name;
        placed.x = at.x;
        placed.y = at.y;
        placed.width = area.width;
        placed.height = area.height;
        placed.sourceWidth = f.width;
        placed.sourceHeight = f.height;
        // The offset and the source size together let a reader put the trimmed piece back where it
        // was in the listed picture.
        placed.trimX = area.x;
        placed.trimY = area.y;
        plist.frames.push_back(placed);
    }

    if (!page.writePng(outDir + "/" + pageName)) {
        error = "cannot write " + outDir + "/" + pageName;
        return false;
    }
    std::ofstream out(outDir + "/" + variant, std::ios::binary);
    out << content::formatAtlasPlist(plist);
    // A failed open or write leaves the stream in a failed state, so this one test after flushing
    // catches both. The page has already been written by then and stays on disk.
    if (!out.flush()) {
        error = "cannot write " + outDir + "/" + variant;
        return false;
    }
    // Set only on success, whereas unknown frame names are appended during painting and remain
    // after a failure.
    summary.frames = static_cast<int>(atlas.frames.size());
    summary.width = layout.width;
    summary.height = layout.height;
    return true;
}

}  // namespace contentgen
