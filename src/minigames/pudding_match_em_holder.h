#pragma once
// The find-the-pudding game's row of cards: drawing, turning and the one pick.
#include "minigames/pudding_match_card.h"
#include "platform/tlist.h"

class TMiniFindPudding;

class TPuddingMatchEmHolder {
 public:
  explicit TPuddingMatchEmHolder(TMiniFindPudding& game) : game_(game) {}
  // The n-th card counting from 1 in list order, or null past the end.
  PuddingCardPtr GetCard(int n) const;
  PuddingCardPtr PullCard(int n);
  void PutCard(const PuddingCardPtr& card);
  // Every card at the panel's alpha, in list order (a later card lies over an earlier one).
  void Draw();
  // Starts a turn of every card (only the face-up ones with faceUpOnly); one flip sound when
  // any started.
  void FlipCards(int faceUpOnly);
  void PlayFlipSound();
  // The pick of this tick (taken only while the game waits for it), then every card's turn.
  void Manage();

  TList<TPuddingMatchCard> cards;

 private:
  TMiniFindPudding& game_;
};
