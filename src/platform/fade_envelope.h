#pragma once
// A particle's fade-in, hold and fade-out, measured in ticks from the moment it starts.
// The rise runs from a starting alpha to the peak (the particle's maxAlpha), the hold keeps the
// peak, the fall runs from the peak to 0, and the envelope has ended once the fall is over.
// With neither rise nor hold, the fall may start from the starting alpha instead of the peak,
// so a following phase carries on from the alpha the particle has reached.
class TFadeEnvelope {
 public:
  void Start(float inMs, float holdMs, float outMs, float fromAlpha, bool fallFromStart);
  // Advances by Delta and answers the alpha for this tick.
  float Step(float peak);
  bool Running() const { return running_; }
  bool Ended() const { return running_ && t_ >= in_ + hold_ + out_; }

 private:
  bool running_ = false;
  float in_ = 0, hold_ = 0, out_ = 0;
  float from_ = 0;
  bool fallFromStart_ = false;
  float t_ = 0;
};
