#pragma once
// The ordinary cards store items make: in the deck at the deal and on the discard pile when a
// power-up fires. They share one suit draw and one rule for a card playable on another.
#include "table/card.h"

// Diamonds, hearts or spades: the store's cards are never clubs.
int StoreSuit();
// The card of that suit index and value (1 Ace .. 13 King), face up.
CardPtr OrdinaryCard(int suit, int value);
// A value one away from the card's, by the draw, and always playable on an Ace or a King.
int NeighbourValue(int value);
