// What the power-up slots set off on the table: cards knocked off by a projectile or all at
// once, a helpful card (an Ace, a pick card, a card playable on a free one) flown onto the
// discard pile, and the table's cards gathered for the mix-up.
#include <string>
#include <vector>

#include "core/debug_log.h"
#include "core/particle_image.h"
#include "core/program_globals.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/particle_list.h"
#include "platform/random.h"
#include "platform/sound_bank.h"
#include "table/card_sparkles.h"
#include "table/game_screen.h"
#include "table/inventory.h"
#include "table/level.h"
#include "table/moving_card_pile.h"
#include "table/store_cards.h"
#include "table/table_sound.h"

namespace {
constexpr int kCardSparkles = 6;
constexpr int kProjectileSparks = 4;
constexpr float kProjectileSpeed = 0.008f;
constexpr float kSparkDelayMs = 50;
constexpr int kSlowStart = 2, kQuadraticInOut = 4;
constexpr float kKnockOffGravity = 0.06f;
constexpr int kValuesPerSuit = 13;

// What the projectile carries: its target, and the slot and item to give the charge back to
// when no free card is left once it arrives.
struct Projectile {
  // Holding the card keeps it alive even if it leaves the table during the flight, while the weak
  // slot pointer does not prolong the life of a slot whose bar has been replaced.
  CardPtr card;
  std::weak_ptr<TSlot> slot;
  int item = 0;
};

// A card a removal may take: one the player could play now, no special card, no blocker.
bool Removable(const TCard& card) {
  return card.canClickOn && card.specialCard == 0 && !card.blocker && card.moving == 0;
}

// The result is a copy of the pointers, so callers can knock cards off without disturbing the list
// they walk. It needs a loaded level.
std::vector<CardPtr> RemovableCards() {
  std::vector<CardPtr> found;
  for (const CardPtr& card : GameScreen.level->gameCardPile->cards)
    if (Removable(*card)) found.push_back(card);
  return found;
}

bool OnTable(const CardPtr& card) { return card && card->Holder() == GameScreen.level->gameCardPile; }

void KnockOff(const CardPtr& card) { GameScreen.KnockCardOff(card, kKnockOffGravity); }

// The two axes get different easings, which bends the path; a coin flip chooses which axis gets
// which.
void Eased(TParticle& p) {
  if (RandRange(0, 1) == 1) {
    p.tweenTypeX = kSlowStart;
    p.tweenTypeY = kQuadraticInOut;
  } else {
    p.tweenTypeX = kQuadraticInOut;
    p.tweenTypeY = kSlowStart;
  }
}
}  // namespace

// Call this only after every reason to refuse has been checked, as it counts the use and empties
// the slot. RemoveCardFromParticle takes both back when its projectile finds no card.
void TInventory::Spend(int item, TSlot& slot, const SoundPtr& sound) {
  GameScreen.Player.SaveData.noOfStoreItemUsed[static_cast<size_t>(item)] += 1;
  slot.Empty();
  Play(SoundBank.Find("buttonclick"));
  Play(sound);
}

int TInventory::CreateParticlesAtCard(const TCard& card) {
  SparkleOverCard(card, kCardSparkles);
  return 0;
}

int TInventory::FadeParticle(TParticle& p) {
  // An Alpha of exactly 1 marks a spark that has not been handled yet; lowering it makes a
  // repeated call return at once instead of restarting the fade.
  if (p.Alpha != 1.0f) return 0;
  p.Alpha = 0.9f;
  p.SetFade(0, 0, 250);
  return 0;
}

