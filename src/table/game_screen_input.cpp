// The click road of a tick: the tableau cards under the pointer judged against the discard
// top and played, the deck's top card drawn, and the hint arrow's next target.
#include <algorithm>

#include "core/debug_log.h"
#include "core/program_globals.h"
#include "platform/game.h"
#include "platform/maths.h"
#include "platform/random.h"
#include "table/game_screen.h"
#include "table/level.h"

namespace {
constexpr float kShake = 0.2f;
// The ceiling for cardPoints: PlayCard adds bonusIncrease after a play and clamps here, so 28 with
// an increase of 5 becomes 30, not 33.
constexpr int kMaxCardPoints = 30;
constexpr int kMissedPlaysItem = 10;  // the store item that points out missed plays

// The sound's pitch stays as set for its later plays.
void PlayAtPitch(const SoundPtr& sound, float pitch) {
  if (!sound) return;
  sound->pitch = pitch;
  Game.Channels.PlayGameSound(sound, nullptr, 1.0f);
}

// A 2 by 2 box at the pointer is tested against the card's upright box, so a tilted card is still
// hit by its untilted outline. Taking w2 and h2 off the card's position gives the corner of that
// box.
bool OverDeckCard(const TCard& card) {
  return RectsOverlap(Game.Mouse.GetX(), Game.Mouse.GetY(), 2, 2, card.x - static_cast<float>(card.w2),
                      card.y - static_cast<float>(card.h2), static_cast<float>(card.w), static_cast<float>(card.h));
}
}  // namespace

// Runs the steps in a fixed order. RemoveTheDiscardCard goes first because it holds canClick at 0
// while a special card waits, and the deck must see that in the same tick.
int TGameScreen::Controls() {
  if (Game.Fading() || OutroAnimRunning()) return 0;
  RemoveTheDiscardCard();
  InventoryControl();
  mousePoly->SetPos(static_cast<int>(Game.Mouse.GetX()), static_cast<int>(Game.Mouse.GetY()));
  // The table can change under a held item (a power-up, an undo).
  DropUnusableItem();
  // Read once, so the table and the deck judge the same click.
  const int hit = Game.Mouse.GetMh(0);
  // FindHintTarget sets validFound, so the search rests until PlayCard or DrawFromDeck clears it
  // again.
  if (Player.SaveData.tutorial != 0 && validFound == 0 && ShowHintArrow()) FindHintTarget();
  // Before the deck, because it refreshes gameCardPileCount, which VisitDeck tests.
  VisitTable(hit);
  VisitDeck(hit);
  return 0;
}

void TGameScreen::VisitTable(int hit) {
  TGameCardPile& table = *level->gameCardPile;
  gameCardPileCount = table.cards.Count();
  if (gameCardPileCount <= 0 || MovingBackToOrigin()) return;
  // A card played earlier in this visit is already the top the next card is judged against.
  for (const CardPtr& card : table.cards) {
    if (!card->canClickOn || card->moving) continue;
    if (!mousePoly->Collide(*card->poly)) {
      ResetGlow(*card);
      continue;
    }
    const CardPtr top = DiscardTop();
    // A face-down card is passed over here: it neither glows, shakes nor takes a held item.
    if (card->isFaceDown) continue;
    if (ValidCard(card, top)) {
      SetGlow(*card);
      // Hovering is enough for the glow; the play itself needs the click.
      if (!hit) continue;
      if (card->specialCard != 0)
        PlayUnblockerCard(card);
      else
        PlayCard(card, top);
      continue;
    }
    // A held item is offered only to a covered card that is not a valid play, since a valid one
    // has already been handled above.
    if (card->Covered() && Player.canClick && mouseItem > 0) {
      if (hit) UseHeldItemOn(card);
      continue;
    }
    if (hit) card->ShakeCard(kShake);
    ResetGlow(*card);
  }
}

