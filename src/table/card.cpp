/*
 * Sets up a card and runs its upkeep on each tick, from the flip and the blockers lying on it to
 * tint, preview and shake, ending with the removal of a card that has left the screen. The pile's
 * list holds the owning reference; the card reaches its pile through a weak one, so a pile that is
 * gone reads as none. A wild card leaving the screen also fills a free place among the player's
 * saved wild cards before its pile drops it.
 */
#include "table/card.h"

#include <algorithm>

#include "core/debug_log.h"
#include "core/program_globals.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/random.h"
#include "platform/strings.h"
#include "table/game_screen.h"
#include "table/holder.h"

std::shared_ptr<TCard> TCard::CreateCard(const std::string& suit, int value, int order, const ImagePtr& face,
                                         const ImagePtr& back) {
  auto card = std::make_shared<TCard>();
  card->suit = suit;
  card->value = value;
  card->setGlowRGB(1, 1, 1);
  card->shuffleorder = order;
  card->pos = order;
  card->SetImage(face);
  card->cardBackImage = back;
  card->flipSpeed = 0.0125f;
  card->chefImage = ImageBank.Find("cardObjective" + std::to_string(RandomInt(1, 2)), 0);
  card->unblocker3Image = ImageBank.Find("unblocker3", 0);
  card->blocker3Image = ImageBank.Find("blocker3", 0);
  card->blocker4Image = ImageBank.Find("blocker4", 0);
  card->unblocker4Image = ImageBank.Find("unblocker4", 0);
  card->blocker2Image = ImageBank.Find("blocker2", 0);
  card->unblocker2Image = ImageBank.Find("unblocker2", 0);
  card->unblocker1Image = ImageBank.Find("unblocker1", 0);
  card->blocker1Image = ImageBank.Find("blocker1", 0);
  card->unblocker5Image = ImageBank.Find("unblocker5", 0);
  card->blocker5Image = ImageBank.Find("blocker5", 0);
  card->glowImage = ImageBank.Find("glowcard", 0);
  card->tweenType = 2;
  card->fadeOut = 0;
  card->r = card->g = card->b = 255;
  card->poly = TPolygon::CreateCardOutline(face ? face->w2 : 0, face ? face->h2 : 0);
  return card;
}

std::string TCard::ToString() const {
  return "(Card) pos = " + std::to_string(pos) + " value =" + std::to_string(value) + " suit = " + suit +
         " x=" + FloatToText(x) + " y=" + FloatToText(y) + " firstPosX=" + FloatToText(firstPosX) +
         " firstPosY=" + FloatToText(firstPosY);
}

int TCard::Compare(const TCard& other) const {
  if (&other == this) return 0;
  if (shuffleorder == other.shuffleorder) return 1;
  return shuffleorder < other.shuffleorder ? -1 : 1;
}

// A call during a shake changes nothing, not even the speed. The timer grows with the card:
// oShakeTimer 12 at cardScale 0.5 gives 6.
void TCard::ShakeCard(float speed) {
  if (shake != 0) return;
  shake = 1;
  shakeSpeed = speed;
  shakeTimer = oShakeTimer * cardScale;
}

void TCard::setGlowRGB(float red, float green, float blue) {
  gr = red;
  gg = green;
  gb = blue;
}

// Moves the outline along with the card; writing x and y directly leaves it at the old place.
void TCard::SetPos(float px, float py) {
  x = px;
  y = py;
  if (poly) poly->SetPos(static_cast<int>(px), static_cast<int>(py));
}

int TCard::Covered() const { return blocker1 || blocker2 || blocker3 || blocker4 || blocker5 ? 1 : 0; }

std::string TCard::HolderName() const {
  auto holder = Holder();
  return holder ? holder->name : std::string();
}

// The top blocker gives way only when it is being removed and is out of bounds, where
// TCardBlocker::Update parks it after its fade. The next one gets its first update from here on
// the following tick.
void TCard::ManageBlockers() {
  if (!blocker) return;
  blocker->Update();
  if (blocker->state != TCardBlocker::REMOVE || !blocker->OutOfBounds()) return;
  blocker = nullptr;
  if (blockersBelow.empty()) return;
  blocker = blockersBelow.back();
  blockersBelow.pop_back();
}

