#include "tools/ScreensAuditPixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "engine/Label.h"
#include "engine/Luminance.h"
#include "engine/Sprite.h"

namespace {

// A pixel is part of a glyph when one of its channels changes by more than this with the text hidden.
constexpr int kGlyphChannelDifference = 12;
constexpr double kCorePercentile = 0.9;
// The common mobile accessibility checks: 4.5:1 for text, 3:1 for large text.
constexpr double kMinContrast = 4.5;
constexpr double kMinLargeContrast = 3.0;
constexpr float kLargeTextUnits = 24;
// Sizes carried through a node's transform come out a hair off the font's own.
constexpr float kSizeRoundingUnits = 0.01f;
constexpr uint8_t kShownOpacity = 250;
// A picture drawn above a label is a cover candidate when it overlaps this share of the label's box.
constexpr double kCoverShare = 0.2;
constexpr double kFullCoverShare = 0.9;
// A comment this far under an overlay drawn above it is passing beneath it: the sliver that shows
// beside it is too little to judge.
constexpr double kFlyingUnderShare = 0.5;
// A wholly covered label shows (almost) no glyph pixels and is hidden; a partly covered one shows far
// fewer under the picture than beside it.
constexpr double kHiddenInk = 0.01;
constexpr double kMinVisibleInk = 0.03;
constexpr double kCoveredInkRatio = 0.25;

// The lens: its mask is a circle inside its box; samples stay inside this share of the side.
constexpr int kLensGrid = 24;
constexpr float kLensSampleRadius = 0.42f;
constexpr float kLensSearchStepUnits = 8;
// Lens pictures whose samples vary less than this (mean channel deviation) are too even to tell.
constexpr double kMinLensDeviation = 3;
// Upright is reported wrong only when another turn matches this much better.
constexpr double kLensClearFactor = 1.5;
constexpr double kLensClearMargin = 1;

double luminance(const AuditRgb& c) {
    return engine::relativeLuminance(c.r, c.g, c.b);
}

int channelDifference(const AuditRgb& a, const AuditRgb& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

int glyphCount(const AuditImage& withText, const AuditImage& withoutText, const PixelRect& rect) {
    int count = 0;
    for (int y = rect.y0; y < rect.y1; ++y) {
        for (int x = rect.x0; x < rect.x1; ++x) {
            if (channelDifference(withText.at(x, y), withoutText.at(x, y)) > kGlyphChannelDifference) ++count;
        }
    }
    return count;
}

int pixelCount(const PixelRect& r) {
    return std::max(0, r.x1 - r.x0) * std::max(0, r.y1 - r.y0);
}

AuditBox unionBox(const AuditBox& a, const AuditBox& b) {
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)};
}

struct LabelGroup {
    std::vector<const AuditLabel*> members;
    AuditBox box;
    const AuditLabel* top = nullptr;  // drawn last: the text itself
    float textSize = 0;
};

std::vector<LabelGroup> groupsOf(const AuditScene& scene) {
    std::vector<LabelGroup> groups;
    std::vector<int> index(scene.labels.size(), -1);
    for (const AuditLabel& label : scene.labels) {
        // Where its glyphs are drawn: its lines, cut by its own box.
        const AuditBox drawn = intersectBoxes(label.text, label.box);
        const size_t g = static_cast<size_t>(label.group);
        if (index[g] < 0) {
            index[g] = static_cast<int>(groups.size());
            groups.push_back({{}, drawn, &label, 0});
        }
        LabelGroup& group = groups[static_cast<size_t>(index[g])];
        group.members.push_back(&label);
        group.box = unionBox(group.box, drawn);
        if (label.drawOrder > group.top->drawOrder) group.top = &label;
        group.textSize = std::max(group.textSize, label.textSize);
    }
    return groups;
}

bool belongsTo(const LabelGroup& group, const engine::Node* node) {
    return std::any_of(group.members.begin(), group.members.end(), [node](const AuditLabel* m) {
        return isAncestorOf(node, m->label) || isAncestorOf(m->label, node);
    });
}

// The opaque picture drawn above the group that overlaps the largest part of its box, or null.
const AuditPicture* coverOf(const AuditScene& scene, const LabelGroup& group, AuditBox& shared) {
    const AuditPicture* best = nullptr;
    for (const AuditPicture& picture : scene.pictures) {
        if (!picture.opaque || picture.drawOrder < group.top->drawOrder || belongsTo(group, picture.sprite)) continue;
        const AuditBox overlap = intersectBoxes(picture.box, group.box);
        if (overlap.area() > shared.area()) {
            shared = overlap;
            best = &picture;
        }
    }
    return best;
}

}  // namespace

double contrastRatio(const AuditRgb& a, const AuditRgb& b) {
    return engine::contrastRatio(luminance(a), luminance(b));
}

std::vector<engine::Label*> groupTexts(const AuditScene& scene) {
    std::vector<engine::Label*> texts;
    for (const LabelGroup& group : groupsOf(scene)) texts.push_back(group.top->label);
    return texts;
}

