#pragma once
#include <vector>

#include "engine/Math.h"

namespace engine {
class GLView;
class Node;
class Scene;
}  // namespace engine

// What the soak reads from the running scene tree: where a finger can press something, and how
// much the tree holds. Points are in design units (the scene's world space).
namespace soakscene {

// The scenes a tap can reach: a transition's two scenes, else the scene itself.
std::vector<engine::Scene*> touchableScenes(engine::Scene* running);

// Centres of the menu items a finger would press: visible up to the root, enabled, in an enabled menu.
std::vector<engine::Vec2> menuItemCentres(engine::Node* root);
// Centres of the table cells in use (or of the pictures in a cell without a size of its own) that
// lie inside their table's visible rectangle.
std::vector<engine::Vec2> tableCellCentres(engine::Node* root);
// Centres of the alien cartons in play that a finger may grab.
std::vector<engine::Vec2> grabbableAlienCentres(engine::Node* root);

// The centre of the node's content rectangle.
engine::Vec2 centreOf(const engine::Node* node);

// Nodes in the tree, the root included.
size_t countNodes(const engine::Node* root);
// Bodies in the Box2D worlds of the physics layers in the tree.
size_t countBodies(const engine::Node* root);

// Design units → window pixels (origin top-left, y down), the inverse of the view's conversion.
engine::Vec2 designToWindow(const engine::GLView* view, const engine::Vec2& design);

}  // namespace soakscene
