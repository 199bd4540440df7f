/*
 * Keeps one map from screen name to screen pointer, which registration fills and both lookups
 * read; FindScreen adds a throw to FindScreenOrNull.
 */
#include "platform/screen_registry.h"

#include <map>

#include "platform/errors.h"
#include "platform/screen.h"

namespace {
std::map<std::string, TScreen*>& Screens() {
  // Built on first use, so registration works even during static initialisation.
  static std::map<std::string, TScreen*> screens;
  return screens;
}
}  // namespace

void RegisterScreen(TScreen& screen) { Screens()[screen.name] = &screen; }

TScreen* FindScreenOrNull(const std::string& name) {
  auto found = Screens().find(name);
  return found == Screens().end() ? nullptr : found->second;
}

TScreen& FindScreen(const std::string& name) {
  if (TScreen* screen = FindScreenOrNull(name)) return *screen;
  throw RunTimeError("Screen '" + name + "' was not found");
}

void ForgetScreens() { Screens().clear(); }
