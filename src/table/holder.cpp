/*
 * Keeps a pile as an ordered list of cards and does the adding, taking, drawing, sorting and bulk
 * changes on it. PutCard appends a card and points it back at this pile, while PullCard finds a
 * card through GetCard and then removes it. The two draw passes split the cards by their moving
 * and scatter flags, so a card's own picture is drawn in just one of them.
 */
#include "table/holder.h"

#include "core/debug_log.h"
#include "platform/random.h"

void THolder::SetAlpha(float a) {
  for (const CardPtr& card : cards) card->Alpha = a;
}

CardPtr THolder::GetCard(int n) {
  CardPtr found = n >= 1 ? cards.ValueAtIndex(n - 1) : nullptr;
  if (!found) DebugLog("Cant Get a Card = number=" + std::to_string(n) + " n=" + std::to_string(cards.Count()));
  return found;
}

CardPtr THolder::PullCard(int n) {
  CardPtr card = GetCard(n);
  if (card) cards.Remove(card);
  return card;
}

CardPtr THolder::PullACard(const CardPtr& card) { return cards.Remove(card) ? card : nullptr; }

void THolder::PutCard(const CardPtr& card) {
  if (!card) return;
  card->currentHolder = weak_from_this();
  cards.AddLast(card);
}

void THolder::Draw() {
  for (const CardPtr& card : cards) {
    if (card->moving != 0 && card->scatter == 0) continue;
    card->Draw();
    if (card->blocker && card->blocker->moving == 0) card->blocker->Draw();
  }
}

void THolder::DrawMovingCards() {
  for (const CardPtr& card : cards) {
    if (card->moving == 0 || card->scatter != 0) continue;
    card->Draw();
    if (card->blocker && card->blocker->moving != 0) card->blocker->Draw();
  }
}

void THolder::Shuffle() {
  // Keys run from 1 to twice the count, 1 to 104 for 52 cards; two cards can still draw the same
  // key.
  const int keys = 2 * cards.Count();
  for (const CardPtr& card : cards) card->shuffleorder = RandomInt(1, keys);
  cards.Sort(true, [](const TCard& a, const TCard& b) { return a.Compare(b); });
}

void THolder::zSort() { cards.Sort(true, CompareZ); }
void THolder::ySort() { cards.Sort(true, CompareY); }

void THolder::SetFaceDown(int flag) {
  for (const CardPtr& card : cards) {
    card->isFaceDown = flag;
    card->ScaleX = -1;
  }
}

void THolder::ManageCards(int check) {
  for (const CardPtr& card : cards) card->Manage(check);
}

void THolder::PlaceAllAt(float px, float py) {
  x = px;
  y = py;
  for (const CardPtr& card : cards) {
    card->x = px;
    card->y = py;
  }
}

bool PileNamed(const std::weak_ptr<THolder>& pile, std::string_view name) {
  const HolderPtr holder = pile.lock();
  return holder && holder->name == name;
}

// Equal depths give 1 whichever card comes first, so this is no strict ordering and would not suit
// std::sort. TLevel::SetUpLevel counts on that tie rule to reverse the deck.
int CompareZ(const TCard& a, const TCard& b) {
  if (a.z == b.z) return 1;
  return a.z < b.z ? -1 : 1;
}

int CompareY(const TCard& a, const TCard& b) {
  if (a.y == b.y) return 1;
  return a.y < b.y ? -1 : 1;
}
