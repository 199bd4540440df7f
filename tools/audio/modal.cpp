/*
 * Builds struck sounds from decaying sine waves, one for each partial of a body. A partial gives a
 * frequency ratio, a gain and a ring time, which `strike` combines with the note's pitch, velocity
 * and decay scale. The results are added to the clip, so strokes may overlap freely. The body
 * functions supply the tables, and `registerDecay` gives a decay scale that depends on pitch.
 */
#include "modal.h"

#include <algorithm>
#include <cmath>

#include "oscillator.h"

namespace {
constexpr double kHighestMode = 17000.0;
constexpr double kLongestRing = 9.0;
}  // namespace

void strike(Clip& out, double at, double hz, float velocity, const StruckBody& body, float decayScale) {
  const size_t start = Clip::toSamples(at);
  // At least one sample, so a very short attack cannot lead to a division by zero below.
  const double attackSamples = std::max(1.0, body.attack * Clip::kRate);
  for (const Partial& p : body.partials) {
    const double f = hz * p.ratio;
    // Leaves out partials too high to be useful: a tiny bell at 3520 Hz loses its top one, since
    // 6.63 * 3520 is about 23300 Hz.
    if (f >= kHighestMode) continue;
    const double t60 = std::min(kLongestRing, static_cast<double>(p.t60 * decayScale));
    const size_t n = Clip::toSamples(t60);
    // Softer strokes are duller as well as quieter. At velocity 0.5 a partial at ratio 2 gets an
    // extra factor of 0.66 and one at ratio 4 gets 0.44; at velocity 1 nothing changes.
    const float brightness = p.ratio > 1.0f ? std::pow(velocity, 0.6f * std::log2(p.ratio)) : 1.0f;
    const float gain = p.gain * velocity * brightness;
    // The factor for one sample, so the loop multiplies instead of calling `exp` each time. After
    // `n` samples the level is about 0.001, low enough to stop there.
    const double fall = std::exp(-6.907755 / (t60 * Clip::kRate));
    out.ensure(start + n);
    Phasor osc(f, 0.0);
    double level = 1.0;
    for (size_t i = 0; i < n; ++i) {
      const double rise = i < attackSamples ? 0.5 - 0.5 * std::cos(3.14159265 * i / attackSamples) : 1.0;
      out[start + i] += static_cast<float>(gain * level * rise) * osc.next();
      level *= fall;
    }
  }
}

// Low notes ring longer: the scale is 1 at 523.25 Hz, 0.73 an octave up and 1.37 an octave down.
// It stays between 0.35 and 1.7, and `hz` must be above zero.
float registerDecay(double hz) { return static_cast<float>(std::clamp(std::pow(523.25 / hz, 0.45), 0.35, 1.7)); }

// Ratios: bars ring at the free-bar modes (1, 2.76, 5.40, 8.93); tines as a clamped beam
// (1, 6.27, 17.55); bells near the tuned church-bell series; coins and jingles inharmonic.
const StruckBody& celestaBody() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The language makes this first construction safe when several threads arrive at once.
  static const StruckBody b{
      {{1.0f, 1.0f, 2.4f}, {2.0f, 0.10f, 1.0f}, {3.0f, 0.04f, 0.5f}, {4.0f, 0.06f, 0.35f}, {6.8f, 0.015f, 0.12f}},
      0.0015};
  return b;
}

const StruckBody& musicBoxBody() {
  static const StruckBody b{{{1.0f, 1.0f, 2.2f}, {2.0f, 0.05f, 0.9f}, {6.27f, 0.16f, 0.30f}, {17.55f, 0.03f, 0.06f}},
                            0.0008};
  return b;
}

const StruckBody& glockenspielBody() {
  static const StruckBody b{{{1.0f, 1.0f, 2.0f}, {2.76f, 0.30f, 0.55f}, {5.40f, 0.12f, 0.25f}, {8.93f, 0.05f, 0.12f}},
                            0.0008};
  return b;
}

const StruckBody& handbellBody() {
  // The second partial lies just above the first, so the two beat slowly: at 1000 Hz they differ
  // by 1.8 Hz.
  static const StruckBody b{{{1.0f, 1.0f, 3.0f},
                             {1.0018f, 0.35f, 2.6f},
                             {2.0f, 0.18f, 1.6f},
                             {3.0f, 0.32f, 1.2f},
                             {4.16f, 0.10f, 0.6f},
                             {5.43f, 0.06f, 0.35f},
                             {6.79f, 0.03f, 0.2f}},
                            0.002};
  return b;
}

const StruckBody& tinyBellBody() {
  static const StruckBody b{{{1.0f, 1.0f, 0.9f}, {2.32f, 0.35f, 0.45f}, {4.25f, 0.18f, 0.25f}, {6.63f, 0.08f, 0.12f}},
                            0.0006};
  return b;
}

const StruckBody& coinBody() {
  static const StruckBody b{{{1.0f, 1.0f, 0.35f}, {1.62f, 0.55f, 0.28f}, {2.41f, 0.40f, 0.2f}, {3.37f, 0.25f, 0.14f}},
                            0.0004};
  return b;
}

const StruckBody& jingleBody() {
  static const StruckBody b{{{1.0f, 1.0f, 0.16f}, {1.41f, 0.7f, 0.12f}, {2.23f, 0.45f, 0.09f}, {2.91f, 0.3f, 0.07f}},
                            0.0004};
  return b;
}

const StruckBody& woodBody() {
  static const StruckBody b{{{1.0f, 1.0f, 0.07f}, {2.57f, 0.35f, 0.035f}, {4.08f, 0.15f, 0.02f}}, 0.0005};
  return b;
}