// Moves the card from the table pile to the discard pile, sets up its flight from (ox, oy) to (ex,
// ey), and then settles what the play earns. The score, the run count and the coin belong to mode
// 0 only; the bar, the run total and the card's worth advance in every mode.
void TGameScreen::PlayCard(const CardPtr& card, const CardPtr& top) {
  TGameCardPile& table = *level->gameCardPile;
  TDiscardPile& discard = *level->discardPile;
  const int scoreBefore = Player.roundScore;
  table.SetMove(1);
  if (miniGameMode == 0 && !isTutOrObjShowing()) ShowTutorial(12, "", "");
  table.PullACard(card);
  discard.PutCard(card);
  card->moveBackToOrigin = 0;
  card->moving = 1;
  card->GlowMode = 0;
  card->ox = card->x;
  card->oy = card->y;
  card->ex = discard.x;
  card->ey = discard.y;
  card->oldr = card->Rotation;
  // A full turn on the way, away from the pile's side.
  card->newr = card->x <= discard.x ? 360.0f : -360.0f;
  // Only asks for the overlap check by a flag, whereas PlayUnblockerCard runs it at once.
  table.checkOverlap = 1;
  CheckChefhat(card);
  IncreaseSlotPower(card->x, card->y);
  if (card->lastCard && miniGameMode == 0) FlyPeakCoin(card);
  if (miniGameMode == 0) ScorePlay(card, top);
  validFound = 0;
  PlayCardMovementSound();
  Player.runTotal += 1;
  // Raised after ScorePlay has run, so the higher worth counts from the next card on.
  cardPoints = std::min(cardPoints + bonusIncrease, kMaxCardPoints);
  barMovement += barAmount;
  PlayAtPitch(cardSound, RandomFloat(0.75, 1.25));
  if (miniGameMode == 0) CountRun();
  // Everything added to the round score since the top of this method. A peak coin pays on arrival,
  // so its points are not in here.
  card->scoredPoints = Player.roundScore - scoreBefore;
}

// The card goes to the pointer as an item instead of to the discard pile. It adds nothing to the
// score, the run or the bar, which is why LoadImages leaves such cards out of the bar's shares.
void TGameScreen::PlayUnblockerCard(const CardPtr& card) {
  TGameCardPile& table = *level->gameCardPile;
  table.SetMove(1);
  AddItemToMouse(card);
  // It fades where it lies and leaves the table when the fade ends.
  card->fadeOut = 1;
  if (const HolderPtr holder = card->Holder()) holder->moveSpeed = 0.01f;
  // Start and end are the same point, and below the same angle, so the card counts as moving but
  // stays put while it fades.
  card->ox = card->ex = card->x;
  card->oy = card->ey = card->y;
  card->moving = 1;
  card->remove = 1;
  card->oldr = card->newr = card->Rotation;
  table.CheckAllOverlap();
}

// The deck answers only while clicks are allowed, the table still had cards at VisitTable's count,
// no item is held and a card is left to draw.
void TGameScreen::VisitDeck(int hit) {
  TDeck& deck = *level->deck;
  if (!Player.canClick || gameCardPileCount <= 0 || mouseItem > 0 || deck.cards.Count() == 0) return;
  const CardPtr top = deck.cards.Last();
  if (!OverDeckCard(*top)) {
    ResetGlow(*top);
    // The peek at the next card ends as soon as the pointer leaves the deck.
    top->magicShowFaceUp = 0;
    return;
  }
  if (!top->isFaceDown || top->moving) return;
  SetGlow(*top);
  if (deck.showNextCard) {
    top->magicShowFaceUp = 1;
    if (top->magicFade == 1) top->magicFade = 0;
  }
  if (hit) DrawFromDeck(top);
}

