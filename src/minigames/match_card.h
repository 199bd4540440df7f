#pragma once
// The pairs game's cards and the lists that hold them. A card shows its back while its x scale
// is negative, so a flip is a horizontal squash through zero.
#include <memory>
#include <string>

#include "platform/game_image.h"
#include "platform/sprite.h"
#include "platform/tlist.h"

class TMatchCard : public TSprite {
 public:
  static std::shared_ptr<TMatchCard> CreateMatchCard(const std::string& image, float x, float y, int id,
                                                     int shuffleorder);
  void Draw() override;
  // One tick of a flip started by a click or by FlipCards.
  void ShowFrontOfCard();
  // The shuffle's order: equal keys of two different cards answer 1, as the table's cards do.
  int Compare(const TMatchCard& other) const;

  int id = 0;
  int isFaceDown = 0;
  int shuffleorder = 0;
  ImagePtr backImage;
  int showFace = 0;
  int flipCard = 0;
  float timer = 0;
  float flipSpeed = 0.02f;
  int remove = 0;
};
using MatchCardPtr = std::shared_ptr<TMatchCard>;

class TMatchEmHolder {
 public:
  // The i-th card counting from 1, or null.
  MatchCardPtr GetCard(int i) const;
  MatchCardPtr PullCard(int i);
  void PutCard(const MatchCardPtr& card);
  void Draw();
  void Shuffle();
  void SetFaceDown(int v);
  // Starts a flip of every card not being removed (only the face-up ones with onlyFaceUp);
  // one flip sound when any started.
  void FlipCards(int onlyFaceUp);
  void PlayFlipSound();
  // The clicks of this tick, the matched cards' spin and every other card's flip.
  void Manage();

  TList<TMatchCard> cards;
};
