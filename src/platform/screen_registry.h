#pragma once
// Screens are found by name, so a screen can lead to another without knowing its type or the
// layer it lives in. The start-up registers every screen object once; the registry only points
// at them and never owns one.
#include <string>

class TScreen;

// Registers the screen under its `name`; a second screen of the same name replaces the first.
void RegisterScreen(TScreen& screen);
// The registered screen of that name; a missing one is fatal, as a missing destination is.
TScreen& FindScreen(const std::string& name);
// The same, null when no screen of that name is registered.
TScreen* FindScreenOrNull(const std::string& name);
// Empties the registry: at shutdown, and between tests.
void ForgetScreens();
