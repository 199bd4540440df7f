#pragma once
// What one round of the level game should be like; made by DifficultyPlan.
#include <vector>

struct RoundPlan {
  int level = 0;
  int round = 0;

  int targetCards = 0;
  int minCards = 0;
  int maxCards = 0;
  float faceDownTarget = 0.0f;  // share of the table dealt face down
  int minFree = 0;              // cards clickable at the deal
  int showFaceMax = 0;          // covered cards that may show their face as a help
  int jitter = 0;               // largest random tilt of lattice cards, degrees

  int hats = 0;
  int hatDepthMin = 0;  // cover layers above a hat card
  int hatDepthMax = 0;

  std::vector<int> blockerKinds;  // one entry per blocked card
  int blockedDepthMax = 0;        // a blocked card lies under at most this many layers
  int unblockerDepthMin = 0;      // an unblocker card is dug out from under at least this many
  // Unblocker cards fill no part of the star bar; from the three-star levels on they stay at
  // 5 % of the table so that Hard's last star can still be reached without a clear table.
  float maxUnblockerShare = 1.0f;

  // The blocker kinds this round deals on a table of `cards` cards: the plan's, in order, as
  // many as the unblocker share allows.
  std::vector<int> BlockersFor(int cards) const;

  int starsNeeded = 1;
  // The share of deals a plain greedy player should win in Casual: the smooth measure of how
  // hard the round plays, falling through the game.
  float greedyTarget = 1.0f;
};
