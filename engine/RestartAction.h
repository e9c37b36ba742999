#pragma once

namespace engine {

class Action;
class Node;

// The tag restartAction gives to the action it runs.
constexpr int kRestartActionTag = 99999999;

// Stops the node's action tagged kRestartActionTag (if any), tags `action` so and runs it on the
// node, so that an animation restarted before it ends begins again from the node's current values
// instead of stacking on the old one. Returns `action`.
Action* restartAction(Node* node, Action* action);

}  // namespace engine
