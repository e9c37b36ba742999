#pragma once
#include "tools/ScreensAuditFinding.h"
#include "tools/ScreensAuditImage.h"
#include "tools/ScreensAuditScene.h"

// The checks that read pixels. Text is measured by drawing the screen twice, with its labels and
// without them: the pixels that change are the glyphs, the picture without labels is what lies
// behind them.

// WCAG's contrast ratio of two colours (1 to 21).
double contrastRatio(const AuditRgb& a, const AuditRgb& b);

// The contrast of one label group: per glyph pixel (a pixel of its box that changes by more than a
// little when the labels are hidden) the ratio of the pixel with text to the pixel without; the
// group's contrast is the 90th percentile, the ratio of the glyphs' cores (their antialiased edges
// lie lower). 1 when no pixel changes.
struct TextPixels {
    int glyphPixels = 0;
    int boxPixels = 0;
    double contrast = 1;
};
// Pixels x0 <= x < x1, y0 <= y < y1 of a picture, row 0 at the top.
struct PixelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};
TextPixels measureText(const AuditImage& withText, const AuditImage& withoutText, const PixelRect& rect);

// The pixels a box of design units covers, clipped to the picture; the picture shows `window`.
PixelRect pixelRectOf(const AuditBox& design, const AuditBox& window, const AuditImage& image);

// The label of every group that is drawn last: the text itself, over its outline or rim.
std::vector<engine::Label*> groupTexts(const AuditScene& scene);

// Marks the label groups wholly under an opaque picture drawn above them that show no glyph pixels.
void markHiddenLabels(AuditScene& scene, const AuditImage& withText, const AuditImage& withoutText);

// For every label group shown at full opacity and not hidden (a text fading in or out is judged once it is shown):
// readable contrast (4.5:1, or 3:1 for text 24 design units or taller) and no part of it hidden by
// an opaque picture drawn above it (a flying comment is judged for its contrast only). `withText` is the screen with its labels (their shadows off), `withoutText`
// the same frame with every label hidden, and `underText` the same with only the glyphs of each
// group's text hidden: a text is read against what lies right beneath it, its own outline or rim
// included.
void checkTextPixels(const AuditScene& scene, const AuditImage& withText, const AuditImage& withoutText,
                     const AuditImage& underText, AuditFindings& findings);

// The magnifier's picture against the field: `shown` has the lens at `lensBox`, `field` is the same
// frame without the lens and the HUD. The lens, a circle inside its box, shows a square of
// `windowUnits` of the field at some place; the check finds the place and the turn (upright, mirrored
// left-right, mirrored top-bottom, turned 180°) that match the lens best, and reports any but upright
// when it matches clearly better. Nothing when the field is too even to tell.
void checkLens(const AuditImage& shown, const AuditImage& field, const AuditBox& lensBox, float windowUnits,
               const AuditBox& window, AuditFindings& findings);
