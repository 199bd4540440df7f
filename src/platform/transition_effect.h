#pragma once
// How a slide enters, holds or leaves. Lengths are milliseconds.
//
// Types: 0 show steadily, 1 fade (in from black, out to black), 2 cross-fade with the
// neighbouring slide, 3 zoom, 4 scroll, 5 fade + zoom, 6 fade + scroll. The motion itself
// comes from the speeds: they move the picture during any effect that sets them, so 3 and 4
// play like 0 with speeds, and 5 and 6 like 1 with speeds. The picture's scale starts at 1
// and its offset at (0, 0) when the slide begins, and carry on through its three effects.
#include <memory>

class TTransitionEffect {
 public:
  static std::shared_ptr<TTransitionEffect> Create(int effectType, int length) {
    auto effect = std::make_shared<TTransitionEffect>();
    effect->EffectType = effectType;
    effect->Length = length;
    return effect;
  }

  int EffectType = 0;
  int Length = 0;
  float ZoomSpeed = 0;     // added to the scale each tick
  float ScrollSpeedX = 0;  // added to the offset each tick, in pixels
  float ScrollSpeedY = 0;

  bool Fades() const { return EffectType == 1 || EffectType == 2 || EffectType == 5 || EffectType == 6; }
  bool CrossFades() const { return EffectType == 2; }
};
using TransitionPtr = std::shared_ptr<TTransitionEffect>;
