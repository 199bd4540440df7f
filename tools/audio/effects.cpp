/*
 * Collects every group's effects into one list, in a fixed order.
 */
#include "effects.h"

std::vector<Effect> allEffects() {
  std::vector<Effect> all;
  addMenuEffects(all);
  addCardEffects(all);
  addRewardEffects(all);
  addBlockerEffects(all);
  addPowerUpEffects(all);
  addMiniGameEffects(all);
  return all;
}