int TInventory::RemoveRandomCard(int item, TSlot& slot) {
  TGameScreen& screen = GameScreen;
  // The flag lets one projectile fly at a time; RemoveCardFromParticle lowers it on arrival.
  if (screen.throwingCleaver != 0) return 0;
  const std::vector<CardPtr> candidates = RemovableCards();
  if (candidates.empty()) return 0;
  const int index = RandomInt(0, static_cast<int>(candidates.size()) - 1);
  DebugLog("index = " + std::to_string(index));
  const CardPtr& target = candidates[static_cast<size_t>(index)];
  Spend(item, slot, screen.magic1Snd);
  screen.throwingCleaver = 1;
  auto carried = std::make_shared<Projectile>();
  carried->card = target;
  // The effect receives a plain reference, so the list is searched for the shared pointer to the
  // same slot. If it is not listed, the weak pointer stays empty and no charge can be given back
  // later.
  for (const SlotPtr& listed : TSlot::list)
    if (listed.get() == &slot) carried->slot = listed;
  carried->item = item;
  int easingDrawn = 0;
  for (int j = 0; j < kProjectileSparks; ++j) {
    const float sx = slot.x + static_cast<float>(RandomInt(-10, 10)),
                sy = slot.y + static_cast<float>(RandomInt(-10, 10));
    ParticlePtr p = Particles.AddNew(sx, sy, RandomParticleImage(), 0, 0, 0, 0, 1, 1, RandomFloat(-1, 1), 1, 0);
    p->startX = sx;
    p->startY = sy;
    // The aim is fixed now, within 10 units of the card on each axis; it does not follow a card
    // that moves.
    p->endX = target->x + static_cast<float>(RandomInt(-10, 10));
    p->endY = target->y + static_cast<float>(RandomInt(-10, 10));
    p->moveSpeed = kProjectileSpeed;
    if (easingDrawn++ == 0) Eased(*p);
    // The sparks get delays of 0, 50, 100 and 150 ms, and only the first carries the target, so
    // one throw removes one card at most.
    p->SetDelay(kSparkDelayMs * static_cast<float>(j));
    if (j == 0) {
      p->DataObject = carried;
      p->DestinationReached = [](TParticle& arrived) { RemoveCardFromParticle(arrived); };
    } else {
      p->DestinationReached = [](TParticle& arrived) { FadeParticle(arrived); };
    }
  }
  return 1;
}

// The target may have been played, or become covered, while the projectile flew: it then
// takes another free card, and with none left the slot gets its charge back, so neither the
// piles nor the flag are ever left wrong.
int TInventory::RemoveCardFromParticle(TParticle& p) {
  if (p.Alpha != 1.0f) return 0;
  p.Alpha = 0.999f;
  p.SetFade(0, 0, 200);
  TGameScreen& screen = GameScreen;
  // Lowered before the early returns, since a flag left at 1 makes RemoveRandomCard refuse to
  // fire.
  screen.throwingCleaver = 0;
  const auto carried = std::static_pointer_cast<Projectile>(p.DataObject);
  p.DataObject.reset();
  if (!carried || !screen.level) return 0;
  CardPtr card = carried->card;
  if (!OnTable(card) || !Removable(*card)) {
    const std::vector<CardPtr> candidates = RemovableCards();
    if (candidates.empty()) {
      // Only a slot that is still in the current list is refunded; after a new bar has replaced
      // the list, the old slot and its use count are left alone.
      if (const SlotPtr slot = carried->slot.lock(); slot && TSlot::list.Contains(slot)) {
        slot->SetCharge(slot->characterMaxAmount);
        screen.Player.SaveData.noOfStoreItemUsed[static_cast<size_t>(carried->item)] -= 1;
      }
      return 0;
    }
    card = candidates[static_cast<size_t>(RandomInt(0, static_cast<int>(candidates.size()) - 1))];
  }
  screen.CheckChefhat(card);
  CreateParticlesAtCard(*card);
  KnockOff(card);
  Play(screen.GetMagicSound());
  screen.level->gameCardPile->CheckAllOverlap();
  return 0;
}

int TInventory::RemoveAllTopCards(int item, TSlot& slot) {
  TGameScreen& screen = GameScreen;
  if (screen.usingStoreItem[static_cast<size_t>(item)] != 0) return 0;
  const std::vector<CardPtr> candidates = RemovableCards();
  if (candidates.empty()) return 0;
  Spend(item, slot, screen.magic2Snd);
  for (const CardPtr& card : candidates) {
    screen.CheckChefhat(card);
    CreateParticlesAtCard(*card);
    KnockOff(card);
  }
  // One check after the loop covers all the removals. The candidates were gathered beforehand, so
  // cards uncovered by this removal are not taken as well.
  screen.level->gameCardPile->CheckAllOverlap();
  return 1;
}

