#include "tools/ScreensAuditScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "physics/CxCartonComment.h"

namespace {

// A label may touch its window or panel edge; it may not reach past it by more than this.
constexpr float kPlaceToleranceUnits = 1;
// Boxes of two labels may share a sliver of this width (their line boxes carry some air).
constexpr float kLabelOverlapToleranceUnits = 2;
constexpr float kButtonOverlapToleranceUnits = 1;
// A finger's target: the common mobile accessibility checks' 48 × 48.
constexpr float kMinButtonSideUnits = 48;
// A label with the same text this near another is drawn as its outline or shadow: a rim font's
// glyphs reach up to 7 pixels further on each side, so at full size its text is 14 units wider.
constexpr float kCompanionDistanceUnits = 16;
// A picture larger than this share of the window is a backdrop, not the frame of one label.
constexpr float kMaxPanelWindowShare = 0.5f;
// A picture fainter than this behind labels is a watermark on their panel, not their frame.
constexpr uint8_t kMinPanelOpacity = 128;
// Longest text quoted in a node's name.
constexpr size_t kNameTextBytes = 32;
constexpr uint8_t kOpaque = 250;
// A backdrop: this opaque at least, over this share of the window.
constexpr uint8_t kBackdropOpacity = 96;
constexpr float kBackdropWindowShare = 0.9f;

bool shownUpToRoot(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool hasText(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c != ' ' && c != '\n' && c != '\t'; });
}

std::string tagSuffix(const engine::Node* node) {
    return node->getTag() == -1 ? std::string() : " (tag " + std::to_string(node->getTag()) + ")";
}

// The text quoted on one line, cut at a character boundary.
std::string quoted(const std::string& text) {
    std::string shown;
    for (char c : text) shown += c == '\n' ? ' ' : c;
    if (shown.size() > kNameTextBytes) {
        size_t cut = kNameTextBytes;
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
        shown = shown.substr(0, cut) + "...";
    }
    return "\"" + shown + "\"";
}

std::string sizeText(const AuditBox& box) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0fx%.0f", box.width(), box.height());
    return text;
}

std::string boxText(const AuditBox& box) {
    char text[96];
    std::snprintf(text, sizeof text, "[%.0f..%.0f x %.0f..%.0f]", box.left, box.right, box.bottom, box.top);
    return text;
}

// How far `inner` reaches past `outer` on its worst side (0 when inside).
float overhang(const AuditBox& inner, const AuditBox& outer) {
    return std::max({outer.left - inner.left, inner.right - outer.right, outer.bottom - inner.bottom,
                     inner.top - outer.top, 0.0f});
}

// A carton's comment, or the rim laid under it.
bool isCommentText(const engine::Label* label) {
    return dynamic_cast<const CxCartonComment*>(label) || dynamic_cast<const CxCartonComment*>(label->getParent());
}

class SceneReader {
public:
    explicit SceneReader(AuditScene& scene) : m_scene(scene) {}

    // Drops what the last backdrop hides.
    void keepAboveBackdrop() {
        const int from = m_lastBackdrop;
        auto below = [from](const auto& entry) { return entry.drawOrder < from; };
        m_scene.labels.erase(std::remove_if(m_scene.labels.begin(), m_scene.labels.end(), below), m_scene.labels.end());
        m_scene.pictures.erase(std::remove_if(m_scene.pictures.begin(), m_scene.pictures.end(), below),
                               m_scene.pictures.end());
        m_scene.buttons.erase(std::remove_if(m_scene.buttons.begin(), m_scene.buttons.end(), below), m_scene.buttons.end());
    }

    // In the order the renderer draws: children below zero, the node, then the other children.
    void visit(engine::Node* node) {
        if (!node->isVisible()) return;
        const auto& children = node->getChildren();
        size_t i = 0;
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(children[i]);
        take(node);
        for (; i < children.size(); ++i) visit(children[i]);
    }

private:
    void noteBackdrop(const engine::Node* node) {
        const AuditBox shown = intersectBoxes(worldBoxOf(node), m_scene.window);
        if (node->getDisplayedOpacity() >= kBackdropOpacity &&
            shown.area() >= kBackdropWindowShare * m_scene.window.area())
            m_lastBackdrop = m_order;
    }

