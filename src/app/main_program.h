#pragma once
// The program's start, its main loop and its orderly stop.
#include <array>
#include <string>
#include <vector>

#include "core/program_globals.h"
#include "platform/game.h"

// 1 when a desktop of w x h is neither 4:3 nor 5:4.
int DetectWideScreen(int normalWidth, int normalHeight, int wideWidth, int wideHeight, int detect);
int IsWideDesktop(int w, int h);
int InitGameSetup(const std::string& folder, int wide);
int SetGameTitle();
int KillGame();
// Prints each argument as "AppArgs = " + argument; "LOG" in any case turns the log on.
void ApplyProgramArguments(const std::vector<std::string>& args);

// How a start ends: a refused second copy, or the game ready for its main loop.
enum class StartResult { SecondInstance, Ready };
// Every start-up step up to the main loop: arguments, single instance, set-up, fonts, the
// screens, the title, graphics, splash screens and loading. Errors propagate to the caller.
StartResult StartProgram(const std::vector<std::string>& args, BackendKind backend);
// The whole program: returns the process's exit code (0 orderly, 1 after an error).
int MainProgram(const std::vector<std::string>& args);
// The orderly stop: the good-exit marker, the pointer, the sound, 31 black frames.
void QuitGame();
// Releases everything StartProgram made (the driver and the tests end a run this way).
void ShutdownProgram();
