/*
 * Computes the settings of a round from its level and round number. For() uses a progress value
 * from 0 to 1 for what changes smoothly and level steps for the rest, with a per-round offset on
 * the card count, face-down share and greedy target. Blocker kinds are drawn from a generator
 * seeded by the same two numbers, so repeated calls agree. Rounds must run from 1 to kRounds, as
 * they index a table.
 */
#include "difficulty_plan.h"

#include <algorithm>
#include <cmath>

#include "common/seeded_random.h"

namespace {

// Card count offsets over the ten rounds of a level: a gentle start, a dip after each peak,
// the largest table in the last round.
constexpr int kRoundBump[DifficultyPlan::kRounds] = {-2, -1, 0, -1, 1, 0, 2, 1, 0, 3};
constexpr int kFirstLevelOfKind[6] = {0, 3, 6, 9, 12, 16};

float LevelProgress(int level) { return (level - 1) / float(DifficultyPlan::kLevels - 1); }

int HatCount(int level, int round) {
  if (level == 1) return 0;
  // Integer division adds a hat every six levels: level 2 has 1, level 8 has 2 and level 24 has 4,
  // before the reduction below.
  int base = 1 + (level - 2) / 6;
  // Rounds 1, 4 and 7 ease off by one hat.
  if (round % 3 == 1) --base;
  return std::max(base, 0);
}

int BlockerCount(int level, int round) {
  if (level < kFirstLevelOfKind[1]) return 0;
  if (level < kFirstLevelOfKind[2]) return 1;
  if (level < kFirstLevelOfKind[4]) return round % 2 == 0 ? 2 : 1;
  return 2;
}

std::vector<int> BlockerKinds(int level, int round) {
  std::vector<int> out;
  const int count = BlockerCount(level, round);
  if (count == 0) return out;
  std::vector<int> known;
  int newest = 0;
  for (int k = 1; k <= 5; ++k) {
    if (kFirstLevelOfKind[k] <= level) known.push_back(k);
    if (kFirstLevelOfKind[k] == level) newest = k;
  }
  SeededRandom rng(0x6c6576656cull * 977 + level * 31 + round);
  for (int i = 0; i < count; ++i) {
    // Drawn even when the next step replaces it, so the second kind always comes from the second
    // draw. The two kinds may be equal.
    int kind = known[rng.Int(0, static_cast<int>(known.size()) - 1)];
    // The level that brings a kind shows it in every round, first thing.
    if (i == 0 && newest != 0) kind = newest;
    out.push_back(kind);
  }
  return out;
}

}  // namespace

int DifficultyPlan::FirstLevelOfKind(int kind) { return kFirstLevelOfKind[kind]; }

int DifficultyPlan::StarsNeeded(int level) { return level < 6 ? 1 : level < 16 ? 2 : 3; }

RoundPlan DifficultyPlan::For(int level, int round) {
  RoundPlan p;
  p.level = level;
  p.round = round;
  const float t = LevelProgress(level);
  const int bump = kRoundBump[round - 1];
  // Level 1, round 1 gives 22 - 2 = 20 cards; level 24, round 10 gives 36 + 3 = 39, whose maximum
  // of 42 just meets kMaxDeckSlots.
  p.targetCards = static_cast<int>(std::lround(22 + 14 * t)) + bump;
  p.minCards = p.targetCards - 3;
  p.maxCards = p.targetCards + 3;
  p.faceDownTarget = 0.45f + 0.30f * t + 0.01f * bump;
  p.minFree = level <= 8 ? 6 : level <= 16 ? 5 : 4;
  p.showFaceMax = std::max(0, 3 - (level - 1) / 2);
  p.jitter = round % 3 == 2 ? 3 : 0;

  p.hats = HatCount(level, round);
  p.hatDepthMin = level < 5 ? 0 : level < 17 ? 1 : 2;
  p.hatDepthMax = level < 5 ? 1 : level < 10 ? 2 : level < 17 ? 3 : 4;

  p.blockerKinds = BlockerKinds(level, round);
  p.blockedDepthMax = level < 6 ? 0 : level < 12 ? 1 : 2;
  p.unblockerDepthMin = level < 6 ? 0 : level < 16 ? 1 : 2;
  p.maxUnblockerShare = level >= 16 ? 0.05f : 1.0f;

  p.starsNeeded = StarsNeeded(level);
  // Level 1, round 1 works out at 1.0 and is capped at 0.98; level 24, round 10 gives 0.375.
  p.greedyTarget = std::clamp(0.97f - 0.55f * t - 0.015f * bump, 0.3f, 0.98f);
  return p;
}