int TInventory::MixUpCards(int item, TSlot& slot) {
  TGameScreen& screen = GameScreen;
  if (screen.scattering != 0) return 0;
  std::vector<CardPtr> candidates;
  for (const CardPtr& card : screen.level->gameCardPile->cards)
    if (!card->Covered() && card->chefHat == 0 && card->specialCard == 0) candidates.push_back(card);
  // A single card has nothing to change places with, so the charge is kept.
  if (candidates.size() < 2) {
    DebugLog("NO CARDS TO MIX!!");
    return 0;
  }
  Spend(item, slot, screen.spinningSnd);
  const float cx = static_cast<float>(ScreenWidth) / 2, cy = static_cast<float>(ScreenHeight) / 2;
  for (const CardPtr& card : candidates) {
    TCard& c = *card;
    c.ox = c.x;
    c.oy = c.y;
    c.ex = cx;
    c.ey = cy;
    c.oldr = c.Rotation;
    // A full turn ends at the angle it began: left of centre, a card at 10 degrees turns to 370,
    // and one at or right of centre to -350.
    c.newr = c.x < cx ? c.Rotation + 360 : c.Rotation - 360;
    c.moving = 1;
    // scatter keeps these moving cards in THolder::Draw's pass instead of the pass for cards in
    // flight.
    c.scatter = 1;
  }
  screen.scattering = 1;
  screen.ScatterFX();
  return 1;
}

void TInventory::FlyToDiscardPile(const CardPtr& card, const TSlot& slot) {
  TGameScreen& screen = GameScreen;
  TDiscardPile& discard = *screen.level->discardPile;
  TCard& c = *card;
  c.fromWildCard = 1;
  c.SetPos(slot.x, slot.y);
  c.ox = slot.x;
  c.oy = slot.y;
  c.ex = discard.x;
  c.ey = discard.y;
  c.oldr = c.Rotation;
  c.newr = 360;
  c.GlowMode = 2;
  c.moving = 1;
  // Clicks stay off until THolder::Land finds nothing left moving in its pile.
  screen.Player.canClick = 0;
  // The card never lay on the table, but Trail draws a played card's trail only when oldHolder is
  // a pile named GameCardPile.
  c.oldHolder = screen.level->gameCardPile;
  discard.PutCard(card);
  CreateParticlesAtCard(c);
}

int TInventory::AddAceToTheDeck(int item, TSlot& slot) {
  TGameScreen& screen = GameScreen;
  if (screen.usingStoreItem[static_cast<size_t>(item)] != 0) return 0;
  const int s = StoreSuit();
  DebugLog(std::to_string(s));
  Spend(item, slot, screen.usingStoreItem1Sound);
  // Locks this power-up while its card flies; THolder::Land resets the flag.
  screen.usingStoreItem[static_cast<size_t>(item)] = 1;
  DebugLog(SuitNames[static_cast<size_t>(s)]);
  const CardPtr ace = OrdinaryCard(s, 1);
  DebugLog(std::to_string(ace->pos));
  FlyToDiscardPile(ace, slot);
  return 1;
}

int TInventory::AddWildCard(int item, TSlot& slot) {
  TGameScreen& screen = GameScreen;
  if (screen.usingStoreItem[static_cast<size_t>(item)] != 0) return 0;
  Spend(item, slot, screen.usingStoreItem1Sound);
  screen.usingStoreItem[static_cast<size_t>(item)] = 1;
  // A pick card that takes any card, without the "pick found" notice of one from the deck.
  const CardPtr pick = TCard::CreateCard("pick", 0, 0, ImageBank.Find("wild2", 0), ImageBank.Find("backcard", 0));
  FlyToDiscardPile(pick, slot);
  return 1;
}

int TInventory::AddUsefulcard(int item, TSlot& slot) {
  TGameScreen& screen = GameScreen;
  if (screen.usingStoreItem[static_cast<size_t>(item)] != 0) return 0;
  const int s = StoreSuit();
  DebugLog(std::to_string(s));
  // The first free card from the bottom of the pile decides the value. The search ends before
  // Spend, so with no such card the slot keeps its charge.
  CardPtr free;
  for (const CardPtr& card : screen.level->gameCardPile->cards)
    if (card->canClickOn && card->specialCard == 0 && !card->Covered()) {
      free = card;
      break;
    }
  if (!free) return 0;
  const int value = NeighbourValue(free->value);
  Spend(item, slot, screen.usingStoreItem1Sound);
  screen.usingStoreItem[static_cast<size_t>(item)] = 1;
  DebugLog(SuitNames[static_cast<size_t>(s)]);
  const CardPtr card = OrdinaryCard(s, value);
  // Suit 2 with value 5 logs 5 + 2 * 13 - 1 = 30.
  DebugLog(std::to_string(value + s * kValuesPerSuit - 1));
  FlyToDiscardPile(card, slot);
  return 1;
}
