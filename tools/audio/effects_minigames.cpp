// The mini-games' clock, matches and finds.
#include "effect_kit.h"
#include "effects.h"
#include "noise_shapes.h"
#include "oscillator.h"

namespace {
Clip tick() {
  Clip c;
  strike(c, 0.0, 2600.0, 0.8f, woodBody(), 0.6f);
  // Scaled by 0.05, the bell is gone after 0.045 s, about as soon as the wood at 0.042 s.
  strike(c, 0.0, 5000.0, 0.2f, tinyBellBody(), 0.05f);
  return c;
}

// The warning tick: lower, with a small bell in it.
Clip timeLowTick() {
  Clip c;
  strike(c, 0.0, 1400.0, 0.8f, woodBody(), 0.8f);
  strike(c, 0.0, 1760.0, 0.35f, tinyBellBody(), 0.25f);
  return c;
}

// A small alarm bell rung quickly, as a clock's would, but softly.
Clip outOfTime() {
  Clip c;
  for (int k = 0; k < 12; ++k) {
    // Falls from 1 to 1 - 11/16 = 0.31, so the last of the twelve strokes can still be heard.
    const float fade = 1.0f - static_cast<float>(k) / 16.0f;
    strike(c, 0.08 * k, k % 2 ? 1330.0 : 1318.5, 0.6f * fade, tinyBellBody(), 0.7f);
  }
  // Comes where a thirteenth stroke would, at 12 * 0.08 = 0.96 s, an octave below the alarm.
  strike(c, 0.96, 659.26, 0.6f, handbellBody(), 0.6f);
  addRoom(c, 0.2f, 0.5f);
  return c;
}

Clip correctMatch() {
  Clip c;
  run(c, 0.0, 0.08, {88, 93}, 0.6f, celestaBody(), 0.8f);
  // The same two notes an octave up at the same moments, quiet enough to colour the celesta
  // without standing apart.
  run(c, 0.0, 0.08, {100, 105}, 0.25f, glockenspielBody(), 0.6f);
  addRoom(c, 0.2f, 0.5f);
  return c;
}

Clip wrongMatch() {
  Clip c;
  Noise noise(0x3407);
  strike(c, 0.0, 520.0, 0.8f, woodBody(), 1.6f);
  strike(c, 0.1, 390.0, 0.8f, woodBody(), 1.8f);
  thump(c, 0.1, 180.0, 120.0, 0.05, 0.25f, noise);
  return c;
}

Clip hiddenObjectFound() {
  Clip c;
  SeededRandom prng(0x40f);
  strike(c, 0.0, midiToHz(96), 0.7f, glockenspielBody(), 0.8f);
  strike(c, 0.0, midiToHz(103), 0.3f, tinyBellBody());
  sparkle(c, 0.04, 0.25, 4, 96, 108, 0.3f, prng);
  // Echo before room, so that the repeats get the room's sound as well.
  addEcho(c, 0.1, 0.3f, 0.3f);
  addRoom(c, 0.2f, 0.5f);
  return c;
}
}  // namespace

void addMiniGameEffects(std::vector<Effect>& to) {
  to.push_back({"minigames/tick", tick});
  to.push_back({"minigames/timelowtick", timeLowTick});
  to.push_back({"minigames/outoftime", outOfTime});
  to.push_back({"minigames/correctMatch", correctMatch});
  to.push_back({"minigames/wrongmatch", wrongMatch});
  to.push_back({"minigames/HOFound", hiddenObjectFound});
}
