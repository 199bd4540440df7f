/*
 * Keeps the pudding game's cards and turns a mouse press into the player's single pick. The game
 * object owns the state and the flip sound, and this holder reads and changes them through its
 * reference. Each tick takes a pick if one is due and then advances the turn of each card.
 */
#include "minigames/pudding_match_em_holder.h"

#include "minigames/mini_find_pudding.h"
#include "platform/game.h"
#include "platform/maths.h"
#include "platform/random.h"

PuddingCardPtr TPuddingMatchEmHolder::GetCard(int n) const { return cards.ValueAtIndex(n - 1); }

// Past the end the result is null and the list stays as it was.
PuddingCardPtr TPuddingMatchEmHolder::PullCard(int n) {
  PuddingCardPtr card = GetCard(n);
  if (card) cards.Remove(card);
  return card;
}

void TPuddingMatchEmHolder::PutCard(const PuddingCardPtr& card) { cards.AddLast(card); }

void TPuddingMatchEmHolder::Draw() {
  for (const PuddingCardPtr& card : cards) {
    card->Alpha = game_.GetMiniGameAlpha(1);
    card->Draw();
  }
}

void TPuddingMatchEmHolder::FlipCards(int faceUpOnly) {
  bool started = false;
  for (const PuddingCardPtr& card : cards) {
    if (faceUpOnly && card->isFaceDown) continue;
    card->flipCard = 1;
    started = true;
  }
  if (started) PlayFlipSound();
}

void TPuddingMatchEmHolder::PlayFlipSound() {
  if (!game_.cardFlipSnd) return;
  game_.cardFlipSnd->pitch = RandomFloat(0.75, 1.25);
  TMiniGameScreen::Play(game_.cardFlipSnd);
}

void TPuddingMatchEmHolder::Manage() {
  const int hit = Game.Mouse.GetMh(0);
  const float mx = Game.Mouse.GetX(), my = Game.Mouse.GetY();
  for (const PuddingCardPtr& card : cards) {
    // The first pick moves the state on from NO_CARDS inside the loop, so where two cards overlap
    // only the earlier one in the list is taken.
    if (hit && game_.state == TMiniFindPudding::NO_CARDS && card->isFaceDown && !card->showFace &&
        RectsOverlap(mx, my, 2, 2, card->x - card->w2, card->y - card->h2, card->w, card->h)) {
      card->showFace = 1;
      game_.state = TMiniFindPudding::ONE_CARD;
      PlayFlipSound();
    }
    // This runs after the pick, so a card picked in this tick is handled in the same tick.
    card->ShowFrontOfCard();
  }
}
