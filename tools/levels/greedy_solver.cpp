/*
 * Plays shuffled decks on a layout by a fixed rule and counts how often the objective is met.
 * Run() shuffles one deck per deal, hands it to Play() with and without the wrap, and turns the
 * counts into shares. Play() tracks removed slots and blockers in its own copies, so every deal
 * starts from the same layout. Each pass uses an unblocker, else plays the best card, else draws.
 */
#include "greedy_solver.h"

#include <cstdlib>
#include <vector>

#include "common/seeded_random.h"

namespace {

// Star marks on the bar: n quarters, shifted by an eighth in Normal and a fifth in Hard.
float StarMark(int stars, bool hard) { return stars * 0.25f + (hard ? 0.2f : 0.0f); }

bool Follows(int a, int b, bool wrap) {
  // Deck values run from 1 to 13, so a difference of 12 can only be 1 and 13.
  int d = std::abs(a - b);
  return d == 1 || (wrap && d == 12);
}

}  // namespace

GreedySolver::DealResult GreedySolver::Play(const int* deck, bool wrap) const {
  const int n = graph_.Size();
  std::vector<int> value(n, 0);
  int next = 0;
  for (int i = 0; i < n; ++i) {
    // The deck is dealt in slot order and unblockers take no card. The next card becomes the top
    // and the rest form the draw pile.
    if (!layout_.slots[i].IsUnblocker()) value[i] = deck[next++];
  }
  std::vector<Slot> state(layout_.slots.begin(), layout_.slots.begin() + n);
  CoverGraph::Set gone;
  auto isFree = [&](int i) { return !gone.test(i) && (graph_.Coverers(i) & ~gone).none(); };
  int top = deck[next++];
  DealResult r;
  for (;;) {
    // An unblocker whose blocked card is free is used at once.
    bool used = false;
    for (int u = 0; u < n && !used; ++u) {
      if (!isFree(u) || !state[u].IsUnblocker()) continue;
      const int k = state[u].UnblockerKind() - 1;
      for (int b = 0; b < n; ++b) {
        if (isFree(b) && state[b].blocker[k] > 0) {
          state[b].blocker[k] = 0;
          gone.set(u);
          used = true;
          break;
        }
      }
    }
    // Start the pass again, as this removal may have freed another unblocker.
    if (used) continue;
    int best = -1, bestScore = -1;
    for (int c = 0; c < n; ++c) {
      if (!isFree(c) || state[c].IsUnblocker() || state[c].IsBlocked()) continue;
      if (!Follows(value[c], top, wrap)) continue;
      // Score: face-up cards that could follow this one, then cards this play uncovers.
      int follow = 0, freed = 0;
      for (int o = 0; o < n; ++o) {
        if (o == c || gone.test(o)) continue;
        if (isFree(o) && !state[o].IsUnblocker() && Follows(value[o], value[c], wrap)) ++follow;
        if (graph_.Coverers(o).test(c)) ++freed;
      }
      // One card that could follow outweighs three uncovered ones, 4 against 3. Equal scores keep
      // the lowest slot.
      int score = follow * 4 + freed;
      if (score > bestScore) bestScore = score, best = c;
    }
    if (best >= 0) {
      gone.set(best);
      top = value[best];
      ++r.played;
      if (state[best].chef > 0) ++r.hats;
      continue;
    }
    if (next >= 52) break;
    top = deck[next++];
  }
  // An unblocker left on the table also prevents a clear, though using one does not count as a
  // card played.
  r.cleared = static_cast<int>(gone.count()) == n;
  return r;
}

GreedyOutcome GreedySolver::Run(int deals, uint64_t seed) const {
  SeededRandom rng(seed);
  std::vector<int> deck(52);
  GreedyOutcome out;
  const int cards = layout_.Cards();
  const int hats = layout_.Hats();
  // One card must remain after the deal to be the first top, hence fewer than 52 deck slots;
  // otherwise the shares stay 0.
  if (cards == 0 || layout_.DeckSlots() >= 52 || deals <= 0) return out;
  for (int d = 0; d < deals; ++d) {
    for (int i = 0; i < 52; ++i) deck[i] = i % 13 + 1;
    rng.Shuffle(deck);
    for (bool hard : {false, true}) {
      DealResult r = Play(deck.data(), !hard);
      float share = static_cast<float>(r.played) / cards;
      // For three stars the share to reach is 0.75 in Casual and 0.95 in Hard, and the hats must
      // all be played; a cleared table wins regardless.
      bool won = r.cleared || (r.hats == hats && share >= StarMark(starsNeeded_, hard));
      if (hard) {
        out.hardWins += won;
      } else {
        out.casualWins += won;
        out.clears += r.cleared;
      }
    }
  }
  out.casualWins /= deals;
  out.hardWins /= deals;
  out.clears /= deals;
  return out;
}

float GreedySolver::StarCheck(const Layout& layout, int level, int round) {
  const CoverGraph graph(layout);
  const uint64_t seed = 0x7374617273ull * 1000 + static_cast<uint64_t>(level) * 100 + round;
  return GreedySolver(layout, graph, 3).Run(kStarCheckDeals, seed).hardWins;
}
