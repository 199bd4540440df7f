#pragma once
// Brings the framework up for the game: folders, settings, sound channels and graphics.
#include "platform/game.h"

// Creates the application object for the title's folders and opens the graphics on `backend`.
TGame& StartGameRuntime(BackendKind backend);
// The main loop: logic, draw, a short sleep; returns when the program is asked to quit.
void RunMainLoop();
void StopGameRuntime();
