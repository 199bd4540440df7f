/*
 * Turns a bare layout into a round's table by setting marks on its slots: first blockers with
 * their unblockers, then hats, then face-up helps. Each step picks from slots that are still
 * Plain, so no slot gets two marks, and the scarce, most constrained marks get first choice. Cards
 * never move here, so the cover graph passed in stays valid throughout; it must have been built
 * from the same layout. hats_ hands the chosen hat slots on to the step for face-up helps.
 */
#include "layout_decorator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "reading_rules.h"
#include "table_solvability.h"

bool LayoutDecorator::Plain(int i) const {
  const Slot& s = layout_.slots[i];
  return !s.IsUnblocker() && !s.IsBlocked() && s.chef == 0 && s.showFace == 0;
}

float LayoutDecorator::Distance(int a, int b) const {
  const Slot& p = layout_.slots[a];
  const Slot& q = layout_.slots[b];
  return std::hypot(static_cast<float>(p.x - q.x), static_cast<float>(p.y - q.y));
}

// On false, the marks set so far stay in the layout, so the caller must not go on using it as
// finished.
bool LayoutDecorator::Apply(const RoundPlan& plan) {
  for (int kind : plan.BlockersFor(layout_.Cards())) {
    if (!PlaceBlocker(kind, plan)) return false;
  }
  if (!PlaceHats(plan)) return false;
  PlaceShowFaces(plan);
  return true;
}

int LayoutDecorator::FindUnblocker(int blocked, int kind, int minDepth) const {
  std::vector<int> sameKindBlocked, sameKindKeys;
  for (int i = 0; i < graph_.Size(); ++i) {
    if (layout_.slots[i].blocker[kind - 1] > 0) sameKindBlocked.push_back(i);
    if (layout_.slots[i].UnblockerKind() == kind) sameKindKeys.push_back(i);
  }
  // Each blocked card must be safe with each unblocker of its kind, not just with its partner.
  // With b1 and u1 placed, a new b2 and u are tested as (b1, u), (b2, u) and (b2, u1).
  sameKindBlocked.push_back(blocked);
  int best = -1;
  float bestScore = std::numeric_limits<float>::lowest();
  for (int u = 0; u < graph_.Size(); ++u) {
    if (u == blocked || !Plain(u) || graph_.Depth(u) < minDepth) continue;
    bool safe = true;
    for (int b : sameKindBlocked) safe = safe && TableSolvability::SafePair(graph_, b, u);
    for (int key : sameKindKeys) safe = safe && TableSolvability::SafePair(graph_, blocked, key);
    if (!safe) continue;
    // Prefer the shallowest place that meets the depth, away from the blocked card so that
    // the two read as separate things on the table.
    float score =
        -100.0f * (graph_.Depth(u) - minDepth) + Distance(u, blocked) / 10.0f + static_cast<float>(rng_.Unit());
    // One level of extra depth costs as much as 1000 units of distance earn: a slot one level too
    // deep and 300 away scores about -70, one at the right depth and 50 away about 5.
    if (score > bestScore) bestScore = score, best = u;
  }
  return best;
}

