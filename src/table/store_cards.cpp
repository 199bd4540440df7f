/*
 * Makes the ordinary cards of the store: a suit draw, a card builder and a neighbouring value.
 */
#include "table/store_cards.h"

#include "core/program_globals.h"
#include "platform/image_bank.h"
#include "platform/random.h"

namespace {
constexpr int kAce = 1, kKing = 13, kValuesPerSuit = 13;
}  // namespace

int StoreSuit() { return RandomInt(static_cast<int>(SuitNames.size()) - 1, 1); }

CardPtr OrdinaryCard(int suit, int value) {
  // Counts thirteen cards a suit from 0: the Ace of suit index 2 gives 1 + 26 - 1 = 26.
  const int pos = value + suit * kValuesPerSuit - 1;
  return TCard::CreateCard(SuitNames[static_cast<size_t>(suit)], value, pos, ImageBank.Find("cards1", 0),
                           ImageBank.Find("backcard", 0));
}

int NeighbourValue(int value) {
  if (value == kAce) return 2;
  if (value == kKing) return 12;
  return RandomInt(0, 1) == 0 ? value + 1 : value - 1;
}
