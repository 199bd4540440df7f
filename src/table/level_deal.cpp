// Dealing a layout's slots: a card per slot from the top of the deck (or a new unblocker
// card), its twin on the copy pile, the slot's hat, blockers and unblockers, and the flight
// from the deck to the slot.

#include <cmath>

#include "core/debug_log.h"
#include "core/program_globals.h"
#include "platform/errors.h"
#include "platform/maths.h"
#include "platform/random.h"
#include "platform/strings.h"
#include "platform/xml.h"
#include "table/level.h"
#include "table/level_slot.h"

namespace {
constexpr float kDealSpeed = 0.005f;

// A slot decoration in the order the deal applies them; the last blocker's sprite shows first.
struct Decoration {
  int TLevelSlot::*flag;
  bool isBlocker;
  int kind;  // 1..5
};
constexpr Decoration kDecorations[] = {
    {&TLevelSlot::blocker3, true, 3},    {&TLevelSlot::unblocker3, false, 3}, {&TLevelSlot::blocker4, true, 4},
    {&TLevelSlot::unblocker4, false, 4}, {&TLevelSlot::blocker2, true, 2},    {&TLevelSlot::unblocker2, false, 2},
    {&TLevelSlot::unblocker1, false, 1}, {&TLevelSlot::blocker1, true, 1},    {&TLevelSlot::unblocker5, false, 5},
    {&TLevelSlot::blocker5, true, 5},
};

const ImagePtr& BlockerImage(const TCard& card, int kind) {
  const ImagePtr* images[] = {&card.blocker1Image, &card.blocker2Image, &card.blocker3Image, &card.blocker4Image,
                              &card.blocker5Image};
  return *images[kind - 1];
}

const ImagePtr& UnblockerImage(const TCard& card, int kind) {
  const ImagePtr* images[] = {&card.unblocker1Image, &card.unblocker2Image, &card.unblocker3Image,
                              &card.unblocker4Image, &card.unblocker5Image};
  return *images[kind - 1];
}

int BlockerCode(int kind) {
  const int codes[] = {TCardBlocker::BLOCKER1, TCardBlocker::BLOCKER2, TCardBlocker::BLOCKER3, TCardBlocker::BLOCKER4,
                       TCardBlocker::BLOCKER5};
  return codes[kind - 1];
}

void FaceUp(TCard& card) {
  card.isFaceDown = 0;
  card.ScaleX = 1;
}

void CopyFlags(TCard& card, const TLevelSlot& slot) {
  card.chefHat = slot.chef;
  card.blocker3 = slot.blocker3;
  card.unblocker3 = slot.unblocker3;
  card.blocker4 = slot.blocker4;
  card.unblocker4 = slot.unblocker4;
  card.blocker2 = slot.blocker2;
  card.unblocker2 = slot.unblocker2;
  card.unblocker1 = slot.unblocker1;
  card.blocker1 = slot.blocker1;
  card.blocker5 = slot.blocker5;
  card.unblocker5 = slot.unblocker5;
}

// Where a blocker sprite rests: the slot centre, or for blocker 1 the middle of the card's
// lower edge.
void BlockerPoint(const TCard& card, int kind, float& bx, float& by) {
  bx = card.ox;
  by = card.oy;
  if (kind != 1) return;
  bx = static_cast<float>(card.ox - card.h2 * SinDeg(card.Rotation));
  by = static_cast<float>(card.oy + card.h2 * CosDeg(card.Rotation));
}

void Decorate(TCard& card, const TLevelSlot& slot, bool twin) {
  if (slot.chef > 0) card.specialImage = card.chefImage;
  for (const Decoration& d : kDecorations) {
    if (slot.*d.flag <= 0) continue;
    if (d.isBlocker) {
      card.coverImage = BlockerImage(card, d.kind);
      if (!twin) {
        float bx, by;
        BlockerPoint(card, d.kind, bx, by);
        if (card.blocker) card.blockersBelow.push_back(card.blocker);
        card.blocker = TCardBlocker::CreateSpecial(card.coverImage, bx, by, BlockerCode(d.kind), card.Rotation);
      }
    } else {
      card.specialImage = UnblockerImage(card, d.kind);
      card.suit = "special";
    }
    FaceUp(card);
  }
}

// A slot this far beyond the screen's edges could only come from a damaged file; NaN and
// infinities fail the test too.
constexpr float kTableMargin = 512;
bool OnTheTable(const TLevelSlot& slot) {
  return slot.x >= -kTableMargin && slot.x <= ScreenWidth + kTableMargin && slot.y >= -kTableMargin &&
         slot.y <= ScreenHeight + kTableMargin && std::isfinite(slot.angle);
}

std::string Number(float v) { return FloatToText(v); }

// Refuses a layout that would deal a table nobody can play: no cards, cards off the table, or
// more cards from the deck than it holds.
void CheckSlots(const TxmlNode& root, const std::string& path, int held) {
  int slots = 0, fromDeck = 0;
  for (const TxmlNode& child : root.getChildren()) {
    if (child.getName() != "cards") continue;
    for (const TxmlNode& node : child.getChildren()) {
      const TLevelSlot slot = TLevelSlot::Read(node);
      if (!OnTheTable(slot))
        throw RunTimeError("Can not load level file: " + path + " (a card at " + Number(slot.x) + ", " +
                           Number(slot.y) + " angle " + Number(slot.angle) + " lies off the table)");
      ++slots;
      if (!slot.HoldsUnblocker()) ++fromDeck;
    }
  }
  if (slots == 0) throw RunTimeError("Can not load level file: " + path + " (it holds no cards)");
  if (fromDeck > held)
    throw RunTimeError("Can not load level file: " + path + " (" + std::to_string(fromDeck) +
                       " slots take a card from the deck, which holds " + std::to_string(held) + ")");
}
}  // namespace

