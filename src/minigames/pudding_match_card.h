#pragma once
// One card of the find-the-pudding game: the pairs game's turning card with the pudding's mark
// and the slot it goes to at each step of the shuffle.
#include <array>
#include <memory>

#include "minigames/match_card.h"

class TPuddingMatchCard : public TMatchCard {
 public:
  // At (x, y) with that front, at scale 0 until the game grows it in; id and order are kept
  // on the card and play no part.
  static std::shared_ptr<TPuddingMatchCard> CreateMatchCard(const ImagePtr& front, float x, float y, int id, int order);

  int pudding = 0;
  // The card's slot x at each step of a six-move cycle; step 0 is its starting slot, and the
  // sixth move goes from step 5 back to step 0.
  std::array<float, 7> xx{};
};
using PuddingCardPtr = std::shared_ptr<TPuddingMatchCard>;
