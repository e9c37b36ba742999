#pragma once
#include <vector>

#include "kit/CxReplay.h"

class b2Body;

namespace stagesolve {

class StageRun;

// A carton in play as the bot sees it, in window pixels (y down).
struct CartonSight {
    bool alien = false;
    const b2Body* body = nullptr;
    float x = 0, y = 0;  // centre of mass
    float left = 0, top = 0, right = 0, bottom = 0;
};

// The cartons in play that are not leaving the field (see isLeaving), and the box around them.
struct FieldSight {
    std::vector<CartonSight> cartons;
    float left = 0, top = 0, right = 0, bottom = 0;
};
FieldSight lookAt(const StageRun& run, float foot);

// The lowest point of the cartons in play, metres: the foot of the heap when the stage starts.
float footOf(const StageRun& run);

// A carton on its way off the field: past the side of the window and not resting there, or well
// below the heap's foot (`foot`, metres) and still falling. It will soon be taken out of play.
bool isLeaving(const b2Body* body, float foot);

// One grab: a finger down on an alien in the run's present frame, moved once a frame along a path of
// whole window pixels, then lifted.
using Move = std::vector<CxReplay::Event>;

// Every move the bot tries before a grab, on the aliens that may be grabbed, highest first (on a big
// heap the ten highest and outermost):
// - throws: a short pull in one of several directions, let go while the carton flies;
// - yanks: a very fast sideways pull, which takes the alien out from under what stands on it;
// - drags: the alien pulled at its own height to the side of the window, pushing whatever it meets;
// - sweeps: the alien lifted over the heap, brought down beside it and dragged through one of its
//   rows to the far side of the window, a bulldozer through the heap;
// - carries: the alien lifted a little (or slowly, well clear) and taken to the side of the window;
// - flings: the alien lifted well clear (or to the top of the window), then thrown sideways; also
//   after first dragging it a little sideways, as out of a drawer.
std::vector<Move> movesFor(const StageRun& run, const FieldSight& field);

}  // namespace stagesolve
