#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"
#include "tools/ScreensAuditFinding.h"

namespace engine {
class Label;
class MenuItem;
class Node;
class Sprite;
}  // namespace engine

// What the screen audit reads from the scene graph: the boxes of the visible labels, pictures and
// enabled buttons in design units (the scene's world space), in the order they are drawn, and the
// checks that need nothing but those boxes.
struct AuditBox {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    float width() const { return right - left; }
    float height() const { return top - bottom; }
    float area() const { return width() > 0 && height() > 0 ? width() * height() : 0; }
    bool contains(float x, float y) const { return x >= left && x <= right && y >= bottom && y <= top; }
};

// A rectangle of a node's own units as it lies in world space: its corners (x0, y0), (x1, y0),
// (x1, y1), (x0, y1), turned, scaled and mirrored with the node.
struct AuditQuad {
    engine::Vec2 corners[4];
};
AuditQuad worldQuadOf(const engine::Node* node, const engine::Rect& local);
// How far the farthest corner of `inner` lies outside `outer` (0 or less: inside).
float quadOverhang(const AuditQuad& inner, const AuditQuad& outer);
// True when `point` lies inside `quad` or on its edge.
bool quadHolds(const AuditQuad& quad, const engine::Vec2& point);
// How deep two quads go into each other along the axis on which they overlap least (0 or less: apart).
float quadOverlap(const AuditQuad& a, const AuditQuad& b);

// The part two boxes share (empty when they do not meet).
AuditBox intersectBoxes(const AuditBox& a, const AuditBox& b);
// The box of a node's content rectangle in world space, or of a rectangle in its own units.
AuditBox worldBoxOf(const engine::Node* node);
AuditBox worldBoxOf(const engine::Node* node, const engine::Rect& local);

struct AuditLabel {
    engine::Label* label = nullptr;
    std::string name;   // how findings name it: its text and tag
    AuditBox box;       // its content rectangle, which may be wider than its text
    AuditBox text;      // where its lines of text lie
    AuditQuad textQuad; // the same, turned with the label
    float textSize = 0; // its font's size (an em) in design units
    int drawOrder = 0;
    int group = 0;     // a label and the label drawn as its outline or shadow share a group
    AuditBox panel;    // the frame or panel it belongs to
    AuditQuad panelQuad;
    bool hasPanel = false;
    // A carton's comment: it flies from wherever the carton stands in a direction chance picks, and
    // passes under the HUD and the stage banner, which are drawn over the field on purpose. It is
    // judged for its contrast, against other comments and the window, not for where it meets the
    // overlays.
    bool flying = false;
    // Wholly under an opaque picture drawn above it, as a page's labels under a card laid over the
    // page: no part of what the player reads (markHiddenLabels).
    bool hidden = false;
};

struct AuditPicture {
    engine::Sprite* sprite = nullptr;
    std::string name;
    AuditBox box;
    int drawOrder = 0;
    bool opaque = false;  // drawn at full opacity
};

struct AuditButton {
    engine::MenuItem* item = nullptr;
    std::string name;
    AuditBox box;
    int drawOrder = 0;
};

struct AuditScene {
    AuditBox window;  // the whole window in design units
    std::vector<AuditLabel> labels;
    std::vector<AuditPicture> pictures;
    std::vector<AuditButton> buttons;
};

// Reads the visible labels (with some text), pictures and pressable buttons under `root` that are
// drawn after its last backdrop: a picture or colour layer over nearly the whole window, drawn at
// least a little opaque. What lies under a backdrop (the pages behind the current one, the play field
// behind a dimmed result) is no part of the screen the player reads.
AuditScene readAuditScene(engine::Node* root, const AuditBox& window);

// True when `ancestor` is `node` or one of its parents.
bool isAncestorOf(const engine::Node* ancestor, const engine::Node* node);

// Every label's text lies inside the window and inside its frame or panel.
void checkLabelPlaces(const AuditScene& scene, AuditFindings& findings);
// No two labels' texts overlap, unless one is the other's outline or shadow, an opaque picture drawn
// between them holds the upper text (a card laid on a page: its texts read on the card), or one of
// the two is a comment flying under a label of the overlays.
void checkLabelOverlaps(const AuditScene& scene, AuditFindings& findings);
// Every enabled button is at least 48 × 48 design units, and no two overlap.
void checkButtons(const AuditScene& scene, AuditFindings& findings);
