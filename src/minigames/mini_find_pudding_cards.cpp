// The find-the-pudding game's deal and its plan of moves.
#include <string>

#include "core/debug_log.h"
#include "minigames/mini_find_pudding.h"
#include "platform/image_bank.h"
#include "platform/random.h"

namespace {
constexpr int kCardW = 188, kGap = 10, kPitch = kCardW + kGap;
constexpr int kRowLeft = 1024 / 2 - TMiniFindPudding::kSlots * kPitch / 2;
constexpr int kSteps = 7;

float RandomSlotX() { return TMiniFindPudding::SlotX(RandomInt(1, TMiniFindPudding::kSlots)); }

// The first card, in list order, that shares its slot at that step with another card.
PuddingCardPtr FirstSharingSlot(const TPuddingMatchEmHolder& list, int step) {
  for (const PuddingCardPtr& card : list.cards)
    for (const PuddingCardPtr& other : list.cards)
      if (card != other && card->xx[step] == other->xx[step]) return card;
  return nullptr;
}
}  // namespace

float TMiniFindPudding::SlotX(int slot) { return static_cast<float>(kRowLeft + kPitch * (slot - 1) + kCardW / 2); }

void TMiniFindPudding::CreateCards() {
  initHolder = std::make_shared<TPuddingMatchEmHolder>(*this);
  const int puddingCard = RandomInt(0, kSlots - 1);
  for (int i = 0; i < kSlots; ++i) {
    const bool pudding = i == puddingCard;
    PuddingCardPtr card = TPuddingMatchCard::CreateMatchCard(
        ImageBank.Find(pudding ? "puddingfrontcard" : "puddingemptycard"), 0, 0, i, i);
    card->backImage = ImageBank.Find("puddingbackcard");
    card->pudding = pudding ? 1 : 0;
    initHolder->PutCard(card);
  }
  list = std::make_shared<TPuddingMatchEmHolder>(*this);
  DebugLog("ox = " + std::to_string(kRowLeft));
  DebugLog("oy = " + std::to_string(static_cast<int>(kCardY)));
  for (int slot = 1; slot <= kSlots; ++slot) {
    PuddingCardPtr card = initHolder->PullCard(initHolder->cards.Count());
    card->x = card->ox = card->xx[0] = SlotX(slot);
    card->y = kCardY;
    list->PutCard(card);
  }
  PlanMoves();
  no_of_moves = 0;
  timerSpeed = 0.01f;
}

void TMiniFindPudding::PlanMoves() {
  // Every card is sent to another slot at every step; where two then meet, the first of them
  // is sent again to any slot until the three slots of the step differ.
  for (int step = 1; step < kSteps; ++step)
    for (const PuddingCardPtr& card : list->cards) {
      do card->xx[step] = RandomSlotX();
      while (card->xx[step] == card->xx[step - 1]);
    }
  for (int step = 0; step < kSteps; ++step)
    while (PuddingCardPtr card = FirstSharingSlot(*list, step)) card->xx[step] = RandomSlotX();
}