void TGameScreen::DrawFromDeck(const CardPtr& card) {
  // Every third draw charges the power-up slots, also a draw refused below.
  if (amountOfDeckClicks > 1) {
    // Three draws in a row find the counter at 0, 1 and 2; the third one charges the slots and
    // starts again from 0.
    IncreaseSlotPower(card->x, card->y);
    amountOfDeckClicks = 0;
  } else {
    amountOfDeckClicks += 1;
  }
  bool anyMoving = false, playable = false;
  const CardPtr top = DiscardTop();
  for (const CardPtr& c : level->gameCardPile->cards) {
    if (c->moving) anyMoving = true;
    if (!c->canClickOn || c->moving || c->isFaceDown || !ValidCard(c, top)) continue;
    // With the store item every playable card shakes, not just the first one. Without it the loop
    // still notes that a play was missed, for the tutorial below.
    if (Player.SaveData.storeItem[kMissedPlaysItem] != 0) c->ShakeCard(kShake);
    playable = true;
  }
  if (playable && !isTutOrObjShowing()) ShowTutorial(1, "", "");
  // Refused while a table card is still in flight, but only after the shaking and the tutorial
  // above.
  if (anyMoving) return;

  validFound = 0;
  comboPitch = 1.0f;
  MoveTopDeckCard(1);
  // MoveTopDeckCard has put the drawn card on the discard pile by now, so DiscardTop finds it
  // there.
  if (const CardPtr drawn = DiscardTop()) drawn->flipSpeed = 0.0125f;
  // The run ends.
  Player.runTotal = 0;
  if (showCombo > 0) showCombo = 3;
  cardPoints = defaultCardPoints;
  oldRunTotal = 0;
  PlayAtPitch(cardSound, RandomFloat(0.6, 1.6));
  // PlayAtPitch leaves its random pitch on the sound, so it is put back for later plays.
  cardSound->pitch = 1;
  Player.canClick = 0;
}

// Positions in a pile count from 1, so Count() names the top card. With an empty deck nothing is
// changed, canClick included.
int TGameScreen::MoveTopDeckCard(int spin) {
  TDeck& deck = *level->deck;
  TDiscardPile& discard = *level->discardPile;
  const CardPtr card = deck.PullCard(deck.cards.Count());
  if (!card) return 0;
  card->flipCard = 1;
  card->moving = 1;
  card->ox = card->x;
  card->oy = card->y;
  card->ex = discard.x;
  card->ey = discard.y;
  card->magicShowFaceUp = 0;
  card->moveBackToOrigin = 0;
  // Lands tilted by up to 5 degrees either way; without spin the card's newr stays as it was.
  if (spin) card->newr = RandomFloat(-5, 5);
  card->GlowMode = 0;
  card->GlowCounter.SetCounter(0);
  card->Glow = 0;
  discard.moveSpeed = 0.011f;
  discard.PutCard(card);
  Player.canClick = 0;
  return 0;
}

// The glide starts from wherever the arrow is now, so a new target in mid-flight causes no jump.
void TGameScreen::AimHintArrow(float x, float y, float rotation) {
  TSprite& arrow = *hintArrow;
  arrow.ox = arrow.x;
  arrow.oy = arrow.y;
  arrow.oldRotation = arrow.Rotation;
  arrow.ex = x;
  arrow.ey = y;
  arrow.newRotation = rotation;
  arrow.tweenTimer = 0;
}

// Picks the first playable table card in pile order, else the deck's top card, else the parking
// place. While cards move back to their origin the table is not searched and the deck is pointed
// at.
void TGameScreen::FindHintTarget() {
  // Parked below the screen, pointing down.
  const float parkX = ScreenWidth / 2, parkY = ScreenHeight + 50;
  bool found = false;
  TGameCardPile& table = *level->gameCardPile;
  gameCardPileCount = table.cards.Count();
  if (gameCardPileCount > 0 && !MovingBackToOrigin()) {
    const CardPtr top = DiscardTop();
    for (const CardPtr& card : table.cards) {
      if (!card->canClickOn || card->moving || !ValidCard(card, top)) continue;
      DebugLog("FOUND CARD");
      // Below the card: at y 300 with h2 60 the arrow goes to 390. Over a deck card at y 700 it
      // goes to 610, turned by 180.
      AimHintArrow(card->x, card->y + static_cast<float>(card->h2) + 30, 0);
      found = true;
      break;
    }
  } else if (gameCardPileCount == 0) {
    AimHintArrow(parkX, parkY, 180);
    // Counts as found, so that a cleared table does not send the arrow to the deck.
    found = true;
  }
  if (!found) {
    if (const CardPtr deckTop = level->deck->cards.Last()) {
      DebugLog("DECK CARD");
      AimHintArrow(deckTop->x, deckTop->y - static_cast<float>(deckTop->h2) - 30, 180);
    } else {
      DebugLog("FINISH");
      AimHintArrow(parkX, parkY, 180);
    }
  }
  // Set whatever the outcome, so the search is not repeated each tick.
  validFound = 1;
}
