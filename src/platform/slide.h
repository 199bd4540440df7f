#pragma once
// One picture of a slide show and where its play-back stands. Each slide runs its in-, hold-
// and out-effect in turn; an empty in or out takes no time, an empty hold 3000 ms.
#include <functional>
#include <string>

#include "platform/game_image.h"
#include "platform/transition_effect.h"

class TSlide {
 public:
  enum Phase { kIn = 0, kHold = 1, kOut = 2, kDone = 3 };
  static constexpr int kEmptyHoldMs = 3000;

  std::string name;
  ImagePtr Image;  // handle at its centre
  TransitionPtr InEffect, HoldEffect, OutEffect;
  int Centred = 0;  // else its top-left corner is at (0, 0)
  // Drawn over the picture (and under the letterbox) each frame the slide is current.
  std::function<void(TSlide&)> UserDraw;

  // Play-back state.
  int CurrentPhase = kIn;
  float PhaseTicks = 0;  // ticks into the current phase; once done, the ticks past the end
  float Scale = 1;
  float OffsetX = 0, OffsetY = 0;

  // Starts the slide `ticks` into its in-effect (the time the previous slide ran over).
  void Begin(float ticks);
  // Moves on by `ticks`; true once the out-effect has ended.
  bool Advance(float ticks);
  // The effect of the current phase (the out-effect once done); null for an empty slot.
  const TTransitionEffect* CurrentEffect() const;
  // How far the picture has faded in: 1 unless the current effect fades.
  float Visibility() const;
  // Where the picture's centre goes.
  float DrawX() const;
  float DrawY() const;

 private:
  float PhaseLength(int phase) const;
  void SkipFinishedPhases();
};
