// Menus, the map, the store and the greeting.
#include "effect_kit.h"
#include "effects.h"
#include "hummed_voice.h"
#include "noise_shapes.h"

namespace {
Clip hover() {
  Clip c;
  strike(c, 0.0, 2300.0, 0.5f, woodBody(), 0.6f);
  strike(c, 0.0, 3520.0, 0.12f, tinyBellBody(), 0.12f);
  return c;
}

Clip click() {
  Clip c;
  Noise noise(0xc11c);
  strike(c, 0.0, 1500.0, 0.9f, woodBody());
  // Starting 2 ms after the first, this strike is heard as part of the same click, not as a second
  // one.
  strike(c, 0.002, 2900.0, 0.35f, woodBody(), 0.7f);
  thump(c, 0.0, 260.0, 170.0, 0.03, 0.3f, noise);
  return c;
}

Clip levelStart() {
  Clip c;
  SeededRandom prng(0x1e5);
  for (double t : {0.0, 0.12, 0.24}) jingleShake(c, t, 0.6f, prng);
  run(c, 0.0, 0.1, {79, 83, 86, 91}, 0.6f, celestaBody());
  // Lands with the fourth note of the run, at 3 * 0.1 s, and sits two octaves below that note.
  strike(c, 0.3, 392.0, 0.5f, handbellBody(), 0.7f);
  addRoom(c, 0.25f, 0.6f);
  return c;
}

Clip zoomIn() {
  Clip c;
  Noise noise(0x2003);
  SeededRandom prng(0x2004);
  swish(c, 0.0, {0.6, 500.0, 4000.0, 1.1, 0.8}, 0.9f, noise);
  sparkle(c, 0.35, 0.25, 4, 84, 100, 0.35f, prng);
  strike(c, 0.5, 1567.98, 0.5f, glockenspielBody(), 0.8f);
  addRoom(c, 0.25f, 0.5f);
  return c;
}

// Two wooden knocks falling from E to C. The decay scales stretch 0.07 s to about 0.15 and 0.18 s,
// so the first still sounds when the second starts at 0.11 s.
Clip invalid() {
  Clip c;
  strike(c, 0.0, 329.63, 0.8f, woodBody(), 2.2f);
  strike(c, 0.11, 261.63, 0.8f, woodBody(), 2.6f);
  return c;
}

Clip slide() {
  Clip c;
  Noise noise(0x511de);
  swish(c, 0.0, {0.22, 2500.0, 1200.0, 0.9, 0.3}, 1.0f, noise);
  return c;
}

Clip sale() {
  Clip c;
  SeededRandom prng(0x5a1e);
  for (double t : {0.0, 0.045, 0.09}) strike(c, t, prng.RangeFloat(2800.0f, 3600.0f), 0.5f, coinBody());
  run(c, 0.13, 0.11, {83, 88}, 0.7f, tinyBellBody(), 1.4f);
  addRoom(c, 0.2f, 0.5f);
  return c;
}

Clip achievement() {
  Clip c;
  SeededRandom prng(0xac4);
  run(c, 0.0, 0.07, {84, 88, 91, 96}, 0.6f, glockenspielBody());
  chord(c, 0.3, {72, 76, 79, 84}, 0.8f, handbellBody());
  jingleShake(c, 0.28, 0.5f, prng);
  sparkle(c, 0.3, 0.6, 6, 91, 103, 0.3f, prng);
  addRoom(c, 0.3f, 0.7f);
  return c;
}

Clip unlock() {
  Clip c;
  strike(c, 0.0, 1200.0, 0.7f, woodBody(), 1.2f);
  strike(c, 0.08, 2000.0, 0.5f, coinBody(), 0.4f);
  run(c, 0.18, 0.08, {91, 96}, 0.6f, tinyBellBody());
  addRoom(c, 0.2f, 0.5f);
  return c;
}

// "Well, hello there!" as a cheerful hum in a small character's voice.
Clip greeting() {
  using namespace vowels;
  Clip c;
  SeededRandom prng(0x4e110);
  // The six syllables follow one another without gaps, 1.17 s in all. Breath of 0.7 on the third
  // makes its "h". The formant scale of 1.15 raises the resonances by 15% and leaves the pitch
  // alone, which makes the voice sound small.
  hum(c, 0.0,
      {{0.22, 230, 260, kOo, kEh, 0.0f},
       {0.05, 260, 260, kEh, kEh, 0.0f},
       {0.16, 300, 320, kEh, kEh, 0.7f},
       {0.24, 330, 280, kUh, kOh, 0.0f},
       {0.08, 280, 280, kOh, kOh, 0.0f},
       {0.42, 360, 250, kEh, kUh, 0.25f}},
      1.15f, prng);
  addRoom(c, 0.2f, 0.4f);
  return c;
}
}  // namespace

// The names leave out ".ogg" and must equal the manifest's, capitals included, or `main` stops
// before rendering. Functions are stored here, so nothing is synthesised yet.
void addMenuEffects(std::vector<Effect>& to) {
  to.push_back({"buttonMO", hover});
  to.push_back({"buttonclick", click});
  to.push_back({"ui/levelstart", levelStart});
  to.push_back({"ui/zoomin", zoomIn});
  to.push_back({"ui/invalid", invalid});
  to.push_back({"ui/slide", slide});
  to.push_back({"ui/sale", sale});
  to.push_back({"ui/achievement", achievement});
  to.push_back({"ui/unlock", unlock});
  to.push_back({"voice/frostwig_well_hello_there", greeting});
}
