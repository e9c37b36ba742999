#pragma once
#include <functional>
#include <string>

#include "engine/Math.h"

namespace engine {
class HeadlessHost;
class Menu;
class Node;
}  // namespace engine

class CxSceneTitle;
class CxSceneVantoGame;

// How much of the game a save holds when a screen is brought up.
enum class AuditProgress {
    kNone,  // a first start: only the first stage open, the second world locked
    kSome,  // the first 30 stages cleared with mixed stars, the second world still locked
    kFull,  // every stage cleared with five stars, both worlds open, an endurance record
};

// Drives the game on a headless host as a player would: frames, taps on buttons where they are
// drawn, the back key; and sets up the save state a screen needs. Every wait is bounded; a step that
// does not come about leaves its reason in error().
class AuditDriver {
public:
    explicit AuditDriver(engine::HeadlessHost& host) : m_host(host) {}

    engine::HeadlessHost& host() { return m_host; }
    const std::string& error() const { return m_error; }
    // Records the reason and returns false.
    bool fail(const std::string& why);

    // Runs undrawn frames of a coarse step until `done` holds, at most `seconds` of game time; false
    // when it never does.
    bool waitFor(const std::function<bool()>& done, double seconds);
    void run(double seconds);
    // A finger down and up on the middle of `node` as drawn, a frame each.
    void tap(const engine::Node* node);
    // Waits until the item `tag` of `menu` is shown, enabled and has stood still, then taps it.
    bool press(engine::Menu* menu, int tag);
    void pressBack();
    // One finger held on the window at a point in design units, moved, lifted, each delivered in a
    // frame of its own; any new scene or title opened lifts a finger still down.
    void fingerDown(const engine::Vec2& design);
    void fingerMove(const engine::Vec2& design);
    void liftFinger();
    // Draws the running scene again without advancing anything.
    void redraw();

    // The progress model set to `progress`, and a new title scene shown at its menu.
    CxSceneTitle* openTitle(AuditProgress progress);
    // The running title, once it shows the page of `state` (CxSceneTitle::State) and takes taps.
    CxSceneTitle* waitForTitle(int state);
    // The running title, once it shows any page (no turn under way) and takes taps.
    CxSceneTitle* waitForShownTitle();
    // A new game scene of `kind` (tour or Dura) for `stage` shown after the title, its how-to page
    // first when `howto` and the stage has one; returned once it has come in.
    CxSceneVantoGame* openStage(AuditProgress progress, unsigned kind, unsigned stage, bool howto);
    // The running game scene once its play has begun and the HUD has come in.
    CxSceneVantoGame* waitForPlay();

private:
    // One frame of the main loop, not drawn.
    void stepUnseen();

    engine::HeadlessHost& m_host;
    std::string m_error;
    bool m_fingerDown = false;
    engine::Vec2 m_finger;
};

// Sets the progress model to `progress`; the review question is kept from popping up by itself.
void applyAuditProgress(AuditProgress progress);
