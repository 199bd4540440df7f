// The two power-ups that act once at the start of a round: the removal throws two covered
// tableau cards off the table, the reveal turns two face-down cards face up.
#include <algorithm>
#include <vector>

#include "core/debug_log.h"
#include "core/program_globals.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/particle_list.h"
#include "platform/random.h"
#include "table/game_screen.h"
#include "table/inventory.h"
#include "table/level.h"
#include "table/table_sound.h"

namespace {
constexpr int kRemovalItem = 22, kRevealItem = 15;
constexpr int kPicks = 2;
constexpr float kFlyGravity = 0.03f;

// Up to two different entries of `from`, picked at random.
template <class T>
std::vector<T> PickTwo(std::vector<T> from) {
  std::vector<T> picked;
  while (!from.empty() && static_cast<int>(picked.size()) < kPicks) {
    const size_t index = static_cast<size_t>(RandomInt(0, static_cast<int>(from.size()) - 1));
    picked.push_back(from[index]);
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(index));
  }
  return picked;
}

bool Unblocker(const TCard& card) {
  return card.unblocker1 || card.unblocker2 || card.unblocker3 || card.unblocker4 || card.unblocker5;
}

}  // namespace

bool TGameScreen::Owns(int item) const { return Player.SaveData.storeItem[static_cast<size_t>(item)] != 0; }

int TGameScreen::RevealCards() {
  if (level->enableCheckOverlapTimer != 0 || doneGetFirstCard == 0 || playGame == 0) return 0;
  if (Owns(kRemovalItem) && usingStoreItem[kRemovalItem] == 0) {
    usingStoreItem[kRemovalItem] = 1;
    RemoveCoveredCards();
  }
  if (Owns(kRevealItem) && usingStoreItem[kRevealItem] == 0) {
    usingStoreItem[kRevealItem] = 1;
    TurnFaceDownCards();
  }
  return 0;
}

void TGameScreen::RemoveCoveredCards() {
  // The copy holds the table as it was laid out; its overlaps are tested afresh so that only
  // cards still covered there are taken, never one the player can already play.
  TGameCardPile& copy = *level->copyGameCardPile;
  copy.CheckAllOverlap();
  std::vector<CardPtr> candidates;
  for (const CardPtr& card : copy.cards) {
    if (card->canClickOn != 0 || Unblocker(*card) || card->blocker || card->chefHat != 0) continue;
    if (firstCardCompareAgainst && card->pos == firstCardCompareAgainst->pos) continue;
    candidates.push_back(card);
  }
  DebugLog("RevealCards = " + std::to_string(candidates.size()));
  for (const CardPtr& picked : PickTwo(candidates)) {
    CardPtr card;
    for (const CardPtr& onTable : level->gameCardPile->cards)
      if (onTable->suit == picked->suit && onTable->pos == picked->pos) {
        card = onTable;
        break;
      }
    if (card) ThrowOffTable(card);
    level->gameCardPile->CheckAllOverlap();
  }
}

void TGameScreen::ThrowOffTable(const CardPtr& card) {
  CheckChefhat(card);
  TInventory::CreateParticlesAtCard(*card);
  card->moveTimer = 0;
  KnockCardOff(card, kFlyGravity);
  Play(GetMagicSound());
}

void TGameScreen::TurnFaceDownCards() {
  std::vector<CardPtr> candidates;
  for (const CardPtr& card : level->gameCardPile->cards)
    if (card->isFaceDown != 0 && card->flipCard == 0) candidates.push_back(card);
  const ImagePtr rising = ImageBank.Find("revealCardParticle");
  for (const CardPtr& card : PickTwo(candidates)) {
    card->flipCard = 1;
    card->showFace = 1;
    ParticlePtr p = Particles.AddNew(card->x, card->y, rising, 0, -1, 0.006f, 600, 0, 0, 0, 1, 0);
    p->SetFade(200, 550, 400);
  }
}