void TCard::Manage(int check) {
  ShowFrontOfCard();
  if (blocker) ManageBlockers();  // most cards carry none
  ManageGlow();
  if (check != 0) Overlap(check);
  ManageTint();
  ManageScaleCounter();
  ManagePreview();
  if (shake > 0) ShakeCardMovement();
  // Must stay the last step: it may drop the last reference to the card, so no member may be
  // touched afterwards.
  if (deleteWhenOffScreen != 0) ManageOffScreen();
}

void TCard::ManageTint() {
  if (ScaleX <= 0) return;
  // Only a table card is tinted, and most cards are at their tint on most ticks: the pile is
  // asked only when the tint would change.
  const bool dimming = canClickOn != 1 && !moving && !Covered();
  const float at = dimming ? 220.0f : 255.0f;
  // The exact comparison works because the steps below end by assigning 220 or 255 outright.
  if (r == at && g == at && b == at) return;
  if (!PileNamed(currentHolder, "GameCardPile")) return;
  if (canClickOn == 1) {
    r = g = b = 255;
  } else if (dimming) {
    if (r > 220) {
      r -= 0.4f * Delta;
      g -= 0.4f * Delta;
      b -= 0.4f * Delta;
    }
    // At Delta 1, 87 steps bring 255 down to about 220.2 and the 88th overshoots to 219.8, which
    // becomes 220.
    if (r <= 220) r = g = b = 220;
  } else {
    if (r < 255) {
      r += 0.4f * Delta;
      g += 0.4f * Delta;
      b += 0.4f * Delta;
    }
    if (r >= 255) r = g = b = 255;
  }
}

void TCard::ManageScaleCounter() {
  if (ScaleCounter > 0) {
    ScaleCounter -= Delta;
    ScaleX += ScaleXSpeed * Delta;
    ScaleY += ScaleYSpeed * Delta;
  }
  if (ScaleCounter <= 0) ScaleCounter = 0;
}

// magicFade latches at the peak: it is set when magicAlpha reaches 0.6, after about 150 steps at
// Delta 1, and cleared here once the alpha is back at 0. Asking for the face again before then
// leaves the alpha where it is.
inline void TCard::ManagePreview() {
  if (magicShowFaceUp != 0) {
    if (magicFade != 0) return;
    if (magicAlpha < 0.6f) magicAlpha += 0.004f * Delta;
    if (magicAlpha >= 0.6f) magicFade = 1;
  } else {
    if (magicAlpha > 0) magicAlpha -= 0.004f * Delta;
    if (magicAlpha <= 0) magicFade = 0;
  }
}

void TCard::ManageOffScreen() {
  if (deleteWhenOffScreen == 0) return;
  // Above the screen two full heights are needed: with h 100 the card goes once y is under -200.
  if (!(y > ScreenHeight + h2 || y < -2 * h)) return;
  if (suit == "wild") TurnIntoWildCardToken();
  auto holder = Holder();
  if (!holder) return;
  // The pile's reference may be the last one: keep the card alive until this tick is done.
  CardPtr self = holder->cards.ValueAtIndex(holder->cards.IndexOf(this));
  holder->cards.Remove(this);
}

void TCard::TurnIntoWildCardToken() {
  DebugLog("add wild card");
  auto& save = GameScreen.Player.SaveData;
  // The smaller of the limit and the list's length, so the index stays inside the list.
  const int places = std::min<int>(save.maxNoOfWildCards, static_cast<int>(save.wildCards.size()));
  int slot = 0;
  for (int i = 0; i < places; ++i) {
    // 0 marks a free place, and the first one is taken. With none free nothing is stored and slot
    // stays 0.
    if (save.wildCards[i] != 0) continue;
    save.wildCards[i] = RandomInt(1, 13);
    slot = i;
    break;
  }
  GameScreen.CreateWildCards();
  GameScreen.RaiseWildCardToken(slot);
}
