#pragma once
// Falling snow: up to MAX_SNOW flakes that drift with a wind changing every 5 to 10 seconds
// and, for a list that wants them, alternate with dry spells of 30 to 60 seconds. The title,
// the intro and outro and the card table each own one, move it every tick and draw it every
// frame.
#include <array>
#include <memory>
#include <vector>

#include "core/snow.h"

class TSnowList {
 public:
  static constexpr int MAX_SNOW = 800;

  // Fills the list with min(count, MAX_SNOW) flakes spread over the whole screen, falling as
  // fast as they would have on their way there. Always snowing; a list that wants dry spells
  // clears alwaysSnow afterwards.
  void CreateSnow(int count);
  void StopSnowing();
  void StartSnowing();
  // Nothing at all while snowOn is 0.
  void Draw();
  void Move();
  void Kill();

  // The number of flakes inside the visible area (the wide-screen bands included).
  int VisibleFlakes() const;

  int snowOn = 1;
  float windSpeed = 0;
  float timer = 0;         // ticks to the next wind
  float snowingTimer = 0;  // ticks to the next change between snowing and dry
  int snowing = 0;
  int alwaysSnow = 1;
  // Each points into flakes_, which holds them side by side.
  std::array<SnowPtr, MAX_SNOW> arr{};
  int noOfSnowFlakes = 0;
  int sx = 0, sy = 0, bsx = 0;

 private:
  void NewWind();
  void NewPeriod();
  void RefreshArea();
  bool Visible(const TSnow& flake) const;

  // The flakes by value, so the move walks them in one block; the pointers in arr share it.
  std::shared_ptr<std::vector<TSnow>> flakes_;
};
