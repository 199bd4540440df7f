// A wild, money or mini-game card that landed on the discard pile waits there a moment and is
// then taken off again: it flies to the screen's centre and on off the screen, where a wild
// card becomes a token and money pays (the moving pile does both), and a mini-game card opens
// its mini-game. A pick card never leaves: it takes any card played onto it.
#include "core/debug_log.h"
#include "core/program_globals.h"
#include "platform/game.h"
#include "table/game_screen.h"
#include "table/level.h"

namespace {
constexpr float kEndRotation = 358;
constexpr int kBecomesToken = 1, kPaysOut = 2;
}  // namespace

bool TGameScreen::LeavesDiscardPile(const TCard& card) {
  return card.suit == "wild" || card.suit == "money" || IsMiniGameCard(card.suit);
}

int TGameScreen::RemoveTheDiscardCard() {
  if (!removeDiscardCard) return 0;
  TDiscardPile& discard = *level->discardPile;
  if (discard.cards.Count() <= 1) {
    removeDiscardCard = 0;
    return 0;
  }
  Player.canClick = 0;
  removeDiscardCounter -= Delta;
  if (removeDiscardCounter > 0) return 0;
  removeDiscardCard = 0;
  Player.canClick = 1;
  removeDiscardCounter = defaultRemoveDiscardCounter;
  // The card that asked to leave, taken by what it is: a card put on the pile meanwhile (a
  // power-up's, a token's) stays where it lies.
  CardPtr card;
  for (int i = discard.cards.Count(); i >= 1 && !card; --i) {
    const CardPtr candidate = discard.GetCard(i);
    if (!candidate->moving && LeavesDiscardPile(*candidate)) card = candidate;
  }
  if (!card) {
    DebugLog("RemoveTheDiscardCard - no special card on the pile");
    return 0;
  }
  discard.PullACard(card);
  level->movingPile->PutCard(card);
  card->moving = 1;
  card->deleteWhenOffScreen = 1;
  card->moveTimer = 0;
  card->ox = card->x;
  card->oy = card->y;
  card->ex = ScreenWidth / 2;
  card->ey = ScreenHeight / 2;
  card->oldr = card->Rotation;
  card->newr = kEndRotation;
  card->itemCard = card->suit == "wild" ? kBecomesToken : kPaysOut;
  if (IsMiniGameCard(card->suit)) ShowMiniGameOf(card->suit);
  return 0;
}