    void take(engine::Node* node) {
        ++m_order;
        if (dynamic_cast<engine::LayerColor*>(node)) noteBackdrop(node);
        if (auto* label = dynamic_cast<engine::Label*>(node)) {
            if (!hasText(label->getString()) || label->getDisplayedOpacity() == 0 || label->getTextColor().a == 0) return;
            AuditLabel entry;
            entry.label = label;
            entry.name = "label " + quoted(label->getString()) + tagSuffix(label);
            entry.box = worldBoxOf(label);
            entry.text = worldBoxOf(label, label->getTextBounds());
            entry.textQuad = worldQuadOf(label, label->getTextBounds());
            const engine::Vec2 base = label->convertToWorldSpace(engine::Vec2(0, 0));
            const engine::Vec2 up = label->convertToWorldSpace(engine::Vec2(0, label->getTextSize()));
            entry.textSize = std::hypot(up.x - base.x, up.y - base.y);
            entry.drawOrder = m_order;
            entry.flying = isCommentText(label);
            m_scene.labels.push_back(entry);
            return;
        }
        if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
            // A render texture's picture shows again what its nodes draw into it, where they stand.
            if (dynamic_cast<const engine::RenderTexture*>(sprite->getParent())) return;
            if (sprite->getDisplayedOpacity() == 0 || !sprite->getTexture()) return;
            AuditPicture entry;
            entry.sprite = sprite;
            entry.box = worldBoxOf(sprite);
            entry.name = "picture " + sizeText(entry.box) + tagSuffix(sprite);
            entry.drawOrder = m_order;
            entry.opaque = sprite->getDisplayedOpacity() >= kOpaque;
            noteBackdrop(sprite);
            if (entry.box.area() > 0) m_scene.pictures.push_back(entry);
            return;
        }
        auto* menu = dynamic_cast<engine::Menu*>(node);
        if (!menu || !menu->isEnabled() || !shownUpToRoot(menu)) return;
        for (engine::Node* child : menu->getChildren()) {
            auto* item = dynamic_cast<engine::MenuItem*>(child);
            if (!item || !item->isVisible() || !item->isEnabled()) continue;
            AuditButton entry;
            entry.item = item;
            entry.box = worldBoxOf(item);
            entry.name = "button" + tagSuffix(item);
            entry.drawOrder = m_order;
            // A button without a size is the back key's stand-in: no finger can press it.
            if (entry.box.area() > 0) m_scene.buttons.push_back(entry);
        }
    }

    AuditScene& m_scene;
    int m_order = 0;
    int m_lastBackdrop = 0;
};

// Labels with the same text drawn on top of each other are one text with its outline or shadow.
void groupCompanions(std::vector<AuditLabel>& labels) {
    for (size_t i = 0; i < labels.size(); ++i) {
        labels[i].group = static_cast<int>(i);
        for (size_t j = 0; j < i; ++j) {
            const AuditBox& a = labels[i].text;
            const AuditBox& b = labels[j].text;
            const bool near = std::fabs(a.left - b.left) <= kCompanionDistanceUnits &&
                              std::fabs(a.bottom - b.bottom) <= kCompanionDistanceUnits &&
                              std::fabs(a.width() - b.width()) <= kCompanionDistanceUnits;
            if (near && labels[i].label->getString() == labels[j].label->getString()) {
                labels[i].group = labels[j].group;
                break;
            }
        }
    }
}

AuditQuad pictureQuadOf(const engine::Sprite* sprite) {
    return worldQuadOf(sprite, engine::Rect(engine::Vec2::ZERO, sprite->getContentSize()));
}

// The frame or panel of a label: the nearest picture among its parents that holds its centre, else
// the smallest picture drawn before it under the same parent that does, faint ones left out; a backdrop
// of half the window or more is none. A picture holds the centre when the picture itself does, not
// only the upright box round it: a turned rule line's box spans the labels above and below the line.
void findPanels(AuditScene& scene) {
    const float maxArea = scene.window.area() * kMaxPanelWindowShare;
    for (AuditLabel& entry : scene.labels) {
        const engine::Vec2 centre((entry.text.left + entry.text.right) / 2, (entry.text.bottom + entry.text.top) / 2);
        for (const engine::Node* n = entry.label->getParent(); n; n = n->getParent()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(n);
            if (!sprite || !quadHolds(pictureQuadOf(sprite), centre)) continue;
            const AuditBox box = worldBoxOf(sprite);
            if (box.area() <= maxArea) {
                entry.panel = box;
                entry.panelQuad = pictureQuadOf(sprite);
                entry.hasPanel = true;
            }
            break;
        }
        if (entry.hasPanel) continue;
        float best = maxArea;
        for (const AuditPicture& picture : scene.pictures) {
            if (picture.drawOrder > entry.drawOrder || picture.sprite->getParent() != entry.label->getParent()) continue;
            if (picture.sprite->getDisplayedOpacity() < kMinPanelOpacity) continue;
            if (picture.box.area() > best || !quadHolds(pictureQuadOf(picture.sprite), centre)) continue;
            best = picture.box.area();
            entry.panel = picture.box;
            entry.panelQuad = pictureQuadOf(picture.sprite);
            entry.hasPanel = true;
        }
    }
}

}  // namespace

