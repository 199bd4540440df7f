/*
 * Mixes short sounds made of filtered noise, clicks, a gliding sine and struck modes into a clip.
 * Each function turns its start time into a sample index, grows the clip to cover its span and
 * adds to what is already there, so sounds may overlap. The noise and random streams belong to the
 * caller and move on with each call, so the order of calls changes what later ones produce.
 */
#include "noise_shapes.h"

#include <algorithm>
#include <cmath>

#include "biquad.h"
#include "envelope.h"
#include "modal.h"
#include "oscillator.h"

namespace {
constexpr int kRetuneEvery = 16;

// Rises from 0 to 1 at peakAt and is back at 0 when x reaches 1, with sine-squared slopes that
// level off at the ends. With peakAt 0.25, x = 0.125 and x = 0.625 both give s = 0.5 and a result
// of 0.5.
float swell(double x, double peakAt) {
  const double s = x < peakAt ? x / peakAt : 1.0 - (x - peakAt) / (1.0 - peakAt);
  const double y = std::sin(1.5707963 * std::clamp(s, 0.0, 1.0));
  return static_cast<float>(y * y);
}
}  // namespace

void swish(Clip& out, double at, const SwishShape& shape, float gain, Noise& noise) {
  const size_t start = Clip::toSamples(at);
  const size_t n = Clip::toSamples(shape.seconds);
  out.ensure(start + n);
  Biquad band1 = Biquad::bandpass(shape.fromHz, shape.q);
  Biquad band2 = Biquad::bandpass(shape.fromHz, shape.q);
  const double ratio = shape.toHz / shape.fromHz;
  for (size_t i = 0; i < n; ++i) {
    const double x = static_cast<double>(i) / static_cast<double>(n);
    if (i % kRetuneEvery == 0) {
      // Equal times move the centre by equal ratios: a glide from 1000 to 4000 Hz passes 2000
      // halfway.
      const Biquad tuned = Biquad::bandpass(shape.fromHz * std::pow(ratio, x), shape.q);
      band1.retune(tuned);
      band2.retune(tuned);
    }
    out[start + i] += band2.process(band1.process(noise.white())) * swell(x, shape.peakAt) * gain;
  }
}

void thump(Clip& out, double at, double fromHz, double toHz, double seconds, float gain, Noise& noise) {
  const size_t start = Clip::toSamples(at);
  const size_t n = Clip::toSamples(seconds * 1.2);
  out.ensure(start + n);
  SweepSine body;
  Biquad felt = Biquad::lowpass(420.0, 0.7);
  const double attack = 0.003;
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / Clip::kRate;
    // The gap to toHz shrinks with a time constant of a quarter of the length: from 120 to 50 Hz,
    // about 76 Hz is reached after that quarter.
    const double hz = toHz + (fromHz - toHz) * std::exp(-t / (seconds * 0.25));
    const float rise = t < attack ? static_cast<float>(t / attack) : 1.0f;
    const float tone = body.next(hz) * ringDown(t, seconds);
    const float knock = felt.process(noise.white()) * ringDown(t, 0.05) * 0.8f;
    out[start + i] += (tone + knock) * rise * gain;
  }
}

void jingleShake(Clip& out, double at, float velocity, SeededRandom& prng) {
  constexpr int kJingles = 7;
  for (int k = 0; k < kJingles; ++k) {
    const double when = at + prng.RangeFloat(0.0f, 0.035f);
    strike(out, when, prng.RangeFloat(2600.0f, 4800.0f), velocity * prng.RangeFloat(0.35f, 0.8f) / kJingles * 2.5f,
           jingleBody());
  }
  Noise rattle(prng.Next());
  Biquad hiss = Biquad::highpass(5500.0, 0.7);
  const size_t start = Clip::toSamples(at);
  const size_t n = Clip::toSamples(0.09);
  out.ensure(start + n);
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / Clip::kRate;
    const float rise = std::min(1.0f, static_cast<float>(t / 0.004));
    out[start + i] += hiss.process(rattle.white()) * ringDown(t, 0.07) * rise * velocity * 0.22f;
  }
}

void crackle(Clip& out, double at, double seconds, int count, float gain, SeededRandom& prng) {
  const size_t ring = Clip::toSamples(0.012);
  for (int k = 0; k < count; ++k) {
    // Cracks bunch towards the start, the way a sheet of ice lets go.
    const float u = prng.UnitFloat();
    // Squaring moves times forward: u = 0.5 lands a quarter of the way in.
    const size_t start = Clip::toSamples(at + seconds * u * u);
    Biquad res = Biquad::bandpass(prng.RangeFloat(1300.0f, 4200.0f), prng.RangeFloat(5.0f, 10.0f));
    const float g = gain * prng.RangeFloat(0.4f, 1.0f) * 6.0f;
    out.ensure(start + ring);
    // Two samples of input excite the resonator; the rest of the tick is its own ringing.
    for (size_t i = 0; i < ring; ++i) out[start + i] += res.process(i < 2 ? g : 0.0f);
  }
}

void crunch(Clip& out, double at, double seconds, float gain, SeededRandom& prng) {
  Noise noise(prng.Next());
  // Truncated: half a second gives 130 grains, and under 1/260 s gives none.
  const int grains = static_cast<int>(seconds * 260.0);
  for (int k = 0; k < grains; ++k) {
    const size_t start = Clip::toSamples(at + seconds * prng.UnitFloat());
    const size_t n = Clip::toSamples(prng.RangeFloat(0.004f, 0.014f));
    Biquad band = Biquad::bandpass(prng.RangeFloat(900.0f, 3400.0f), 1.6);
    const float g = gain * prng.RangeFloat(0.3f, 1.0f);
    out.ensure(start + n);
    for (size_t i = 0; i < n; ++i) {
      // A half-sine window starts and ends each grain near zero, so overlapping grains do not
      // click.
      const float w = std::sin(3.14159265f * static_cast<float>(i) / static_cast<float>(n));
      out[start + i] += band.process(noise.white()) * w * g;
    }
  }
}
