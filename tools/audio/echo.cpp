/*
 * Produces repeats of a signal by feeding a delay line back into itself, once in mono and once
 * across two sides. Each pass goes through the lowpass again, so later repeats are duller.
 */
#include "echo.h"

#include <vector>

#include "biquad.h"

namespace {
// A ring buffer whose current slot holds the oldest sample. Call output and then input once per
// sample: input overwrites the slot that output reads. The delay must be at least one sample long.
class DelayLine {
 public:
  explicit DelayLine(EchoSettings s)
      : line_(Clip::toSamples(s.delaySeconds), 0.0f), tone_(Biquad::lowpass(s.toneHz, 0.707)) {}
  float output() { return tone_.process(line_[index_]); }
  void input(float x) {
    line_[index_] = x;
    if (++index_ == line_.size()) index_ = 0;
  }

 private:
  std::vector<float> line_;
  Biquad tone_;
  size_t index_ = 0;
};

float at(const Clip& c, size_t i) { return i < c.size() ? c[i] : 0.0f; }
}  // namespace

Clip echo(const Clip& send, EchoSettings settings, double tailSeconds) {
  Clip out;
  out.resize(send.size() + Clip::toSamples(tailSeconds));
  DelayLine line(settings);
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = line.output();
    line.input(at(send, i) + out[i] * settings.feedback);
  }
  return out;
}

StereoClip pingPong(const Clip& send, EchoSettings settings, double tailSeconds) {
  StereoClip out;
  out.resize(send.size() + Clip::toSamples(tailSeconds));
  DelayLine left(settings);
  DelayLine right(settings);
  for (size_t i = 0; i < out.size(); ++i) {
    out.left[i] = left.output();
    out.right[i] = right.output();
    // Only the left line hears the send. With feedback 0.5, repeats come left at 1, right at 0.5,
    // then left at 0.25, before the lowpass.
    left.input(at(send, i) + out.right[i] * settings.feedback);
    right.input(out.left[i] * settings.feedback);
  }
  return out;
}
