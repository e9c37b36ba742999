// Keys reach every keyboard listener; custom events by name, including the renderer-recreated one.
#include <gtest/gtest.h>

#include "CoreProbes.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/HeadlessHost.h"
#include "engine/Scene.h"

using namespace engine;
using coretest::Log;

namespace {

EventDispatcher* dispatcher() {
    return Director::getInstance()->getEventDispatcher();
}

EventListenerKeyboard* keyListener(const std::string& name, Log& log) {
    auto* listener = EventListenerKeyboard::create();
    // The name is captured by copy because callers pass literals, whose temporary string is gone
    // once this function returns. The log is captured by reference and has to outlive the
    // listener.
    listener->onKeyPressed = [&log, name](EventKeyboard::KeyCode code, Event*) {
        log.push_back(name + " pressed " + std::to_string(static_cast<int>(code)));
    };
    listener->onKeyReleased = [&log, name](EventKeyboard::KeyCode code, Event*) {
        log.push_back(name + " released " + std::to_string(static_cast<int>(code)));
    };
    return listener;
}

}  // namespace

// Four listeners can hear the key at priorities -5, 1, 1 and 2; a disabled one and one on a
// detached node must stay silent. Each listener logs under its own name, so the log shows both who
// was reached and in which order.
TEST(Keys, TheBackKeyReachesEveryEnabledListenerByPriorityThenRegistration) {
    static_assert(static_cast<int>(EventKeyboard::KeyCode::Back) == 6, "the back key and Escape share 6");
    Log log;
    HeadlessHost host;
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    host.step(1);

    EventListenerKeyboard* hud = keyListener("hud", log);
    dispatcher()->addEventListenerWithFixedPriority(hud, 1);
    EventListenerKeyboard* result = keyListener("result", log);
    dispatcher()->addEventListenerWithFixedPriority(result, 1);
    // Registered third but first in the log, because -5 sorts before 1.
    dispatcher()->addEventListenerWithFixedPriority(keyListener("early", log), -5);
    EventListenerKeyboard* disabled = keyListener("disabled", log);
    disabled->setEnabled(false);
    dispatcher()->addEventListenerWithFixedPriority(disabled, 1);
    Node* detached = Node::create();
    // The node is never added to the running scene, so a listener bound to it gets no keys.
    dispatcher()->addEventListenerWithSceneGraphPriority(keyListener("detached", log), detached);
    // The first listener removes the last one while the key is being delivered.
    EventListenerKeyboard* removed = keyListener("removed", log);
    dispatcher()->addEventListenerWithFixedPriority(removed, 2);
    // Replaces the press callback of hud and leaves its release callback as it was. The listener
    // it removes has priority 2 and would be next but one in this same delivery, so its absence
    // from the log shows that a removal counts at once.
    hud->onKeyPressed = [&](EventKeyboard::KeyCode, Event* event) {
        log.push_back("hud pressed, keyboard event " +
                      std::to_string(event->getType() == Event::Type::Keyboard &&
                                     static_cast<EventKeyboard*>(event)->isPressed()));
        dispatcher()->removeEventListener(removed);
    };

    // Press and release are both queued before the step, and one step delivers them in that order.
    host.pressBack();
    host.releaseBack();
    host.step(1);

    EXPECT_EQ(log, (Log{"early pressed 6", "hud pressed, keyboard event 1", "result pressed 6", "early released 6",
                        "hud released 6", "result released 6"}));
}

TEST(CustomEvents, ListenersGetEventsOfTheirNameWithTheUserData) {
    Log log;
    HeadlessHost host;
    // User data travels as an untyped pointer, so the callback has to cast it back to the type
    // passed here, an int.
    int payload = 7;
    auto* listener = EventListenerCustom::create("ping", [&](EventCustom* event) {
        log.push_back("ping " + event->getEventName() + " " + std::to_string(*static_cast<int*>(event->getUserData())));
    });
    dispatcher()->addEventListenerWithFixedPriority(listener, 1);
    dispatcher()->addEventListenerWithFixedPriority(
        EventListenerCustom::create("other", [&](EventCustom*) { log.push_back("other"); }), 1);

    // A custom event is delivered before the call returns: no step runs in this test, and the
    // dispatch after the removal adds nothing to the log.
    dispatcher()->dispatchCustomEvent("ping", &payload);
    dispatcher()->removeEventListener(listener);
    dispatcher()->dispatchCustomEvent("ping", &payload);

    EXPECT_EQ(log, (Log{"ping ping 7"}));
}

TEST(CustomEvents, ALostContextDispatchesRendererRecreatedOnceToNodeBoundListeners) {
    HeadlessHost host;
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    host.step(1);
    int heard = 0;
    Node* mask = Node::create();
    scene->addChild(mask);
    dispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("event_renderer_recreated", [&](EventCustom*) { ++heard; }), mask);

    host.loseContext();
    // No step has run since the loss, so the event is dispatched within loseContext itself.
    EXPECT_EQ(heard, 1);

    mask->removeFromParent();  // destroyed at the end of the frame, and its listener with it
    host.step(1);
    // The second loss finds no listener left, so the count stays at 1 and the callback of the
    // destroyed node is not called.
    host.loseContext();
    EXPECT_EQ(heard, 1);
}
