// The match-3 board's rules: generation, lines, moves, the swap test, falls and refills.
#include "minigames/match3_level.h"

#include <cstdlib>

#include "minigames/mini_match3.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/random.h"

namespace {
constexpr int kGrid = 7;  // two null columns and rows beyond the 5 x 5 board
constexpr int kSize = TMatch3Level::MAX_GRID_X;

// A null cell beyond the edge or an emptied one (-1) never makes a line, so three empty cells in a
// row are no match.
bool SameKind(const LollyPtr& a, const LollyPtr& b, const LollyPtr& c) {
  return a && b && c && a->typ != -1 && a->typ == b->typ && b->typ == c->typ;
}
}  // namespace

LollyPtr TLolly::Create(int typ, const ImagePtr& image, int amount) {
  auto lolly = std::make_shared<TLolly>();
  lolly->typ = typ;
  lolly->image = image;
  lolly->amount = amount;
  return lolly;
}

void TwoDimensionalArray::Dim(int w, int h) {
  width = w;
  height = h;
  // Every cell becomes null, whatever it held. Generate relies on this for the two outer columns
  // and rows, which it never fills.
  data.assign(static_cast<size_t>(w * h), nullptr);
}

void TwoDimensionalArray::ReDim(int w, int h) {
  data.resize(static_cast<size_t>(w * h));
  width = w;
  height = h;
}

int TMatchedList::Matched(int x, int y) const {
  for (const TMatch3Coord& c : *this)
    if (c.x == x && c.y == y) return 1;
  return 0;
}

std::shared_ptr<TMatch3Level> TMatch3Level::Create(int fill) {
  auto level = std::make_shared<TMatch3Level>();
  level->Generate(fill);
  return level;
}

LollyPtr TMatch3Level::CreateLolly(int amount) {
  const int k = RandomInt(1, maxTypesOfLollies);
  return TLolly::Create(k, ImageBank.Find("m3_" + std::to_string(k)), amount);
}

// Clears the board and the selection; with fill 0 it stops there, which gives ScratchCopy its
// empty grid. Otherwise it draws whole boards until one has no ready line and at least one
// possible move.
void TMatch3Level::Generate(int fill) {
  matchedLollies.clear();
  selectedLolly = {};
  nextLolly = {};
  lollyGrid.Dim(kGrid, kGrid);
  if (!fill) return;
  do {
    for (int x = 0; x < kSize; ++x) {
      for (int y = 0; y < kSize; ++y) {
        LollyPtr lolly = CreateLolly(0);
        lolly->mustFall = 1;
        lolly->origY = static_cast<int>(RandomDouble(-7, -2));
        // destY is a distance, not a row: a sweet for row 3 that starts at row -4 gets 7. origY +
        // destY is always the row it lands on.
        lolly->destY = y - lolly->origY;
        lollyGrid.SetItem(x, y, lolly);
      }
    }
  } while (!CheckMatch().empty() || MovesAvailable().empty());
  animationStep = 0;
}

// Tests each cell as the left or top end of a triple, reading up to index 6, which the 7 x 7 array
// covers. Four in a row make two triples and so six entries, with the middle two cells listed
// twice.
TMatchedList TMatch3Level::CheckMatch() const {
  TMatchedList found;
  for (int x = 0; x < kSize; ++x) {
    for (int y = 0; y < kSize; ++y) {
      if (SameKind(lollyGrid.GetItem(x, y), lollyGrid.GetItem(x + 1, y), lollyGrid.GetItem(x + 2, y)))
        found.insert(found.end(), {{x, y}, {x + 1, y}, {x + 2, y}});
      if (SameKind(lollyGrid.GetItem(x, y), lollyGrid.GetItem(x, y + 1), lollyGrid.GetItem(x, y + 2)))
        found.insert(found.end(), {{x, y}, {x, y + 1}, {x, y + 2}});
    }
  }
  return found;
}

// Swaps tried on the copy leave the real grid alone. Its outer cells stay null, so CheckMatch
// works on it as on the board.
std::shared_ptr<TMatch3Level> TMatch3Level::ScratchCopy() const {
  auto copy = Create(0);
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y) {
      const LollyPtr& l = lollyGrid.GetItem(x, y);
      if (l) copy->lollyGrid.SetItem(x, y, TLolly::Create(l->typ, l->image, 0));
    }
  return copy;
}

std::vector<TMatch3Coord> TMatch3Level::MovesAvailable() {
  // A board that still has lines answers with the single entry -1, -1. The result is then not
  // empty, but it names no cell.
  if (!CheckMatch().empty()) return {{-1, -1}};
  std::vector<TMatch3Coord> moves;
  auto copy = ScratchCopy();
  // Swaps, tests and swaps back, so each try starts from the same board. A good swap is found from
  // both of its cells and therefore gives two entries.
  auto tryMove = [&](int x, int y, int x2, int y2) {
    copy->Swap(x, y, x2, y2);
    if (!copy->CheckMatch().empty()) moves.push_back({x, y});
    copy->Swap(x, y, x2, y2);
  };
  for (int x = 0; x < kSize; ++x) {
    for (int y = 0; y < kSize; ++y) {
      if (y > 0) tryMove(x, y, x, y - 1);
      if (y < kSize - 1) tryMove(x, y, x, y + 1);
      if (x > 0) tryMove(x, y, x - 1, y);
      if (x < kSize - 1) tryMove(x, y, x + 1, y);
    }
  }
  return moves;
}

