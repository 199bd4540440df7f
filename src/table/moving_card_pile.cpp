/*
 * Builds the pile under its fixed name, moves it together with its cards, and runs the base
 * holder's tick before the cards' own.
 */
#include "table/moving_card_pile.h"

std::shared_ptr<TMovingCardPile> TMovingCardPile::Create() {
  auto pile = std::make_shared<TMovingCardPile>();
  pile->name = "TMovingCardPile";
  return pile;
}

void TMovingCardPile::SetPosition(float px, float py) { PlaceAllAt(px, py); }

void TMovingCardPile::Manage() {
  THolder::Manage();
  ManageCards(0);
}
