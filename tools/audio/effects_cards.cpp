// Cards moving, landing and coming back.
#include "effect_kit.h"
#include "effects.h"
#include "noise_shapes.h"

namespace {
// Levels here set the balance inside the effect, since effectJobs later brings each effect to the
// same peak. The wooden tap comes 12 ms in, just after the swish begins.
Clip card() {
  Clip c;
  Noise noise(0xca4d);
  swish(c, 0.0, {0.07, 3500.0, 2200.0, 0.8, 0.15}, 1.0f, noise);
  strike(c, 0.012, 1900.0, 0.3f, woodBody(), 0.5f);
  thump(c, 0.01, 300.0, 200.0, 0.025, 0.25f, noise);
  return c;
}

// Four flights of a card through the air, so repeats do not sound mechanical.
Clip whip(int variant) {
  // The variant is used as an index without a check, so it must be 0 to 3.
  static const SwishShape kShapes[] = {{0.16, 1200.0, 4200.0, 1.0, 0.6},
                                       {0.20, 4500.0, 1500.0, 1.2, 0.55},
                                       {0.14, 900.0, 3000.0, 0.9, 0.7},
                                       {0.24, 2000.0, 5000.0, 1.3, 0.65}};
  Clip c;
  Noise noise(0x3e1b0 + static_cast<uint64_t>(variant));
  swish(c, 0.0, kShapes[variant], 1.0f, noise);
  return c;
}

Clip cardLand() {
  Clip c;
  Noise noise(0x1a4d);
  thump(c, 0.0, 200.0, 120.0, 0.08, 0.6f, noise);
  swish(c, 0.0, {0.05, 1800.0, 900.0, 0.8, 0.2}, 0.7f, noise);
  return c;
}

// Starts from cardLand, so a change there is heard here too. The room comes last to cover the
// chime and sparkle as well.
Clip foundCard() {
  Clip c = cardLand();
  SeededRandom prng(0xf0d);
  run(c, 0.03, 0.06, {88, 95}, 0.6f, glockenspielBody(), 0.8f);
  sparkle(c, 0.05, 0.2, 3, 96, 108, 0.25f, prng);
  addRoom(c, 0.2f, 0.5f);
  return c;
}

Clip undo() {
  Clip c;
  Noise noise(0x0d0);
  swish(c, 0.0, {0.18, 3000.0, 1200.0, 1.0, 0.9}, 0.8f, noise);
  // The second note is lower, and the halved decay keeps both short.
  run(c, 0.08, 0.08, {79, 74}, 0.45f, celestaBody(), 0.5f);
  return c;
}

Clip wildCard() {
  Clip c;
  Noise noise(0x3117);
  SeededRandom prng(0x3118);
  swish(c, 0.0, {0.5, 2000.0, 6000.0, 1.4, 0.5}, 0.4f, noise);
  sparkle(c, 0.0, 0.5, 8, 84, 103, 0.5f, prng);
  // Repeats come every 0.11 seconds, the first at 0.4 of the original and the next at 0.14.
  addEcho(c, 0.11, 0.35f, 0.4f);
  return c;
}

Clip thudSound() {
  Clip c;
  Noise noise(0x7d);
  thump(c, 0.0, 110.0, 50.0, 0.22, 1.0f, noise);
  return c;
}
}  // namespace

void addCardEffects(std::vector<Effect>& to) {
  to.push_back({"table/card", card});
  // File names count from 1 and shapes from 0. The index is captured by value because the effect
  // is rendered after the loop ends.
  for (int v = 0; v < 4; ++v) to.push_back({"table/whip" + std::to_string(v + 1), [v] { return whip(v); }});
  to.push_back({"table/cardland", cardLand});
  to.push_back({"table/foundCard", foundCard});
  to.push_back({"table/undo", undo});
  to.push_back({"table/wildCardSound", wildCard});
  to.push_back({"table/thud", thudSound});
}
