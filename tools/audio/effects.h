#pragma once
// The short sounds of the sound bank, each with the file name the manifest gives it.
#include <functional>
#include <string>
#include <vector>

#include "clip.h"

struct Effect {
  std::string file;  // under the sound folder, without extension: "table/card"
  std::function<Clip()> render;
};

std::vector<Effect> allEffects();

void addMenuEffects(std::vector<Effect>& to);
void addCardEffects(std::vector<Effect>& to);
void addRewardEffects(std::vector<Effect>& to);
void addBlockerEffects(std::vector<Effect>& to);
void addPowerUpEffects(std::vector<Effect>& to);
void addMiniGameEffects(std::vector<Effect>& to);
