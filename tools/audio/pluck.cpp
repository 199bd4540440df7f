/*
 * Fills a delay line one period long with smoothed noise and circulates it through an averaging,
 * lossy loop. The output is tapped from the line and filtered outside the loop, so the body tone
 * does not affect the decay.
 */
#include "pluck.h"

#include <cmath>
#include <vector>

#include "biquad.h"

void pluck(Clip& out, double at, double hz, float velocity, PluckTone tone, SeededRandom& prng) {
  // The averaging in the loop delays by half a sample; a first-order allpass takes the
  // fraction so low notes stay in tune.
  const double period = Clip::kRate / hz - 0.5;
  const size_t length = static_cast<size_t>(std::floor(period));
  const double frac = period - static_cast<double>(length);
  // A period of 100.3 gives 100 cells, frac 0.3 and c about 0.54.
  const double c = (1.0 - frac) / (1.0 + frac);
  // The loop runs hz times a second, so this factor reaches 0.001, or -60 dB, after t60: 100 Hz
  // over 2 s takes 200 rounds.
  const double loss = std::pow(0.001, 1.0 / (tone.t60 * hz));

  std::vector<float> line(length, 0.0f);
  float smooth = 0.0f;
  const float keep = static_cast<float>(tone.softness) * 0.9f;
  float mean = 0.0f;
  for (float& s : line) {
    smooth = smooth * keep + prng.Bipolar() * (1.0f - keep);
    s = smooth;
    mean += s;
  }
  mean /= static_cast<float>(length);
  // Averaging does not damp a constant offset, so it is removed first.
  for (float& s : line) s -= mean;

  Biquad body = Biquad::lowpass(tone.bodyHz, 0.6);
  Biquad rumble = Biquad::highpass(35.0, 0.7);
  const size_t start = Clip::toSamples(at);
  const size_t n = Clip::toSamples(tone.t60);
  const size_t fade = Clip::toSamples(0.05);
  out.ensure(start + n);
  size_t index = 0;
  float previous = 0.0f;
  double apIn = 0.0, apOut = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const float current = line[index];
    const double averaged = 0.5 * (current + previous) * loss;
    previous = current;
    apOut = c * averaged + apIn - c * apOut;
    apIn = averaged;
    line[index] = static_cast<float>(apOut);
    if (++index == length) index = 0;
    float y = rumble.process(body.process(current)) * velocity;
    if (i + fade > n) y *= static_cast<float>(n - i) / static_cast<float>(fade);
    out[start + i] += y;
  }
}
