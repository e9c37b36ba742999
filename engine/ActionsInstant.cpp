/*
 * Actions that do all their work in one execute() call on the target or on a stored function. The
 * create functions return them autoreleased, so a caller that wants to keep one must retain it.
 */
#include "engine/ActionsInstant.h"

#include "engine/Node.h"

namespace engine {

namespace {

template <typename T>
T* made(T* action) {
    action->autorelease();
    return action;
}

}  // namespace

Show* Show::create() {
    return made(new Show());
}

Show* Show::clone() const {
    return create();
}

void Show::execute() {
    m_target->setVisible(true);
}

Hide* Hide::create() {
    return made(new Hide());
}

Hide* Hide::clone() const {
    return create();
}

void Hide::execute() {
    m_target->setVisible(false);
}

RemoveSelf* RemoveSelf::create() {
    return made(new RemoveSelf());
}

RemoveSelf* RemoveSelf::clone() const {
    return create();
}

void RemoveSelf::execute() {
    m_target->removeFromParentAndCleanup(true);
}

CallFunc* CallFunc::create(const std::function<void()>& function) {
    CallFunc* a = made(new CallFunc());
    a->m_function = function;
    return a;
}

CallFunc* CallFunc::clone() const {
    return create(m_function);
}

void CallFunc::execute() {
    // Calling an empty std::function throws std::bad_function_call, so an action created without a
    // function does nothing.
    if (m_function) m_function();
}

}  // namespace engine
