/*
 * Makes the two table piles, alike but for their names, and drives their cards' overlap checks.
 */
#include "table/game_card_pile.h"

namespace {
std::shared_ptr<TGameCardPile> Named(const char* name) {
  auto pile = std::make_shared<TGameCardPile>();
  pile->name = name;
  return pile;
}
}  // namespace

std::shared_ptr<TGameCardPile> TGameCardPile::Create() { return Named("GameCardPile"); }
std::shared_ptr<TGameCardPile> TGameCardPile::CreateSpecial() { return Named("CopyGameCardPile"); }

void TGameCardPile::Manage() {
  THolder::Manage();
  ManageCards(checkOverlap);
  // A request lasts one tick.
  checkOverlap = 0;
}

void TGameCardPile::CheckAllOverlap() {
  for (const CardPtr& card : cards) {
    // Overlap(0) does nothing while movex is 0, so the flag is set first.
    card->movex = 1;
    card->Overlap(0);
  }
}

void TGameCardPile::SetMove(int flag) {
  for (const CardPtr& card : cards) card->movex = flag;
}
