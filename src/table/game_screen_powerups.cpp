// The power-ups on the table: every played card sends sparks that charge the slots, the
// charge kept in the save data from deal to deal, and the passive store items applied when a
// level round is dealt.
#include <string>

#include "core/debug_log.h"
#include "core/layout.h"
#include "core/particle_image.h"
#include "core/program_globals.h"
#include "platform/particle_list.h"
#include "platform/random.h"
#include "table/game_screen.h"
#include "table/inventory.h"
#include "table/level.h"

namespace {
// Charges the slots from played cards and applies the owned store items to a round.
// IncreaseSlotPower launches sparks, and the one marked in Data1 makes
// FadeParticleAndIncreaseSlots charge the slots when it arrives. SetCharacterAmounts and
// SaveCharacterAmounts carry the charge between the save data and the slots, finding each slot by
// its name. ApplyStoreItems sets up the combo length, multiplier cap and deck, and uses
// ShowFaceUpCards for two of the items.
constexpr int kSparksPerSlot = 4;
constexpr float kSparkSpeed = 0.006f;
constexpr float kSparkDelayMs = 50;
constexpr int kSlowStart = 2, kQuadraticInOut = 4;
constexpr int kJitter = 15;
constexpr int kFaceUpChance = 80;

// Items count from zero in the save data but from one in slot names: item 0 is STORE_ITEM1.
std::string SlotName(int item) { return "STORE_ITEM" + std::to_string(item + 1); }

bool Owned(const TSaveData& save, int item) { return save.storeItem[static_cast<size_t>(item)] != 0; }
}  // namespace

// The undo slot and full slots get no sparks. With three slots left, twelve sparks fly and one of
// them carries the charge; with none left, nothing flies and nothing is charged.
int TGameScreen::IncreaseSlotPower(float x, float y) {
  bool first = true;
  for (const SlotPtr& slot : TSlot::list) {
    if (slot->name == "undo" || slot->chargeAmount >= slot->characterMaxAmount) continue;
    // Drawn once per slot, so its four sparks share the same pair of tweens. The axes get
    // different ones, which bends the path.
    const bool slowStartX = RandRange(0, 1) == 1;
    for (int j = 0; j < kSparksPerSlot; ++j) {
      const float sx = x + static_cast<float>(RandRange(-kJitter, kJitter));
      const float sy = y + static_cast<float>(RandRange(-kJitter, kJitter));
      ParticlePtr p = Particles.AddNew(sx, sy, RandomParticleImage(), 0, 0, 0, 0, 1, 1, RandomFloat(-1, 1),
                                       1.0f - 0.1f * static_cast<float>(j), 0);
      p->startX = sx;
      p->startY = sy;
      p->endX = slot->x + static_cast<float>(RandRange(-kJitter, kJitter));
      p->endY = slot->y + static_cast<float>(RandRange(-kJitter, kJitter));
      p->moveSpeed = kSparkSpeed;
      p->tweenTypeX = slowStartX ? kSlowStart : kQuadraticInOut;
      p->tweenTypeY = slowStartX ? kQuadraticInOut : kSlowStart;
      // The four sparks leave at 0, 50, 100 and 150.
      p->SetDelay(kSparkDelayMs * static_cast<float>(j));
      // One card charges every slot once: the first spark to arrive carries the charge.
      p->Data1 = first ? 1 : 0;
      first = false;
      p->DestinationReached = [this](TParticle& arrived) { FadeParticleAndIncreaseSlots(arrived); };
    }
  }
  return 0;
}

// Alpha doubles as the arrival mark: a spark is handled while it is exactly 1, and dropping it to
// 0.9 turns a repeated call away before the fade starts over.
int TGameScreen::FadeParticleAndIncreaseSlots(TParticle& p) {
  if (p.Alpha != 1.0f) return 0;
  p.Alpha = 0.9f;
  p.SetFade(0, 0, 250);
  if (p.Data1 != 1) return 0;
  DebugLog("Increaseing power...");
  p.Data1 = 0;
  // The charge goes to every character slot, not just to the one this spark flew to.
  for (const SlotPtr& slot : TSlot::list)
    if (slot->characterSlot != 0) slot->IncreasePower();
  return 0;
}

