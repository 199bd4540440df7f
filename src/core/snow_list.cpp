/*
 * Runs a field of snowflakes under one shared wind. CreateSnow makes the flakes; each Move counts
 * the wind timer down, moves every flake and eases its spin and drift toward the wind, and Draw
 * shows those in view. StopSnowing and StartSnowing only switch the recycling of flakes, so after
 * a stop the ones in the air still fall out.
 */
#include "core/snow_list.h"

#include <algorithm>

#include "core/debug_log.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/random.h"

namespace {
constexpr int kStartSpread = 768;
constexpr float kSpinStep = 0.2f;
}  // namespace

void TSnowList::NewWind() {
  windSpeed = SceneryRandomFloat(-1, 1);
  timer = Game.CalcAnimLength(static_cast<float>(SceneryRandomInt(5000, 10000)));
}

void TSnowList::NewPeriod() { snowingTimer = Game.CalcAnimLength(static_cast<float>(SceneryRandomInt(30000, 60000))); }

void TSnowList::RefreshArea() {
  Game.GetResolution(sx, sy);
  bsx = Game.WideScreenLeft();
}

void TSnowList::CreateSnow(int count) {
  NewWind();
  const ImagePtr image = ImageBank.Find("snowParticles");
  snowing = SceneryRandomInt(0, 1);
  NewPeriod();
  noOfSnowFlakes = std::clamp(count, 0, MAX_SNOW);
  alwaysSnow = 1;
  flakes_ = std::make_shared<std::vector<TSnow>>();
  flakes_->reserve(static_cast<size_t>(noOfSnowFlakes));
  for (int i = 0; i < noOfSnowFlakes; ++i) {
    // Reserved beforehand, so the flakes made earlier stay where arr points.
    SnowPtr flake(flakes_, &flakes_->emplace_back(TSnow::CreateSnow(image)));
    // Must come first: it overwrites y, dy and the spin, which the next lines set again from the
    // wind and the new height.
    flake->Reset();
    flake->dx = windSpeed / 4;
    flake->y = static_cast<float>(SceneryRandomInt(0, kStartSpread));
    flake->RotationSpeed = flake->dx * 5;
    // Adds the speed gained on the way down: at y 400 that is 0.0005 * 400 = 0.2.
    flake->dy += TSnow::kGravity * flake->y;
    arr[i] = flake;
  }
  RefreshArea();
}

void TSnowList::StopSnowing() {
  DebugLog("Stopping snowing...");
  RefreshArea();
  snowing = 0;
  for (int i = 0; i < noOfSnowFlakes; ++i) arr[i]->stopSnowing = 1;
}

void TSnowList::StartSnowing() {
  DebugLog("Starting snowing...");
  snowing = 1;
  RefreshArea();
  for (int i = 0; i < noOfSnowFlakes; ++i) {
    TSnow& flake = *arr[i];
    flake.stopSnowing = 0;
    // Flakes that fell out while stopped return at random heights above the screen, so they drift
    // in one by one and not as a row.
    if (flake.y > kStartSpread) {
      flake.Reset();
      flake.y = SceneryRandomFloat(-kStartSpread, 0);
    }
  }
}

void TSnowList::Move() {
  if (!snowOn) return;
  if (timer > 0) {
    timer -= Delta;
  } else {
    NewWind();
  }
  if (!alwaysSnow) {
    if (snowingTimer > 0) {
      snowingTimer -= Delta;
    } else {
      NewPeriod();
      if (snowing) {
        StopSnowing();
      } else {
        StartSnowing();
      }
    }
  }
  // Read once for every flake: a flake's move changes neither.
  const float wind = windSpeed, delta = Delta;
  // The flakes themselves rather than arr: the same flakes, without reading a pointer to each.
  TSnow* const flakes = flakes_ ? flakes_->data() : nullptr;
  // The pointer is null only before CreateSnow, when the count is 0 and the loop does not run.
  for (int i = 0; i < noOfSnowFlakes; ++i) {
    TSnow& flake = flakes[i];
    flake.Move();
    // The spin hovers around half the wind: a wind of 0.8 draws it to about 0.4.
    if (flake.RotationSpeed * 2 < wind) flake.RotationSpeed += kSpinStep * delta;
    if (flake.RotationSpeed * 2 > wind) flake.RotationSpeed -= kSpinStep * delta;
    // With ss at 0.001 and a delta of 1, going from 0.25 to 0.5 takes about 250 moves.
    if (flake.dx > wind) flake.dx -= flake.ss * delta;
    if (flake.dx < wind) flake.dx += flake.ss * delta;
  }
}

bool TSnowList::Visible(const TSnow& flake) const {
  const float halfW = static_cast<float>(flake.w) / 2, halfH = static_cast<float>(flake.h) / 2;
  // The half-size margin keeps a flake until its far edge is out: 16 high, it counts while y is
  // above -8.
  return flake.x > static_cast<float>(bsx) - halfW && flake.x < static_cast<float>(sx) + halfW && flake.y > -halfH &&
         flake.y < static_cast<float>(sy) + halfH;
}

void TSnowList::Draw() {
  if (!snowOn) return;
  RefreshArea();
  for (int i = 0; i < noOfSnowFlakes; ++i)
    if (Visible(*arr[i])) arr[i]->Draw();
}

int TSnowList::VisibleFlakes() const {
  if (!snowOn) return 0;
  int count = 0;
  for (int i = 0; i < noOfSnowFlakes; ++i) count += Visible(*arr[i]) ? 1 : 0;
  return count;
}

void TSnowList::Kill() {
  for (int i = 0; i < noOfSnowFlakes; ++i) arr[i]->Kill();
}
