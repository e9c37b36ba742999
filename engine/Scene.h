#pragma once
#include "engine/Node.h"

namespace engine {

// The root of a scene graph run by the director. Window-sized; its origin sits at its position.
class Scene : public Node {
public:
    static Scene* create();
    // Sets the content size to the window size.
    bool init() override;

protected:
    Scene();
};

}  // namespace engine
