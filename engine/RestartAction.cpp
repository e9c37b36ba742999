/*
 * Swaps the node's tagged action for the given one; a null action just ends the old one.
 */
#include "engine/RestartAction.h"

#include "engine/Action.h"
#include "engine/Node.h"

namespace engine {

Action* restartAction(Node* node, Action* action) {
    if (!node) return nullptr;
    node->stopActionByTag(kRestartActionTag);
    if (!action) return nullptr;
    action->setTag(kRestartActionTag);
    return node->runAction(action);
}

}  // namespace engine
