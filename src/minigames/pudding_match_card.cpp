/*
 * Makes the pudding game's cards with their picture, place and turning speed; pudding mark and
 * slot path keep their zero defaults.
 */
#include "minigames/pudding_match_card.h"

namespace {
constexpr float kFlipSpeed = 0.015f;
}

PuddingCardPtr TPuddingMatchCard::CreateMatchCard(const ImagePtr& front, float x, float y, int id, int order) {
  auto card = std::make_shared<TPuddingMatchCard>();
  card->Init(front, x, y, 0);
  card->id = id;
  card->shuffleorder = order;
  card->flipSpeed = kFlipSpeed;
  card->SetScaleXY(0, 0);
  return card;
}
