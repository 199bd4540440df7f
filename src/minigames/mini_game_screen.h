#pragma once
// The base of the six mini-games: screens that never become current; the game screen drives
// the active one over the table.
#include "platform/screen.h"

class TMiniGameScreen : public TScreen {
 public:
  explicit TMiniGameScreen(std::string screenName) : TScreen(std::move(screenName)) {}
};
