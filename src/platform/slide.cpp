/*
 * Steps one slide through its phases by counting ticks, and turns that count into zoom, scroll and
 * fade values. Begin resets the state and Advance moves it on; both finish in SkipFinishedPhases,
 * so surplus ticks carry into the next phase and, once done, remain in PhaseTicks.
 */
#include "platform/slide.h"

#include <algorithm>

#include "platform/game.h"

namespace {
constexpr float kScreenCentreX = 512, kScreenCentreY = 384;
}  // namespace

float TSlide::PhaseLength(int phase) const {
  const TransitionPtr& effect = phase == kIn ? InEffect : phase == kHold ? HoldEffect : OutEffect;
  if (effect) return Game.CalcAnimLength(static_cast<float>(effect->Length));
  return phase == kHold ? Game.CalcAnimLength(kEmptyHoldMs) : 0.0f;
}

const TTransitionEffect* TSlide::CurrentEffect() const {
  switch (CurrentPhase) {
    case kIn:
      return InEffect.get();
    case kHold:
      return HoldEffect.get();
    default:
      return OutEffect.get();
  }
}

void TSlide::SkipFinishedPhases() {
  // Loops because one step may cross several phases, and a phase of length 0 passes at once: 12
  // ticks into an in-effect of length 10 becomes 2 ticks into the hold.
  while (CurrentPhase != kDone && PhaseTicks >= PhaseLength(CurrentPhase)) {
    PhaseTicks -= PhaseLength(CurrentPhase);
    ++CurrentPhase;
  }
}

void TSlide::Begin(float ticks) {
  CurrentPhase = kIn;
  PhaseTicks = ticks;
  Scale = 1;
  OffsetX = OffsetY = 0;
  SkipFinishedPhases();
}

bool TSlide::Advance(float ticks) {
  const TTransitionEffect* effect = CurrentPhase == kDone ? nullptr : CurrentEffect();
  if (effect) {
    Scale += effect->ZoomSpeed * ticks;
    OffsetX += effect->ScrollSpeedX * ticks;
    OffsetY += effect->ScrollSpeedY * ticks;
  }
  PhaseTicks += ticks;
  SkipFinishedPhases();
  return CurrentPhase == kDone;
}

float TSlide::Visibility() const {
  const TTransitionEffect* effect = CurrentEffect();
  // This test comes before the one for kDone, so a finished slide whose out-effect is empty or
  // does not fade still counts as fully visible.
  if (!effect || !effect->Fades() || CurrentPhase == kHold) return 1;
  if (CurrentPhase == kDone) return 0;
  const float length = PhaseLength(CurrentPhase);
  const float progress = length > 0 ? std::min(PhaseTicks / length, 1.0f) : 1.0f;
  return CurrentPhase == kIn ? progress : 1 - progress;
}

float TSlide::DrawX() const { return (Centred ? kScreenCentreX : static_cast<float>(Image ? Image->w2 : 0)) + OffsetX; }
float TSlide::DrawY() const { return (Centred ? kScreenCentreY : static_cast<float>(Image ? Image->h2 : 0)) + OffsetY; }