void TMatch3Level::Swap(int x1, int y1, int x2, int y2) {
  LollyPtr first = lollyGrid.GetItem(x1, y1);
  lollyGrid.SetItem(x1, y1, lollyGrid.GetItem(x2, y2));
  lollyGrid.SetItem(x2, y2, first);
}

// Returns 0 if the cell is not a direct neighbour of the selected one, 2 if the swap would make no
// line, and 1 if it does, in which case the swap animation has begun. Diagonals have distance 2
// and count as 0.
int TMatch3Level::CheckClickedSquare(int x, int y) {
  nextLolly = {x, y};
  if (std::abs(x - selectedLolly.x) + std::abs(y - selectedLolly.y) != 1) return 0;
  auto copy = ScratchCopy();
  copy->Swap(selectedLolly.x, selectedLolly.y, x, y);
  // These cells are positions after the swap, while the real grid is still unswapped. UpdateState
  // swaps it when the animation ends, before scoring.
  matchedLollies = copy->CheckMatch();
  if (matchedLollies.empty()) return 2;
  SetState(TMiniMatch3::GEMS_SWAPPING);
  return 1;
}

// Each empty cell adds one row to the fall of everything above it, so destY must be 0 beforehand,
// as EndAnimations leaves it. With rows 2 and 4 empty, row 3 falls by 1 and rows 0 and 1 by 2.
void TMatch3Level::CalcFallMovements() {
  for (int x = 0; x < kSize; ++x) {
    for (int y = kSize - 1; y >= 0; --y) {
      const LollyPtr& lolly = lollyGrid.GetItem(x, y);
      lolly->origY = y;
      if (lolly->typ != -1) continue;
      for (int above = y - 1; above >= 0; --above) {
        lollyGrid.GetItem(x, above)->mustFall = 1;
        lollyGrid.GetItem(x, above)->destY += 1;
      }
    }
  }
}

void TMatch3Level::ApplyFall() {
  for (int x = 0; x < kSize; ++x) {
    // Going from the bottom up, each target has already been vacated, and a moved sweet is not met
    // again. With rows 2 and 4 empty, row 3 goes to 4, 1 to 3 and 0 to 2, which leaves rows 0 and
    // 1 empty.
    for (int y = kSize - 1; y >= 0; --y) {
      const LollyPtr lolly = lollyGrid.GetItem(x, y);
      if (!lolly->mustFall || lolly->typ == -1) continue;
      LollyPtr moved = TLolly::Create(lolly->typ, lolly->image, 0);
      moved->mustFall = 1;
      moved->destY = lolly->destY;
      moved->origY = lolly->origY;
      lollyGrid.SetItem(x, y + lolly->destY, moved);
      lolly->typ = -1;
    }
  }
}

void TMatch3Level::FillGaps() {
  for (int x = 0; x < kSize; ++x) {
    // After ApplyFall the gaps lie at the top of the column, so counting down from row 0 finds
    // them all. The count is taken before the refill: two gaps give starting rows -2 and -1, each
    // with a fall of 2.
    int count = 0;
    while (count < kSize && lollyGrid.GetItem(x, count)->typ == -1) ++count;
    for (int y = 0; y < kSize; ++y) {
      if (lollyGrid.GetItem(x, y)->typ != -1) continue;
      LollyPtr lolly = CreateLolly(0);
      lolly->mustFall = 1;
      lolly->origY = y - count;
      lolly->destY = count;
      lollyGrid.SetItem(x, y, lolly);
    }
  }
}

// Besides ending the motion this returns destY to 0, on which the next CalcFallMovements builds.
void TMatch3Level::EndAnimations() {
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y) {
      const LollyPtr& lolly = lollyGrid.GetItem(x, y);
      lolly->mustFall = 0;
      lolly->destY = 0;
      lolly->origY = y;
    }
}

// Only the animation fields change: origY + destY is at least 8, past the last row 4. The sweets
// stay in the grid until Generate replaces them.
void TMatch3Level::SetGemsFall() {
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y) {
      const LollyPtr& lolly = lollyGrid.GetItem(x, y);
      lolly->mustFall = 1;
      lolly->origY = y;
      lolly->destY = y + 8;
    }
}

// The limit is stored with each step, so a state has to call this before it asks AnimationDone;
// otherwise the previous state's limit would apply. With Delta 1 a limit of 300 is reached after
// 75 calls.
void TMatch3Level::UpdateAnimationStep(int max) {
  animationStep += 4 * Delta;
  animationMax = max;
}
