/*
 * Holds a single maker function; setting another replaces it, and an empty one yields null.
 */
#include "core/power_up_choice.h"

namespace {
PowerUpChoiceMaker& Maker() {
  static PowerUpChoiceMaker maker;
  return maker;
}
}  // namespace

void SetPowerUpChoiceMaker(PowerUpChoiceMaker maker) { Maker() = std::move(maker); }

DialogPtr MakePowerUpChoice() { return Maker() ? Maker()() : nullptr; }
