#pragma once
// The power-up choice before a round. The dialog belongs to the card table, which registers
// its maker at start-up; the level map opens it through this alone.
#include <functional>

#include "platform/dialog.h"

using PowerUpChoiceMaker = std::function<DialogPtr()>;
void SetPowerUpChoiceMaker(PowerUpChoiceMaker maker);
// The started dialog; null while no maker is registered.
DialogPtr MakePowerUpChoice();