void TLevel::Deal(const TxmlNode& root, const std::string& path) {
  CheckSlots(root, path, deck->cards.Count());
  for (const TxmlNode& child : root.getChildren()) {
    if (child.getName() == "deck") {
      // Its x and y are not used: the piles always sit in their own places.
      PlacePiles();
    } else if (child.getName() == "cards") {
      for (const TxmlNode& node : child.getChildren()) DealSlot(TLevelSlot::Read(node));
    }
  }
}

void TLevel::DealSlot(const TLevelSlot& slot) {
  CardPtr card, twin;
  if (slot.HoldsUnblocker()) {
    card = TCard::CreateCard("clubs", 1, 1, deck->image, deck->backImg);
    card->currentHolder = deck;
    card->specialCard = 1;
    card->Alpha = 0;
    twin = TCard::CreateCard("clubs", 1, 1, deck->image, deck->backImg);
    twin->currentHolder = deck;
    twin->specialCard = 1;
  } else {
    // The deck's top card keeps its face-down side and its alpha of 0 until the round fades in.
    card = deck->PullCard(deck->cards.Count());
    twin = TCard::CreateCard(card->suit, card->value, card->pos, deck->image, deck->backImg);
  }

  card->SetPos(slot.x, slot.y);
  card->ox = card->firstPosX = slot.x;
  card->oy = card->firstPosY = slot.y;
  card->z = slot.z;
  card->Rotation = card->startRotation = card->oldr = card->firstRotation = slot.angle;
  card->poly->SetAngle(slot.angle);
  card->showFace = slot.showFace;
  card->oldHolder = gameCardPile;
  CopyFlags(*card, slot);

  twin->SetPos(slot.x, slot.y);
  twin->z = slot.z;
  twin->Rotation = slot.angle;
  twin->poly->SetAngle(slot.angle);
  twin->showFace = slot.showFace;
  twin->oldHolder = copyGameCardPile;
  CopyFlags(*twin, slot);

  if (slot.chef > 0) DebugLog("Found a chef hat, adding chefimage...");
  Decorate(*card, slot, false);
  Decorate(*twin, slot, true);

  card->x = card->ox = deck->x;
  card->y = card->oy = deck->y;
  card->ex = slot.x;
  card->ey = slot.y;
  card->newr = slot.angle;
  card->oldr = static_cast<float>(RandomInt(1, 720));
  card->moving = 1;
  gameCardPile->PutCard(card);
  gameCardPile->zSort();
  gameCardPile->moveSpeed = kDealSpeed;

  copyGameCardPile->PutCard(twin);
  copyGameCardPile->zSort();
  copyGameCardPile->moveSpeed = kDealSpeed;
}
