#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ccx/CCxUtilScreen.h"

class b2Body;
class b2World;

namespace engine {
class HeadlessHost;
}

// What a built stage must hold and how its cartons must stand, shared by the level designer's settle
// test and `zellrun-tool stages check`: the cartons of every stage by kind, the stages that shed
// aliens because they hold more than their set's barriers carry, and the measures of overlap and
// rest. check() runs one stage as the game does: the stage's factory fills a game layer in a window of
// the design size, the layer settles it and plays 10 s without a touch.
class CxStageCheck {
public:
    // Aliens an overfull stage loses while it settles (before play starts) and during the first 10 s
    // of play with the world stepped directly (the barriers' per-frame hooks not running).
    struct AliensLost {
        int settling;
        int playing;
    };

    // A body resting on the field moves slower than these, relative to the loose barrier it rides in.
    static constexpr float kStillSpeed = 0.05f;  // m/s
    static constexpr float kStillTurn = 0.1f;    // rad/s
    static constexpr int kUntouchedFrames = 600;  // 10 s of play

    // The cartons of stage `index`'s list in the stage table as "count x class id" pairs in class
    // order ("24x1 6x3"); empty past the last stage.
    static std::string expectedKinds(uint32_t index);

    // The stage's count exceeds what its set's barriers hold (14003, 14004 and 9009).
    static bool isOverfull(uint32_t stageId);
    // The aliens stage `stageId` loses with the world stepped directly; {0, 0} for a stage that is
    // not overfull.
    static AliensLost aliensLost(uint32_t stageId);

    // The cores of the two cartons' shapes (without their skins) overlap: they sit inside each other
    // beyond what the solver's slop allows.
    static bool coresOverlap(b2Body* a, b2Body* b);
    // Faster than kStillSpeed or kStillTurn relative to the loose barrier body (a hanging cage, a
    // drawer, a capsule) whose box holds the carton's centre, or to the ground when there is none:
    // a carton riding in a swaying cage rests when it moves with the cage.
    static bool isMoving(b2World* world, const b2Body* carton);

    // The window the stages are checked in: pixels and design units alike.
    static constexpr float kWindowWidth = ccx::kDesignWidth;
    static constexpr float kWindowHeight = ccx::kDesignHeight;

    // What check() found; `faults` is empty when the stage passes.
    struct Report {
        uint32_t stageId = 0;
        int cartons = 0;
        int aliensLostSettling = 0;
        int aliensLostPlaying = 0;
        std::vector<std::string> faults;
    };
    // One stage run through its factory and the game layer, in a fresh scene on `host` (a frame of
    // kWindowWidth x kWindowHeight; one host may check every stage in turn and loads the textures
    // once); the content pack must be on the search path. The cartons must be those of the stage
    // table, apart and inside the window; after the settle and 10 s of play no normal carton may have
    // left the field or still move, and no alien may have left it, except that an overfull stage may
    // shed aliens while it settles (never in play).
    static Report check(engine::HeadlessHost& host, uint32_t index);
};
