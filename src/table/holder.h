#pragma once
// A pile of cards, bottom first (the last card is the top, drawn last and taken first), with
// the moves of the cards in flight. Per-tick code tells the kinds of pile apart by `name`.
// Piles are shared objects: make them with the kinds' Create so cards can refer back to them.
#include <memory>
#include <string>
#include <string_view>

#include "platform/tlist.h"
#include "table/card.h"

class THolder : public std::enable_shared_from_this<THolder> {
 public:
  static constexpr float DEFAULT_SPEED = 0.009f;

  virtual ~THolder() = default;

  void SetAlpha(float a);
  // The n-th card counted from 1 at the bottom; null (and a log line) when there is none.
  CardPtr GetCard(int n);
  CardPtr PullCard(int n);
  // That very card out of the pile; null when the pile does not hold it.
  CardPtr PullACard(const CardPtr& card);
  // On top; the caller sets where the card came from and how it moves.
  void PutCard(const CardPtr& card);
  // Resting cards (and those of the scatter) with their resting blockers.
  void Draw();
  // Cards in flight with their blockers in flight.
  void DrawMovingCards();
  void Shuffle();
  void zSort();
  void ySort();
  void SetFaceDown(int flag);
  // One tick of every card in flight: delays, eased or falling paths, trails and landings.
  virtual void Manage();
  // 1 while any of its cards is moving.
  int AnyMoving() const;

  TList<TCard> cards;
  std::string name;
  float x = 0, y = 0;
  int checkOverlap = 0;
  float moveSpeed = DEFAULT_SPEED;
  int showAmount = 0;
  int showNextCard = 0;
  float holderParticleCounter = 0;

 protected:
  // Each card's own tick, in list order.
  void ManageCards(int check);
  // The pile and every card at (px, py), without moving the outlines.
  void PlaceAllAt(float px, float py);

 private:
  void Move(TCard& card);
  void Trail(TCard& card);
  void Land(const CardPtr& card);
  void LandOnDiscardPile(TCard& card);
  void SendOffScreen(TCard& card);
};
using HolderPtr = std::shared_ptr<THolder>;

// Whether the pile is alive and has that name; the name is not copied, as the cards' ticks ask.
bool PileNamed(const std::weak_ptr<THolder>& pile, std::string_view name);

// The sorts' comparisons: 1 for equal keys, else the sign.
int CompareZ(const TCard& a, const TCard& b);
int CompareY(const TCard& a, const TCard& b);
