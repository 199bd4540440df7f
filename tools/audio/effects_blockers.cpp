// Blockers arriving on cards, and the items that clear them.
#include "effect_kit.h"
#include "effects.h"
#include "noise_shapes.h"
#include "oscillator.h"

namespace {
// Snow heaping up from the card's lower edge.
Clip blocker1() {
  Clip c;
  SeededRandom prng(0xb101);
  crunch(c, 0.0, 0.25, 0.5f, prng);
  strike(c, 0.2, 2093.0, 0.3f, tinyBellBody(), 0.6f);
  return c;
}

// Frost creeping over the card.
Clip blocker2() {
  Clip c;
  Noise noise(0xb102);
  SeededRandom prng(0xb103);
  swish(c, 0.0, {0.8, 2000.0, 6000.0, 1.5, 0.8}, 0.5f, noise);
  sparkle(c, 0.2, 0.6, 5, 96, 108, 0.3f, prng);
  addRoom(c, 0.3f, 0.6f);
  return c;
}

// Something wooden dropping onto the card (the thud plays with it).
Clip blocker3() {
  Clip c;
  Noise noise(0xb104);
  strike(c, 0.0, 420.0, 0.9f, woodBody(), 2.5f);
  strike(c, 0.004, 980.0, 0.4f, woodBody(), 1.5f);
  thump(c, 0.0, 160.0, 90.0, 0.1, 0.5f, noise);
  return c;
}

// A block of ice landing and cracking.
Clip blocker4() {
  Clip c;
  SeededRandom prng(0xb105);
  crackle(c, 0.0, 0.3, 14, 0.5f, prng);
  crunch(c, 0.0, 0.08, 0.35f, prng);
  strike(c, 0.0, 2637.0, 0.25f, tinyBellBody(), 0.4f);
  return c;
}

// A parcel popping up in the middle of the card.
Clip blocker5() {
  Clip c;
  Noise noise(0xb106);
  thump(c, 0.0, 320.0, 200.0, 0.06, 0.7f, noise);
  strike(c, 0.03, 1318.5, 0.4f, tinyBellBody(), 0.7f);
  return c;
}

Clip pickedUpUnblocker() {
  Clip c;
  Noise noise(0xb107);
  swish(c, 0.0, {0.12, 1500.0, 4000.0, 1.0, 0.6}, 0.4f, noise);
  run(c, 0.02, 0.07, {84, 91}, 0.6f, glockenspielBody(), 0.7f);
  return c;
}

Clip removeBlocker() {
  Clip c;
  Noise noise(0xb108);
  swish(c, 0.0, {0.35, 1500.0, 5000.0, 1.1, 0.2}, 0.6f, noise);
  run(c, 0.03, 0.045, {103, 100, 98, 96, 93, 91}, 0.4f, tinyBellBody(), 0.8f);
  addRoom(c, 0.25f, 0.6f);
  return c;
}

// Each item has its own material, then a small chime of success.
Clip unblocker(int n) {
  Clip c;
  SeededRandom prng(0xb200 + static_cast<uint64_t>(n));
  Noise noise(prng.Next());
  switch (n) {
    case 1:  // a shovel through snow
      crunch(c, 0.0, 0.3, 0.5f, prng);
      run(c, 0.2, 0.08, {84, 88}, 0.6f, celestaBody(), 0.8f);
      break;
    case 2:  // warm breath on frost
      swish(c, 0.0, {0.4, 600.0, 1400.0, 0.8, 0.4}, 0.6f, noise);
      run(c, 0.15, 0.08, {79, 84, 88}, 0.55f, celestaBody(), 0.8f);
      break;
    case 3:  // a wooden lid lifted
      strike(c, 0.0, 700.0, 0.7f, woodBody(), 1.5f);
      strike(c, 0.09, 950.0, 0.6f, woodBody(), 1.5f);
      run(c, 0.2, 0.08, {86, 91}, 0.6f, glockenspielBody(), 0.8f);
      break;
    case 4:  // ice shattering
      crackle(c, 0.0, 0.25, 18, 0.5f, prng);
      run(c, 0.1, 0.04, {100, 96, 91, 88}, 0.45f, tinyBellBody(), 0.8f);
      break;
    default:  // a ribbon pulled loose
      swish(c, 0.0, {0.18, 3000.0, 1200.0, 1.2, 0.3}, 0.7f, noise);
      strike(c, 0.15, midiToHz(84), 0.7f, handbellBody(), 0.5f);
      break;
  }
  addRoom(c, 0.2f, 0.5f);
  return c;
}
}  // namespace

void addBlockerEffects(std::vector<Effect>& to) {
  to.push_back({"blockers/blocker1", blocker1});
  to.push_back({"blockers/blocker2", blocker2});
  to.push_back({"blockers/blocker3", blocker3});
  to.push_back({"blockers/blocker4", blocker4});
  to.push_back({"blockers/blocker5", blocker5});
  to.push_back({"blockers/pickedUpUnBlockerSound", pickedUpUnblocker});
  to.push_back({"blockers/removeBlocker", removeBlocker});
  for (int n = 1; n <= 5; ++n) to.push_back({"blockers/unblocker" + std::to_string(n), [n] { return unblocker(n); }});
}