bool LayoutDecorator::PlaceBlocker(int kind, const RoundPlan& plan) {
  std::vector<int> candidates;
  for (int i = 0; i < graph_.Size(); ++i) {
    if (Plain(i) && graph_.Depth(i) <= plan.blockedDepthMax) candidates.push_back(i);
  }
  rng_.Shuffle(candidates);
  // A blocked card that lies on others locks them in too; try those first, deepest first.
  auto locks = [&](int i) {
    int n = 0;
    // Coverers(j) holds the cards lying on j, so this counts the cards that i helps to cover.
    for (int j = 0; j < graph_.Size(); ++j) n += graph_.Coverers(j).test(i) ? 1 : 0;
    return n > 0;
  };
  // The sort is stable so that candidates of equal rank keep the shuffled order and the choice
  // varies with the seed.
  std::stable_sort(candidates.begin(), candidates.end(), [&](int a, int b) {
    if (locks(a) != locks(b)) return locks(a);
    return graph_.Depth(a) > graph_.Depth(b);
  });
  for (int b : candidates) {
    int u = FindUnblocker(b, kind, plan.unblockerDepthMin);
    // Gives up the planned depth before giving up this blocked card.
    if (u < 0) u = FindUnblocker(b, kind, 0);
    if (u < 0) continue;
    // Both slots are written only once a pair is found, so a failed candidate leaves nothing to
    // undo. Kinds count from 1, the arrays from 0.
    layout_.slots[u].unblocker[kind - 1] = 1;
    layout_.slots[b].blocker[kind - 1] = 1;
    return true;
  }
  return false;
}

bool LayoutDecorator::PlaceHats(const RoundPlan& plan) {
  if (plan.hats == 0) return true;
  // Widens the depth range a level at both ends per try: a plan of 2..3 is tried as 2..3, 1..4,
  // 0..5 and -1..6. Too few candidates fail the try, since Spread would quietly return fewer.
  for (int widen = 0; widen <= 3; ++widen) {
    std::vector<int> candidates;
    for (int i = 0; i < graph_.Size(); ++i) {
      int d = graph_.Depth(i);
      if (Plain(i) && d >= plan.hatDepthMin - widen && d <= plan.hatDepthMax + widen) candidates.push_back(i);
    }
    if (static_cast<int>(candidates.size()) < plan.hats) continue;
    hats_ = Spread(candidates, plan.hats, {});
    for (int i : hats_) layout_.slots[i].chef = 1;
    return true;
  }
  return false;
}

void LayoutDecorator::PlaceShowFaces(const RoundPlan& plan) {
  int faceDown = 0;
  for (int i = 0; i < graph_.Size(); ++i) {
    if (graph_.Covered(i) && !layout_.slots[i].IsUnblocker()) ++faceDown;
  }
  // With 30 cards, a target of 0.6 and 22 face down, the excess is 22 - 18 = 4; a showFaceMax of 3
  // then limits it to 3. A table at or under its target gets no help.
  const int excess = faceDown - static_cast<int>(std::lround(plan.faceDownTarget * layout_.Cards()));
  const int count = std::min(plan.showFaceMax, excess);
  if (count <= 0) return;
  std::vector<int> candidates;
  for (int i = 0; i < graph_.Size(); ++i) {
    // Just under the free layer, where seeing the face helps plan the next plays, and only
    // where the cards on it leave its corner index in sight.
    if (Plain(i) && graph_.Depth(i) == 1 && ReadingRules::IndexClearOfCoverers(layout_, graph_, i))
      candidates.push_back(i);
  }
  for (int i : Spread(candidates, count, hats_)) layout_.slots[i].showFace = 1;
}

std::vector<int> LayoutDecorator::Spread(std::vector<int> candidates, int count, const std::vector<int>& avoid) {
  rng_.Shuffle(candidates);
  std::vector<int> picked;
  while (static_cast<int>(picked.size()) < count && !candidates.empty()) {
    int bestIndex = 0;
    // Below any real distance, so a candidate is picked even when it lies exactly on a picked one.
    // With nothing picked or avoided all candidates tie, and the first in shuffled order wins.
    float bestDistance = -1.0f;
    for (int c = 0; c < static_cast<int>(candidates.size()); ++c) {
      float nearest = std::numeric_limits<float>::max();
      for (int p : picked) nearest = std::min(nearest, Distance(candidates[c], p));
      for (int p : avoid) nearest = std::min(nearest, Distance(candidates[c], p));
      if (nearest > bestDistance) bestDistance = nearest, bestIndex = c;
    }
    picked.push_back(candidates[bestIndex]);
    candidates.erase(candidates.begin() + bestIndex);
  }
  return picked;
}
