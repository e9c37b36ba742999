#pragma once
#include <string>

namespace desktop {

// False with the reason in `error` unless `stage` is a stage number (1 to the catalogue's count, in
// play order).
bool isStageNumber(int stage, std::string& error);

// Called after every frame of a run with --stage N. Once the application has finished its start-up
// (the splash has handed over to the title) and no transition runs, opens stage `pending` in the game
// scene of a tour, as the stage select does, and sets `pending` to 0. A stage that the save data has not unlocked yet is
// unlocked first. False with the reason in `error` when the scene cannot be built or started.
bool openPendingStage(int& pending, std::string& error);

}  // namespace desktop