namespace {

engine::Vec2 unit(const engine::Vec2& v) {
    const float length = std::hypot(v.x, v.y);
    return length > 0 ? engine::Vec2(v.x / length, v.y / length) : engine::Vec2(0, 0);
}

float dot(const engine::Vec2& a, const engine::Vec2& b) {
    return a.x * b.x + a.y * b.y;
}

engine::Vec2 centreOf(const AuditQuad& q) {
    engine::Vec2 c(0, 0);
    for (const engine::Vec2& p : q.corners) c = c + p * 0.25f;
    return c;
}

// The unit normal of each edge, pointing out of the quad.
std::vector<engine::Vec2> outwardNormals(const AuditQuad& q) {
    const engine::Vec2 centre = centreOf(q);
    std::vector<engine::Vec2> normals;
    for (int i = 0; i < 4; ++i) {
        const engine::Vec2& a = q.corners[i];
        const engine::Vec2& b = q.corners[(i + 1) % 4];
        engine::Vec2 n = unit(engine::Vec2(b.y - a.y, a.x - b.x));
        if (dot(n, a - centre) < 0) n = n * -1.0f;
        normals.push_back(n);
    }
    return normals;
}

void project(const AuditQuad& q, const engine::Vec2& axis, float& low, float& high) {
    low = high = dot(q.corners[0], axis);
    for (const engine::Vec2& p : q.corners) {
        low = std::min(low, dot(p, axis));
        high = std::max(high, dot(p, axis));
    }
}

}  // namespace

AuditQuad worldQuadOf(const engine::Node* node, const engine::Rect& local) {
    return {{node->convertToWorldSpace(engine::Vec2(local.getMinX(), local.getMinY())),
             node->convertToWorldSpace(engine::Vec2(local.getMaxX(), local.getMinY())),
             node->convertToWorldSpace(engine::Vec2(local.getMaxX(), local.getMaxY())),
             node->convertToWorldSpace(engine::Vec2(local.getMinX(), local.getMaxY()))}};
}

float quadOverhang(const AuditQuad& inner, const AuditQuad& outer) {
    const std::vector<engine::Vec2> normals = outwardNormals(outer);
    float worst = -std::numeric_limits<float>::max();
    for (const engine::Vec2& p : inner.corners) {
        for (int i = 0; i < 4; ++i) worst = std::max(worst, dot(p - outer.corners[i], normals[static_cast<size_t>(i)]));
    }
    return worst;
}

float quadOverlap(const AuditQuad& a, const AuditQuad& b) {
    float least = std::numeric_limits<float>::max();
    for (const AuditQuad* q : {&a, &b}) {
        for (const engine::Vec2& axis : outwardNormals(*q)) {
            float aLow = 0, aHigh = 0, bLow = 0, bHigh = 0;
            project(a, axis, aLow, aHigh);
            project(b, axis, bLow, bHigh);
            least = std::min(least, std::min(aHigh, bHigh) - std::max(aLow, bLow));
        }
    }
    return least;
}

bool quadHolds(const AuditQuad& quad, const engine::Vec2& point) {
    return quadOverhang(AuditQuad{{point, point, point, point}}, quad) <= 0;
}

AuditBox intersectBoxes(const AuditBox& a, const AuditBox& b) {
    AuditBox box{std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right),
                 std::min(a.top, b.top)};
    if (box.right < box.left || box.top < box.bottom) return AuditBox{};
    return box;
}

AuditBox worldBoxOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return worldBoxOf(node, engine::Rect(0, 0, size.width, size.height));
}

AuditBox worldBoxOf(const engine::Node* node, const engine::Rect& local) {
    const float x0 = local.getMinX();
    const float y0 = local.getMinY();
    const float x1 = local.getMaxX();
    const float y1 = local.getMaxY();
    const engine::Vec2 corners[4] = {node->convertToWorldSpace(engine::Vec2(x0, y0)),
                                     node->convertToWorldSpace(engine::Vec2(x1, y0)),
                                     node->convertToWorldSpace(engine::Vec2(x0, y1)),
                                     node->convertToWorldSpace(engine::Vec2(x1, y1))};
    AuditBox box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const engine::Vec2& c : corners) {
        box.left = std::min(box.left, c.x);
        box.right = std::max(box.right, c.x);
        box.bottom = std::min(box.bottom, c.y);
        box.top = std::max(box.top, c.y);
    }
    return box;
}

