#pragma once
#include "engine/Ref.h"

namespace engine {

// The shader program a node draws with, with its uniforms and vertex attribute bindings.
class ProgramState : public Ref {
public:
    ~ProgramState() override;
};

}  // namespace engine
