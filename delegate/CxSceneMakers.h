#pragma once
#include "app/CxSceneRouter.h"

// The screens' scenes as the router hands them out: a title scene turned to the asked page, a game
// scene started on the stage with its how-to page, an ending scene started for the game kind.
CxSceneRouter::Makers screenSceneMakers();

// Gives the program-wide router the screens' makers: what the application does at start-up.
void fillSceneRouter();
