#pragma once
// The draw pile "Deck": the 52 playing cards, made face up in suit order.
#include <memory>

#include "table/holder.h"

class TDeck : public THolder {
 public:
  // Clubs, diamonds, hearts, spades, each Ace to King: card k shows frame k of the strip.
  static std::shared_ptr<TDeck> Create(const ImagePtr& face, const ImagePtr& back);
  // The stack at (px, py) with its seven bottom cards fanned out to the left.
  void SetPosition(float px, float py);
  void Manage() override;

  ImagePtr image;
  ImagePtr backImg;
};
