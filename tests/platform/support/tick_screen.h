#pragma once
// A screen that hands each logic tick to the test, so objects are driven by the real loop
// (Delta and all) rather than by calling their step functions by hand.
#include <functional>

#include "platform/game.h"
#include "platform/screen.h"

class TickScreen : public TScreen {
 public:
  TickScreen() : TScreen("tick") { Game.CurrentTScreen = this; }
  ~TickScreen() override {
    if (GamePtr && Game.CurrentTScreen == this) Game.CurrentTScreen = nullptr;
  }
  void Logic() override {
    ++tick;
    if (step) step(tick);
  }
  int tick = 0;                   // ticks seen so far, the current one included
  std::function<void(int)> step;  // called with the tick number, from 1
};
