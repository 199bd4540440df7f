// Power-ups and their magic.
#include "effect_kit.h"
#include "effects.h"
#include "noise_shapes.h"
#include "oscillator.h"

namespace {
Clip magic1() {
  Clip c;
  Noise noise(0x3a61);
  run(c, 0.0, 0.045, {84, 86, 88, 91, 93, 96}, 0.55f, glockenspielBody(), 0.7f);
  swish(c, 0.0, {0.4, 2000.0, 7000.0, 1.5, 0.6}, 0.3f, noise);
  addEcho(c, 0.12, 0.35f, 0.35f);
  addRoom(c, 0.2f, 0.6f);
  return c;
}

// The same six notes as `magic1` in reverse, with the swish falling instead of rising.
Clip magic2() {
  Clip c;
  Noise noise(0x3a62);
  run(c, 0.0, 0.05, {96, 93, 91, 88, 86, 84}, 0.55f, tinyBellBody(), 0.9f);
  swish(c, 0.0, {0.45, 6000.0, 1800.0, 1.4, 0.4}, 0.3f, noise);
  addEcho(c, 0.13, 0.35f, 0.35f);
  addRoom(c, 0.2f, 0.6f);
  return c;
}

// A trembling chord of small bells.
Clip magic3() {
  Clip c;
  const int notes[] = {88, 91, 95};
  for (int k = 0; k < 13; ++k) {
    // Dividing by 14 for 13 strokes leaves the last one 1 - 12/14 = 0.14 of the level instead of
    // nothing. Each note returns every 0.12 s while its 0.72 s ring goes on, which blurs the
    // strokes into a tremble.
    const float fade = 1.0f - static_cast<float>(k) / 14.0f;
    strike(c, 0.04 * k, midiToHz(notes[k % 3]), 0.5f * fade, tinyBellBody(), 0.8f);
  }
  addRoom(c, 0.3f, 0.6f);
  return c;
}

Clip storeItem() {
  Clip c;
  Noise noise(0x5701);
  swish(c, 0.0, {0.3, 800.0, 4000.0, 1.0, 0.75}, 0.6f, noise);
  chord(c, 0.25, {79, 83, 86}, 0.8f, handbellBody(), 0.6f);
  strike(c, 0.25, midiToHz(91), 0.45f, glockenspielBody());
  addRoom(c, 0.25f, 0.6f);
  return c;
}

// Cards whirling to the middle: swishes crossing up and down, faster and higher, then bells.
Clip spinning() {
  Clip c;
  Noise noise(0x5914);
  SeededRandom prng(0x5915);
  double t = 0.0;
  for (int k = 0; k < 7; ++k) {
    // Lengths shrink from 0.24 to 0.12 s while the low end climbs from 700 to 1600 Hz. Even turns
    // sweep up to four times the low end, odd ones come back down.
    const double length = 0.24 - 0.02 * k;
    const double low = 700.0 + 150.0 * k;
    const bool up = k % 2 == 0;
    swish(c, t, {length, up ? low : low * 4, up ? low * 4 : low, 1.2, 0.5}, 0.6f, noise);
    // Moves on by 70% of the length, so neighbours overlap. After seven turns `t` is 0.7 * 1.26 =
    // 0.88 s, and the sparkle begins before the last swish is over.
    t += length * 0.7;
  }
  sparkle(c, t, 0.3, 6, 91, 108, 0.35f, prng);
  addRoom(c, 0.2f, 0.5f);
  return c;
}
}  // namespace

void addPowerUpEffects(std::vector<Effect>& to) {
  to.push_back({"powerups/magic1", magic1});
  to.push_back({"powerups/magic2", magic2});
  to.push_back({"powerups/magic3", magic3});
  to.push_back({"powerups/storeItem1", storeItem});
  to.push_back({"powerups/spinning_sound", spinning});
}
