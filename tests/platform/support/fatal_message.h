#pragma once
// The message of the fatal error an action raises once the game counts as started (so the
// error reaches the test's fatal hook rather than travelling as a start-up exception); empty
// when it raises none.
#include <functional>
#include <string>

#include "platform/errors.h"
#include "support/headless_game.h"

inline std::string FatalMessage(const std::function<void()>& action) {
  struct Started {
    Started() { StartedFlag = 1; }
    ~Started() { StartedFlag = 0; }
  } started;
  try {
    action();
  } catch (const FatalErrorSeen& e) {
    return e.what();
  }
  return "";
}

// The message of the run-time error (a data file that does not read) an action throws; empty
// when it throws none.
inline std::string RunTimeErrorMessage(const std::function<void()>& action) {
  try {
    action();
  } catch (const RunTimeError& e) {
    return e.what();
  }
  return "";
}
