// Coins, combos, stars and the ends of rounds.
#include <cmath>

#include "effect_kit.h"
#include "effects.h"
#include "noise_shapes.h"
#include "oscillator.h"
#include "sustained.h"

namespace {
Clip coinsFalling() {
  Clip c;
  SeededRandom prng(0xc0175);
  constexpr int kCoins = 18;
  for (int k = 0; k < kCoins; ++k) {
    // Coins land thick at first, then the last few bounce and settle.
    const double x = static_cast<double>(k) / kCoins;
    // The power of 1.6 spreads the later coins out: before the jitter the first gap is about 0.01
    // s and the last about 0.09 s. Jitter can swap early neighbours, which does not matter because
    // each strike is mixed in at its own time.
    const double t = 1.1 * std::pow(x, 1.6) + prng.RangeFloat(0.0f, 0.02f);
    strike(c, t, prng.RangeFloat(2600.0f, 4200.0f), prng.RangeFloat(0.4f, 0.8f) * static_cast<float>(1.0 - 0.6 * x),
           coinBody());
  }
  sparkle(c, 0.0, 0.6, 4, 96, 108, 0.2f, prng);
  addRoom(c, 0.15f, 0.5f);
  return c;
}

Clip coinCollected() {
  Clip c;
  strike(c, 0.0, 3000.0, 0.4f, coinBody());
  run(c, 0.0, 0.07, {95, 100}, 0.7f, tinyBellBody(), 1.2f);
  addRoom(c, 0.15f, 0.4f);
  return c;
}

Clip combo() {
  Clip c;
  SeededRandom prng(0xc0b0);
  run(c, 0.0, 0.055, {79, 83, 86, 91, 95}, 0.6f, glockenspielBody());
  jingleShake(c, 0.2, 0.5f, prng);
  sparkle(c, 0.25, 0.4, 4, 96, 108, 0.25f, prng);
  addRoom(c, 0.25f, 0.6f);
  return c;
}

Clip comboBonus() {
  Clip c;
  strike(c, 0.0, 1760.0, 0.7f, glockenspielBody(), 0.5f);
  strike(c, 0.0, 3520.0, 0.2f, tinyBellBody(), 0.4f);
  return c;
}

// Each star a little higher and fuller than the one before.
Clip star(int n) {
  Clip c;
  // Each star has its own seed, so the sparkles of one are not a copy of another's.
  SeededRandom prng(0x57a0 + static_cast<uint64_t>(n));
  // Stars 1, 2 and 3 start on E, G and C. The fifth above joins from the second star, the jingle
  // on the third, and the sparkle count goes 4, 6, 8.
  const int root = n == 1 ? 88 : n == 2 ? 91 : 96;
  strike(c, 0.0, midiToHz(root), 0.8f, glockenspielBody());
  strike(c, 0.0, midiToHz(root + 12), 0.3f, tinyBellBody());
  if (n >= 2) strike(c, 0.06, midiToHz(root + 7), 0.45f, glockenspielBody());
  if (n == 3) jingleShake(c, 0.05, 0.5f, prng);
  sparkle(c, 0.05, 0.35, 2 + 2 * n, 96, 108, 0.22f, prng);
  addRoom(c, 0.3f, 0.6f);
  return c;
}

Clip levelFinished() {
  Clip c;
  SeededRandom prng(0xf1a);
  run(c, 0.0, 0.12, {79, 84, 88}, 0.7f, celestaBody());
  run(c, 0.0, 0.12, {91, 96, 100}, 0.35f, glockenspielBody());
  // The fourth step of the run, at 3 * 0.12 s, struck separately so that it can ring 1.2 times as
  // long.
  strike(c, 0.36, midiToHz(91), 0.6f, celestaBody(), 1.2f);
  chord(c, 0.5, {72, 76, 79, 84}, 0.9f, handbellBody());
  strike(c, 0.5, midiToHz(100), 0.5f, glockenspielBody(), 1.2f);
  for (double t : {0.5, 0.62, 0.74}) jingleShake(c, t, 0.45f, prng);
  sparkle(c, 0.55, 0.9, 8, 96, 108, 0.2f, prng);
  addRoom(c, 0.3f, 0.7f);
  return c;
}

Clip tada() {
  Clip c;
  SeededRandom prng(0x7ada);
  // A short G major chord leading into the C major one 0.16 s later. The decay scale of 0.4 keeps
  // it from clouding the arrival.
  chord(c, 0.0, {67, 71, 74}, 0.5f, handbellBody(), 0.4f);
  chord(c, 0.16, {72, 76, 79, 84}, 1.0f, handbellBody());
  strike(c, 0.16, midiToHz(96), 0.45f, glockenspielBody());
  jingleShake(c, 0.16, 0.6f, prng);
  sparkle(c, 0.2, 0.7, 7, 96, 108, 0.22f, prng);
  addRoom(c, 0.3f, 0.7f);
  return c;
}

// A gentle sigh down by semitones, over a soft minor chord: disappointing, not harsh.
Clip levelFailed() {
  Clip c;
  SeededRandom prng(0xfa11);
  run(c, 0.0, 0.28, {79, 78, 77}, 0.6f, celestaBody(), 0.8f);
  // The last semitone of the descent, from 77 to 76, at 3 * 0.28 = 0.84 s, with a longer ring than
  // the notes before it.
  strike(c, 0.84, midiToHz(76), 0.65f, celestaBody(), 1.3f);
  for (int m : {57, 60, 64}) padNote(c, 0.0, 1.2, midiToHz(m), 0.35f, 1100.0, prng);
  addRoom(c, 0.3f, 0.7f);
  // Comes after the room so that the reverb tail fades with the notes. Faded first, the clip would
  // get a fresh tail at its end.
  c.fadeOut(0.4);
  return c;
}
}  // namespace

void addRewardEffects(std::vector<Effect>& to) {
  to.push_back({"rewards/coinsfalling", coinsFalling});
  to.push_back({"rewards/coin-collected", coinCollected});
  to.push_back({"rewards/combo", combo});
  to.push_back({"rewards/comboBonusSound", comboBonus});
  // `n` is captured by value because the function is called after the loop has ended, when a
  // reference to it would no longer be valid.
  for (int n = 1; n <= 3; ++n) to.push_back({"rewards/star" + std::to_string(n), [n] { return star(n); }});
  to.push_back({"rewards/levelFinished", levelFinished});
  to.push_back({"rewards/tada", tada});
  to.push_back({"rewards/levelFailed", levelFailed});
}
