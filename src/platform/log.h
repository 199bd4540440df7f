#pragma once
// The framework writes its log lines through the game's DebugLog, which it reaches through
// this hook; until the game installs one, lines go to standard output.
#include <string>

using LogHook = void (*)(const std::string& text);
void SetLogHook(LogHook hook);
void PlatformLog(const std::string& text);
