// Fade envelopes of particles.
#include "platform/fade_envelope.h"

#include "platform/game.h"

// Times become ticks of 5 ms, so 100 ms lasts 20 ticks; starting again sets t_ back to 0.
void TFadeEnvelope::Start(float inMs, float holdMs, float outMs, float fromAlpha, bool fallFromStart) {
  running_ = true;
  in_ = inMs / 5.0f;
  hold_ = holdMs / 5.0f;
  out_ = outMs / 5.0f;
  from_ = fromAlpha;
  fallFromStart_ = fallFromStart;
  t_ = 0;
}

float TFadeEnvelope::Step(float peak) {
  t_ += Delta;
  if (t_ < in_) return from_ + (peak - from_) * (t_ / in_);
  if (t_ < in_ + hold_) return peak;
  // With out_ at 0 this returns before the division below can be reached.
  if (t_ >= in_ + hold_ + out_) return 0.0f;
  float level = (fallFromStart_ && in_ <= 0.0f && hold_ <= 0.0f) ? from_ : peak;
  return level * (1.0f - (t_ - in_ - hold_) / out_);
}
