/*
 * Sings a line by source and filter: a gliding saw, softened by a lowpass and mixed with noise,
 * runs through three resonances that follow the vowels. Oscillator, filters and vibrato clock are
 * shared by all syllables, so the sound carries on across the joins, while each syllable brings
 * its own pitch, vowels and level curve. Samples are added to the clip, so a hum can lie over
 * other sound.
 */
#include "hummed_voice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "biquad.h"
#include "noise.h"
#include "oscillator.h"

namespace {
constexpr int kRetuneEvery = 32;
constexpr std::array<float, 3> kFormantGains{1.0f, 0.55f, 0.25f};
constexpr std::array<float, 3> kBandwidths{90.0f, 120.0f, 170.0f};

float lerp(float a, float b, double x) { return a + (b - a) * static_cast<float>(x); }

// Rises over 35 ms and falls over the last 70 ms. A 0.05 s syllable has no room for both, so it
// peaks well below full level.
float syllableLevel(double x, double seconds) {
  const double in = std::min(1.0, x * seconds / 0.035);
  const double out = std::min(1.0, (1.0 - x) * seconds / 0.07);
  return static_cast<float>(std::sin(1.5707963 * in) * std::sin(1.5707963 * out));
}
}  // namespace

void hum(Clip& out, double at, const std::vector<Syllable>& syllables, float formantScale, SeededRandom& prng) {
  BlepSaw buzz(0.0);
  Noise air(prng.Next());
  Biquad tilt = Biquad::lowpass(1800.0, 0.7);
  std::array<Biquad, 3> formants{Biquad::bandpass(500, 5), Biquad::bandpass(1500, 10), Biquad::bandpass(2500, 12)};
  const double vibratoRate = prng.RangeFloat(5.0f, 6.0f);
  size_t index = Clip::toSamples(at);
  double clock = 0.0;
  for (const Syllable& s : syllables) {
    const size_t n = Clip::toSamples(s.seconds);
    out.ensure(index + n);
    for (size_t i = 0; i < n; ++i, ++index) {
      const double x = static_cast<double>(i) / static_cast<double>(n);
      clock += 1.0 / Clip::kRate;
      if (i % kRetuneEvery == 0) {
        const std::array<float, 3> centres{lerp(s.from.f1, s.to.f1, x), lerp(s.from.f2, s.to.f2, x),
                                           lerp(s.from.f3, s.to.f3, x)};
        for (size_t k = 0; k < 3; ++k) {
          const float hz = centres[k] * formantScale;
          // Dividing the centre by a fixed bandwidth gives the Q, so a resonance keeps its width
          // in Hz as it moves.
          formants[k].retune(Biquad::bandpass(hz, hz / kBandwidths[k]));
        }
      }
      // Glides by equal ratios, as pitch is heard: halfway from 230 to 260 Hz is 244.5. Both ends
      // must be above zero.
      const double glide = s.fromHz * std::pow(s.toHz / s.fromHz, x);
      const double pitch = glide * (1.0 + 0.006 * std::sin(6.2831853 * vibratoRate * clock));
      const float breathy = s.breath * static_cast<float>(std::max(0.0, 1.0 - x * 4.0));
      const float source = tilt.process(buzz.next(pitch)) * (1.0f - breathy) + air.white() * breathy * 0.6f;
      float voiced = 0.0f;
      for (size_t k = 0; k < 3; ++k) voiced += formants[k].process(source) * kFormantGains[k];
      out[index] += voiced * syllableLevel(x, s.seconds);
    }
  }
}
