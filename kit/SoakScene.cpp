/*
 * Walks the node tree afresh on every call and turns it into points to press or into counts. The
 * collectors of centres share one pattern: forEachNode visits the tree, a dynamic_cast picks the
 * wanted type, shownUpToRoot drops what is hidden, and centreOf yields a world-space point.
 * designToWindow then converts such a point for the window. Nothing is kept between calls, so the
 * points hold only while the tree stays as it was.
 */
#include "kit/SoakScene.h"

#include <algorithm>

#include "engine/GLView.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/TableViewCell.h"
#include "engine/Transition.h"
#include "physics/CxCarton.h"
#include "physics/CxLayerB2World.h"

namespace soakscene {

namespace {

// A node keeps its own visible flag when an ancestor is hidden, so the whole parent chain is
// asked.
bool shownUpToRoot(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

// Visits a node before its children. The visitor must not add or remove children, since the loops
// are running over the live lists.
template <typename Visit>
void forEachNode(engine::Node* node, const Visit& visit) {
    visit(node);
    for (engine::Node* child : node->getChildren()) forEachNode(child, visit);
}

// The search starts at the parent, so with nested views the nearest one around the node wins.
const engine::ScrollView* enclosingScrollView(const engine::Node* node) {
    for (const engine::Node* n = node->getParent(); n; n = n->getParent()) {
        if (const auto* view = dynamic_cast<const engine::ScrollView*>(n)) return view;
    }
    return nullptr;
}

bool insideView(const engine::ScrollView* view, const engine::Vec2& point) {
    const engine::Vec2 a = view->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Size& size = view->getViewSize();
    const engine::Vec2 b = view->convertToWorldSpace(engine::Vec2(size.width, size.height));
    // A negative scale can swap the two corners, hence min and max. A point exactly on the border
    // counts as outside.
    return point.x > std::min(a.x, b.x) && point.x < std::max(a.x, b.x) && point.y > std::min(a.y, b.y) &&
           point.y < std::max(a.y, b.y);
}

}  // namespace

engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

std::vector<engine::Scene*> touchableScenes(engine::Scene* running) {
    if (!running) return {};
    // While a transition runs, it is the running scene and the pages hang on it; either of them
    // may be null and is then left out.
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(running)) {
        std::vector<engine::Scene*> scenes;
        if (transition->getInScene()) scenes.push_back(transition->getInScene());
        if (transition->getOutScene()) scenes.push_back(transition->getOutScene());
        return scenes;
    }
    return {running};
}

std::vector<engine::Vec2> menuItemCentres(engine::Node* root) {
    std::vector<engine::Vec2> centres;
    forEachNode(root, [&](engine::Node* node) {
        auto* menu = dynamic_cast<engine::Menu*>(node);
        // The menu's chain up to the root is checked once here, so below an item only needs its
        // own flags tested. Only direct children count as items.
        if (!menu || !menu->isEnabled() || !shownUpToRoot(menu)) return;
        for (engine::Node* child : menu->getChildren()) {
            auto* item = dynamic_cast<engine::MenuItem*>(child);
            if (item && item->isVisible() && item->isEnabled()) centres.push_back(centreOf(item));
        }
    });
    return centres;
}

std::vector<engine::Vec2> tableCellCentres(engine::Node* root) {
    std::vector<engine::Vec2> centres;
    forEachNode(root, [&](engine::Node* node) {
        auto* cell = dynamic_cast<engine::TableViewCell*>(node);
        // A cell with the invalid index is not showing any row, so it is passed over.
        if (!cell || cell->getIdx() == engine::TableViewCell::kInvalidIndex || !shownUpToRoot(cell)) return;
        const engine::ScrollView* view = enclosingScrollView(cell);
        // A cell without a size of its own is pressed on the pictures it shows.
        std::vector<const engine::Node*> parts;
        if (cell->getContentSize().width > 0 && cell->getContentSize().height > 0) {
            parts.push_back(cell);
        } else {
            for (const engine::Node* child : cell->getChildren()) {
                if (child->isVisible() && child->getContentSize().width > 0) parts.push_back(child);
            }
        }
        for (const engine::Node* part : parts) {
            const engine::Vec2 centre = centreOf(part);
            // The centre decides: a cell scrolled half out is kept only while its middle is still
            // inside. Without a scroll view around it, there is nothing to clip against.
            if (!view || insideView(view, centre)) centres.push_back(centre);
        }
    });
    return centres;
}

std::vector<engine::Vec2> grabbableAlienCentres(engine::Node* root) {
    std::vector<engine::Vec2> centres;
    forEachNode(root, [&](engine::Node* node) {
        auto* carton = dynamic_cast<CxCarton*>(node);
        // The state and the body are both required, so a carton that has left play or has no
        // physics body offers no point.
        if (!carton || carton->getGroup() != CxCarton::kGroupAlien || carton->m_state != CxCarton::kStateInPlay ||
            !carton->m_body || !carton->m_isGrabbable || !shownUpToRoot(carton))
            return;
        centres.push_back(centreOf(carton));
    });
    return centres;
}

// Starts at 1 for the root itself, so a root with two leaves gives 3. The root must not be null.
size_t countNodes(const engine::Node* root) {
    size_t n = 1;
    for (const engine::Node* child : root->getChildren()) n += countNodes(child);
    return n;
}

size_t countBodies(const engine::Node* root) {
    size_t n = 0;
    // A layer whose world does not exist adds nothing, but its children are still searched.
    if (const auto* layer = dynamic_cast<const CxLayerB2World*>(root); layer && layer->m_world)
        n += static_cast<size_t>(layer->m_world->GetBodyCount());
    for (const engine::Node* child : root->getChildren()) n += countBodies(child);
    return n;
}

engine::Vec2 designToWindow(const engine::GLView* view, const engine::Vec2& design) {
    const engine::Rect& viewport = view->getViewportRect();
    // Design y grows upwards and window y downwards, so the height is measured from the bottom
    // first and then flipped. With a viewport origin of 100, a scale of 2 and a frame 1000 high,
    // design y 150 is 400 from the bottom and becomes 600.
    const float fromBottom = viewport.origin.y + design.y * view->getScaleY();
    return engine::Vec2(viewport.origin.x + design.x * view->getScaleX(), view->getFrameSize().height - fromBottom);
}

}  // namespace soakscene
