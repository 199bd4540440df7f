/*
 * Places the pile with its cards and ticks both, the holder first, requesting no overlap check.
 */
#include "table/discard_pile.h"

std::shared_ptr<TDiscardPile> TDiscardPile::Create() {
  auto pile = std::make_shared<TDiscardPile>();
  pile->name = "TDiscardPile";
  return pile;
}

void TDiscardPile::SetPosition(float px, float py) { PlaceAllAt(px, py); }

void TDiscardPile::Manage() {
  THolder::Manage();
  ManageCards(0);
}