// Restores the saved charge into the slots. An item without a slot is passed over.
int TGameScreen::SetCharacterAmounts() {
  const TSaveData& save = Player.SaveData;
  for (int i = 0; i < TSaveData::NO_OF_STORE_ITEMS; ++i) {
    const SlotPtr slot = TInventory::GetSlot(SlotName(i));
    if (!slot) continue;
    DebugLog("Setting amount for slot " + SlotName(i));
    slot->SetCharge(save.storeItemChargeAmount[static_cast<size_t>(i)]);
    DebugLog(std::to_string(slot->chargeAmount) + "/" + std::to_string(slot->characterMaxAmount));
    DebugLog("s.characterAmount  = " + std::to_string(slot->characterAmount));
  }
  return 0;
}

// The counterpart of SetCharacterAmounts. Items without a slot keep their saved values, and the
// stored amount is worked out from the charge through CoverFor.
int TGameScreen::SaveCharacterAmounts() {
  TSaveData& save = Player.SaveData;
  for (int i = 0; i < TSaveData::NO_OF_STORE_ITEMS; ++i) {
    const SlotPtr slot = TInventory::GetSlot(SlotName(i));
    if (!slot) continue;
    DebugLog("STORE_ITEM + (i + 1) = " + SlotName(i) + " " + std::to_string(slot->characterAmount));
    save.storeItemChargeAmount[static_cast<size_t>(i)] = slot->chargeAmount;
    save.storeItemAmount[static_cast<size_t>(i)] = slot->CoverFor(slot->chargeAmount);
  }
  return 0;
}

int TGameScreen::ApplyStoreItems() {
  TSaveData& save = Player.SaveData;
  TDeck& deck = *level->deck;
  if (Owned(save, 0)) comboAmount = 5;
  // Written in both cases, so a cap of 3 does not linger in the save data without the item.
  // CalcBonus holds the bonus to this value.
  save.multiplerCap = Owned(save, 2) ? 3 : 2;
  if (Owned(save, 4)) deck.showNextCard = 1;
  if (Owned(save, 7)) ShowFaceUpCards(0.1f);
  if (Owned(save, 12)) ShowFaceUpCards(0.2f);
  // Items 11 and 14 add cards to the deck, so their usingStoreItem flags keep a repeated call from
  // adding them again.
  if (Owned(save, 11) && usingStoreItem[11] == 0) {
    usingStoreItem[11] = 1;
    AddCardsToDeck(2, 1, 0);
  }
  if (Owned(save, 14) && usingStoreItem[14] == 0) {
    usingStoreItem[14] = 1;
    AddCardsToDeck(2, 2, 0);
  }
  if (Owned(save, 18)) AddFirstUsableCard();
  if (Owned(save, 19)) {
    deck.showAmount = 1;
  } else {
    deck.showAmount = 0;
    if (const SpritePtr amount = layout ? layout->layoutImages.Find("amount") : nullptr) amount->displayInList = 0;
  }
  return 0;
}

// Each pass gives every face-down card a chance, and a card already showing may be counted
// again, so the share is about right rather than exact; with no card that can show, no pass
// could ever reach the target.
int TGameScreen::ShowFaceUpCards(float fraction) {
  DebugLog("ShowFaceUpCards - start = " + std::to_string(fraction));
  if (level && level->gameCardPile) {
    const auto& cards = level->gameCardPile->cards;
    int faceDown = 0, canShow = 0;
    for (const CardPtr& card : cards) {
      if (!card->isFaceDown) continue;
      ++faceDown;
      if (!card->Covered()) ++canShow;
    }
    // The target is truncated: 25 face-down cards at 0.1 give 2, and fewer than ten give 0, so no
    // card is marked.
    const int target = static_cast<int>(static_cast<float>(faceDown) * fraction);
    DebugLog("percentage >" + std::to_string(target));
    int marked = 0;
    while (canShow > 0 && marked < target)
      for (const CardPtr& card : cards) {
        // A draw up to 80 passes the card by, so a pass marks roughly one in five of the cards
        // that can show.
        if (RandRange(0, 100) <= kFaceUpChance || !card->isFaceDown || card->Covered()) continue;
        card->showFace = 1;
        if (++marked >= target) break;
      }
  }
  DebugLog("ShowFaceUpCards - end");
  return 0;
}
