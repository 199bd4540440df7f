#pragma once
// A wordless sung voice: a pitched buzz through three moving vocal resonances. It gives the
// cast a friendly "voice" without speech.
#include <vector>

#include "clip.h"
#include "common/seeded_random.h"

struct Vowel {
  float f1, f2, f3;  // formant centres in Hz
};

namespace vowels {
inline constexpr Vowel kOo{300, 870, 2240};
inline constexpr Vowel kEh{530, 1840, 2480};
inline constexpr Vowel kOh{470, 880, 2500};
inline constexpr Vowel kUh{520, 1400, 2500};
}  // namespace vowels

struct Syllable {
  double seconds;
  double fromHz, toHz;  // pitch glide over the syllable
  Vowel from, to;       // vowel glide over the syllable
  float breath;         // 0..1 of breathy onset, an "h"
};

void hum(Clip& out, double at, const std::vector<Syllable>& syllables, float formantScale, SeededRandom& prng);
