#pragma once
#include <functional>

#include "engine/Action.h"

namespace engine {

// Instant actions: each takes effect on its first step, or once per pass inside a composite.

// Makes the target visible.
class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override;
    void execute() override;
};

// Makes the target invisible.
class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override;
    void execute() override;
};

// Removes the target from its parent with cleanup (its actions, this one included, stop).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    RemoveSelf* clone() const override;
    void execute() override;
};

// Calls a function. The function may remove the target (or an ancestor) with cleanup, stop or start
// actions, or replace the scene.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& function);
    CallFunc* clone() const override;
    void execute() override;

private:
    std::function<void()> m_function;
};

}  // namespace engine
