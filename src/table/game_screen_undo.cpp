// Undo: the discard pile's top card goes back where it came from, face down onto the deck or
// home to its table place, taking back the bar's share and the points its play scored.
#include <algorithm>

#include "table/game_screen.h"
#include "table/level.h"
#include "table/slot.h"
#include "table/table_sound.h"

namespace {
constexpr float kUndoSpeed = 0.015f;
}

int TGameScreen::ManageUndo(TSlot& slot) {
  TDiscardPile& discard = *level->discardPile;
  if (miniGameMode != 0 || slot.uses <= 0 || !Player.canClick || discard.cards.Count() == 0) return 0;
  const CardPtr card = discard.cards.Last();
  if (card->isFaceDown || card->moving || card->fromWildCard || card->suit == "pick") return 0;
  const HolderPtr home = card->oldHolder.lock();
  if (!home) return 0;
  card->moveBackToOrigin = 1;
  discard.PullACard(card);
  if (home == level->deck) {
    card->flipCard = 1;
  } else {
    barMovement -= barAmount;
    // The points this card's play scored, never more than the round holds.
    if (miniGameMode == 0) Player.roundScore = std::max(0, Player.roundScore - card->scoredPoints);
    card->scoredPoints = 0;
  }
  home->PutCard(card);
  card->moving = 1;
  home->moveSpeed = kUndoSpeed;
  card->moveTimer = 0;
  card->ox = card->x;
  card->oy = card->y;
  card->ex = card->firstPosX;
  card->ey = card->firstPosY;
  if (card->chefHat) ++noOfChefHats;
  std::swap(card->oldr, card->newr);
  Player.canClick = 0;
  Play(cardSound);
  slot.uses -= 1;
  validFound = 0;
  Play(undoSnd);
  return 0;
}