PixelRect pixelRectOf(const AuditBox& design, const AuditBox& window, const AuditImage& image) {
    const double sx = image.width / static_cast<double>(window.width());
    const double sy = image.height / static_cast<double>(window.height());
    PixelRect r;
    r.x0 = static_cast<int>(std::floor((design.left - window.left) * sx));
    r.x1 = static_cast<int>(std::ceil((design.right - window.left) * sx));
    r.y0 = static_cast<int>(std::floor((window.top - design.top) * sy));
    r.y1 = static_cast<int>(std::ceil((window.top - design.bottom) * sy));
    r.x0 = std::clamp(r.x0, 0, image.width);
    r.x1 = std::clamp(r.x1, 0, image.width);
    r.y0 = std::clamp(r.y0, 0, image.height);
    r.y1 = std::clamp(r.y1, 0, image.height);
    return r;
}

TextPixels measureText(const AuditImage& withText, const AuditImage& withoutText, const PixelRect& rect) {
    TextPixels result;
    result.boxPixels = pixelCount(rect);
    std::vector<double> ratios;
    for (int y = rect.y0; y < rect.y1; ++y) {
        for (int x = rect.x0; x < rect.x1; ++x) {
            const AuditRgb text = withText.at(x, y);
            const AuditRgb back = withoutText.at(x, y);
            if (channelDifference(text, back) <= kGlyphChannelDifference) continue;
            ratios.push_back(contrastRatio(text, back));
        }
    }
    result.glyphPixels = static_cast<int>(ratios.size());
    if (ratios.empty()) return result;
    const size_t core = std::min(ratios.size() - 1, static_cast<size_t>(kCorePercentile * static_cast<double>(ratios.size())));
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(core), ratios.end());
    result.contrast = ratios[core];
    return result;
}

void markHiddenLabels(AuditScene& scene, const AuditImage& withText, const AuditImage& withoutText) {
    for (const LabelGroup& group : groupsOf(scene)) {
        AuditBox shared;
        if (!coverOf(scene, group, shared)) continue;
        const double share = shared.area() / std::max(1.0f, group.box.area());
        const PixelRect under = pixelRectOf(shared, scene.window, withText);
        const double ink = glyphCount(withText, withoutText, under) / std::max(1.0, double(pixelCount(under)));
        if (share < kFullCoverShare || ink >= kHiddenInk) continue;
        for (AuditLabel& label : scene.labels) label.hidden = label.hidden || label.group == group.top->group;
    }
}

void checkTextPixels(const AuditScene& scene, const AuditImage& withText, const AuditImage& withoutText,
                     const AuditImage& underText, AuditFindings& findings) {
    for (const LabelGroup& group : groupsOf(scene)) {
        // A text on its way in or out is read once it is fully shown.
        if (group.top->hidden || group.top->label->getDisplayedOpacity() < kShownOpacity) continue;
        const PixelRect rect = pixelRectOf(group.box, scene.window, withText);
        if (pixelCount(rect) == 0) continue;  // wholly off the window: the place check says so
        const TextPixels text = measureText(withText, withoutText, rect);
        AuditBox shared;
        const AuditPicture* cover = coverOf(scene, group, shared);
        if (cover && group.top->flying) {
            if (shared.area() >= kFlyingUnderShare * group.box.area()) continue;
            cover = nullptr;
        }
        if (cover) {
            const double share = shared.area() / std::max(1.0f, group.box.area());
            const PixelRect under = pixelRectOf(shared, scene.window, withText);
            const int inkUnder = glyphCount(withText, withoutText, under);
            const double inkUnderShare = inkUnder / std::max(1.0, double(pixelCount(under)));
            const double inkBeside =
                (text.glyphPixels - inkUnder) / std::max(1.0, double(text.boxPixels - pixelCount(under)));
            if (share >= kCoverShare && inkBeside >= kMinVisibleInk && inkUnderShare < kCoveredInkRatio * inkBeside) {
                char figures[200];
                std::snprintf(figures, sizeof figures, "%.0f%% of its text lies under %s drawn above it (%.1f%% ink there, %.1f%% beside)",
                              share * 100, cover->name.c_str(), inkUnderShare * 100, inkBeside * 100);
                findings.push_back({group.top->name, auditrule::kCovered, figures});
                continue;
            }
        }
        const bool large = group.textSize >= kLargeTextUnits - kSizeRoundingUnits;
        const double needed = large ? kMinLargeContrast : kMinContrast;
        const TextPixels glyphs = measureText(withText, underText, rect);
        if (glyphs.contrast >= needed) continue;
        char figures[200];
        std::snprintf(figures, sizeof figures, "%.2f:1 under %.1f:1 (text of %.0f units, %d of %d pixels are glyphs)",
                      glyphs.contrast, needed, group.textSize, glyphs.glyphPixels, glyphs.boxPixels);
        findings.push_back({group.top->name, auditrule::kContrast, figures});
    }
}

