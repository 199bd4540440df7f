/*
 * Synthesises held notes sample by sample, adding them to a clip under an
 * attack-decay-sustain-release envelope. The envelope, not the gate alone, decides how many
 * samples are rendered, which leaves room for the release. Random draws taken at the start of a
 * note make repeated notes differ slightly.
 */
#include "sustained.h"

#include <array>
#include <cmath>

#include "biquad.h"
#include "envelope.h"
#include "noise.h"
#include "oscillator.h"

void padNote(Clip& out, double at, double gate, double hz, float velocity, double toneHz, SeededRandom& prng) {
  const Adsr env(0.7, 1.0, 0.75f, 1.4);
  const size_t start = Clip::toSamples(at);
  const size_t n = Clip::toSamples(env.length(gate));
  out.ensure(start + n);
  // Braced lists evaluate from left to right, so the draws keep a fixed order. Moving them would
  // change this note and those that follow on the same stream.
  std::array<BlepSaw, 3> saws{BlepSaw(prng.UnitFloat()), BlepSaw(prng.UnitFloat()), BlepSaw(prng.UnitFloat())};
  const std::array<double, 3> cents{-9.0 + prng.Bipolar() * 2.0, prng.Bipolar() * 2.0, 8.0 + prng.Bipolar() * 2.0};
  std::array<double, 3> freq{};
  // 1200 cents make an octave: -9 cents turns 440 Hz into about 437.7.
  for (size_t k = 0; k < 3; ++k) freq[k] = hz * std::pow(2.0, cents[k] / 1200.0);
  SweepSine sub;
  Biquad low1 = Biquad::lowpass(toneHz, 0.6);
  Biquad low2 = Biquad::lowpass(toneHz * 1.3, 0.6);
  const double drift = prng.RangeFloat(0.13f, 0.21f);
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / Clip::kRate;
    // A slow shared wobble keeps the chord breathing without audible vibrato.
    const double wobble = 1.0 + 0.0012 * std::sin(6.2831853 * drift * t);
    float s = 0.0f;
    for (size_t k = 0; k < 3; ++k) s += saws[k].next(freq[k] * wobble);
    // The sub an octave below takes no wobble, so the bottom stays steady under the beating saws.
    s = s * 0.22f + sub.next(hz * 0.5) * 0.18f;
    s = low2.process(low1.process(s));
    out[start + i] += s * env.at(t, gate) * velocity;
  }
}

void whistleNote(Clip& out, double at, double gate, double hz, float velocity, SeededRandom& prng) {
  const Adsr env(0.05, 0.12, 0.8f, 0.18);
  const size_t start = Clip::toSamples(at);
  const size_t n = Clip::toSamples(env.length(gate));
  out.ensure(start + n);
  SweepSine tone;
  // A single draw seeds the breath, so the note's length does not affect how far the shared stream
  // moves.
  Noise breath(prng.Next());
  Biquad breathBand = Biquad::bandpass(hz * 2.0, 3.0);
  const double vibratoRate = prng.RangeFloat(4.8f, 5.4f);
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / Clip::kRate;
    // Vibrato waits 0.25 s and reaches its full 0.4 percent at 0.65 s, so short notes stay
    // straight.
    const double depth = 0.004 * std::min(1.0, std::max(0.0, (t - 0.25) / 0.4));
    const double f = hz * (1.0 + depth * std::sin(6.2831853 * vibratoRate * t));
    const float fundamental = tone.next(f);
    // 2 sin^2 - 1 is the second harmonic, taken from the sine itself: a hollow, soft colour.
    const float shaped = fundamental + 0.12f * (2.0f * fundamental * fundamental - 1.0f);
    const float air = breathBand.process(breath.white()) * 0.12f;
    out[start + i] += (shaped * 0.8f + air) * env.at(t, gate) * velocity;
  }
}
