// The table's falling snow: a light fall with dry spells, kept off a few levels whose
// pictures are indoors.
#include <algorithm>
#include <array>

#include "core/snow_list.h"
#include "table/game_screen.h"

namespace {
constexpr int kTableFlakes = 100;
constexpr std::array<int, 5> kDryLevels = {1, 2, 7, 14, 24};
}  // namespace

int TGameScreen::CreateSnow() {
  snowList = std::make_shared<TSnowList>();
  snowList->CreateSnow(kTableFlakes);
  snowList->alwaysSnow = 0;
  const bool dry = std::find(kDryLevels.begin(), kDryLevels.end(), Player.Level) != kDryLevels.end();
  snowList->snowOn = dry ? 0 : 1;
  return 0;
}

void TGameScreen::MoveSnow() {
  if (snowList) snowList->Move();
}

void TGameScreen::DrawSnow() {
  if (snowList) snowList->Draw();
}

int TGameScreen::SnowFlakesShown() const {
  return snowList && Player.SaveData.allowSnow ? snowList->VisibleFlakes() : 0;
}