namespace {

struct LensSample {
    float u = 0;  // 0 at the lens's left edge, 1 at its right
    float v = 0;  // 0 at its bottom, 1 at its top
    AuditRgb seen;
};

// The four ways the field can come out in the lens, by where lens point (u, v) takes it from.
enum Turn { kUpright = 0, kMirroredLeftRight = 1, kMirroredTopBottom = 2, kTurned180 = 3 };
constexpr std::array<const char*, 4> kTurnNames = {"upright", "mirrored left to right", "mirrored top to bottom",
                                                   "turned 180 degrees"};

void turned(int turn, float u, float v, float& fu, float& fv) {
    fu = (turn == kMirroredLeftRight || turn == kTurned180) ? 1 - u : u;
    fv = (turn == kMirroredTopBottom || turn == kTurned180) ? 1 - v : v;
}

AuditRgb sampleAt(const AuditImage& image, const AuditBox& window, float x, float y, bool& inside) {
    const int px = static_cast<int>((x - window.left) * image.width / window.width());
    const int py = static_cast<int>((window.top - y) * image.height / window.height());
    inside = image.contains(px, py);
    return inside ? image.at(px, py) : AuditRgb{};
}

struct PlaceError {
    float x = 0;
    float y = 0;
    double error = std::numeric_limits<double>::max();
};

// The lower-left corner (within `corners`, every `step` units) of the field square that matches the
// lens samples best under `turn`, and its mean channel difference.
PlaceError bestPlace(const std::vector<LensSample>& samples, int turn, const AuditImage& field, const AuditBox& window,
                     float windowUnits, const AuditBox& corners, float step) {
    PlaceError best;
    for (float y0 = corners.bottom; y0 <= corners.top; y0 += step) {
        for (float x0 = corners.left; x0 <= corners.right; x0 += step) {
            double error = 0;
            for (const LensSample& s : samples) {
                float fu = 0, fv = 0;
                turned(turn, s.u, s.v, fu, fv);
                bool inside = false;
                const AuditRgb f = sampleAt(field, window, x0 + fu * windowUnits, y0 + fv * windowUnits, inside);
                error += (std::abs(f.r - s.seen.r) + std::abs(f.g - s.seen.g) + std::abs(f.b - s.seen.b)) / 3.0;
            }
            error /= double(samples.size());
            if (error < best.error) best = {x0, y0, error};
        }
    }
    return best;
}

}  // namespace

void checkLens(const AuditImage& shown, const AuditImage& field, const AuditBox& lensBox, float windowUnits,
               const AuditBox& window, AuditFindings& findings) {
    std::vector<LensSample> samples;
    double mean[3] = {0, 0, 0};
    for (int j = 0; j < kLensGrid; ++j) {
        for (int i = 0; i < kLensGrid; ++i) {
            const float u = (i + 0.5f) / kLensGrid;
            const float v = (j + 0.5f) / kLensGrid;
            if (std::hypot(u - 0.5f, v - 0.5f) > kLensSampleRadius) continue;
            bool inside = false;
            const AuditRgb seen = sampleAt(shown, window, lensBox.left + u * lensBox.width(),
                                           lensBox.bottom + v * lensBox.height(), inside);
            if (!inside) continue;
            samples.push_back({u, v, seen});
            mean[0] += seen.r;
            mean[1] += seen.g;
            mean[2] += seen.b;
        }
    }
    if (samples.empty()) return;
    for (double& m : mean) m /= double(samples.size());
    double deviation = 0;
    for (const LensSample& s : samples)
        deviation += (std::abs(s.seen.r - mean[0]) + std::abs(s.seen.g - mean[1]) + std::abs(s.seen.b - mean[2])) / 3;
    deviation /= double(samples.size());
    if (deviation < kMinLensDeviation) return;

    // Each turn's best place: a coarse search over the field, then a fine one around the coarse best.
    std::array<double, 4> best;
    for (int turn = 0; turn < 4; ++turn) {
        PlaceError coarse = bestPlace(samples, turn, field, window, windowUnits,
                                      {window.left, window.bottom, window.right - windowUnits, window.top - windowUnits},
                                      kLensSearchStepUnits);
        const AuditBox around{coarse.x - kLensSearchStepUnits, coarse.y - kLensSearchStepUnits,
                              coarse.x + kLensSearchStepUnits, coarse.y + kLensSearchStepUnits};
        best[static_cast<size_t>(turn)] = bestPlace(samples, turn, field, window, windowUnits, around, 1).error;
    }
    const auto winner = static_cast<size_t>(std::min_element(best.begin(), best.end()) - best.begin());
    if (winner == kUpright || best[kUpright] <= kLensClearFactor * best[winner] + kLensClearMargin) return;
    char figures[200];
    std::snprintf(figures, sizeof figures, "shows the field %s: mean difference %.1f that way, %.1f upright",
                  kTurnNames[winner], best[winner], best[kUpright]);
    findings.push_back({"lens", auditrule::kLens, figures});
}