bool isAncestorOf(const engine::Node* ancestor, const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

AuditScene readAuditScene(engine::Node* root, const AuditBox& window) {
    AuditScene scene;
    scene.window = window;
    if (!root) return scene;
    SceneReader reader(scene);
    reader.visit(root);
    reader.keepAboveBackdrop();
    groupCompanions(scene.labels);
    findPanels(scene);
    return scene;
}

void checkLabelPlaces(const AuditScene& scene, AuditFindings& findings) {
    // A text and its outline or shadow reach out together: one finding for the two.
    std::set<std::pair<int, std::string>> reported;
    auto first = [&reported](const AuditLabel& entry, const char* rule) { return reported.insert({entry.group, rule}).second; };
    for (const AuditLabel& entry : scene.labels) {
        if (entry.hidden) continue;
        const float out = overhang(entry.text, scene.window);
        if (out > kPlaceToleranceUnits && first(entry, auditrule::kWindow)) {
            char figures[160];
            std::snprintf(figures, sizeof figures, "text %s reaches %.0f units past the window %s",
                          boxText(entry.text).c_str(), out, boxText(scene.window).c_str());
            findings.push_back({entry.name, auditrule::kWindow, figures});
        }
        if (!entry.hasPanel) continue;
        const float past = quadOverhang(entry.textQuad, entry.panelQuad);
        if (past > kPlaceToleranceUnits && first(entry, auditrule::kPanel)) {
            char figures[160];
            std::snprintf(figures, sizeof figures, "text %s reaches %.0f units past its panel %s",
                          boxText(entry.text).c_str(), past, boxText(entry.panel).c_str());
            findings.push_back({entry.name, auditrule::kPanel, figures});
        }
    }
}

namespace {

// Whether an opaque picture drawn after one label and before the other holds the whole upper text:
// that text is read on the picture, and wherever the lower one meets it, the picture cuts it.
bool parted(const AuditScene& scene, const AuditLabel& a, const AuditLabel& b) {
    const AuditLabel& lower = a.drawOrder < b.drawOrder ? a : b;
    const AuditLabel& upper = a.drawOrder < b.drawOrder ? b : a;
    return std::any_of(scene.pictures.begin(), scene.pictures.end(), [&](const AuditPicture& picture) {
        if (!picture.opaque || picture.drawOrder <= lower.drawOrder || picture.drawOrder >= upper.drawOrder) return false;
        const AuditQuad quad =
            worldQuadOf(picture.sprite, engine::Rect(engine::Vec2::ZERO, picture.sprite->getContentSize()));
        return quadOverhang(upper.textQuad, quad) <= kPlaceToleranceUnits;
    });
}

}  // namespace

void checkLabelOverlaps(const AuditScene& scene, AuditFindings& findings) {
    const auto& labels = scene.labels;
    for (size_t i = 0; i < labels.size(); ++i) {
        for (size_t j = i + 1; j < labels.size(); ++j) {
            if (labels[i].group == labels[j].group || labels[i].hidden || labels[j].hidden) continue;
            if (labels[i].flying != labels[j].flying) continue;
            if (isAncestorOf(labels[i].label, labels[j].label) || isAncestorOf(labels[j].label, labels[i].label)) continue;
            if (parted(scene, labels[i], labels[j])) continue;
            const float depth = quadOverlap(labels[i].textQuad, labels[j].textQuad);
            if (depth <= kLabelOverlapToleranceUnits) continue;
            char figures[200];
            std::snprintf(figures, sizeof figures, "overlaps %s by %.0f units (texts %s and %s)", labels[i].name.c_str(),
                          depth, boxText(labels[j].text).c_str(), boxText(labels[i].text).c_str());
            findings.push_back({labels[j].name, auditrule::kOverlap, figures});
        }
    }
}

void checkButtons(const AuditScene& scene, AuditFindings& findings) {
    const auto& buttons = scene.buttons;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const AuditBox& box = buttons[i].box;
        if (box.width() < kMinButtonSideUnits || box.height() < kMinButtonSideUnits) {
            char figures[120];
            std::snprintf(figures, sizeof figures, "%s units at %s, under %.0fx%.0f", sizeText(box).c_str(),
                          boxText(box).c_str(), kMinButtonSideUnits, kMinButtonSideUnits);
            findings.push_back({buttons[i].name, auditrule::kButtonSize, figures});
        }
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const AuditBox shared = intersectBoxes(box, buttons[j].box);
            if (shared.width() <= kButtonOverlapToleranceUnits || shared.height() <= kButtonOverlapToleranceUnits) continue;
            char figures[200];
            std::snprintf(figures, sizeof figures, "overlaps %s by %s units (%s and %s)", buttons[i].name.c_str(),
                          sizeText(shared).c_str(), boxText(buttons[j].box).c_str(), boxText(box).c_str());
            findings.push_back({buttons[j].name, auditrule::kButtonOverlap, figures});
        }
    }
}
