// Pointer items: the item an unblocker card puts on the pointer, its icon, and the click that
// takes the matching blocker off a card. An item no card on the table can use any more is
// dropped, so holding it can never lock the round.
#include <array>

#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/maths.h"
#include "platform/random.h"
#include "table/card_blocker.h"
#include "table/game_screen.h"
#include "table/level.h"
#include "table/table_sound.h"

namespace {
constexpr float kMissShake = 0.2f;

// What each item code takes off and how it sounds and looks on the pointer.
struct Item {
  int code;
  int TCard::*blocker;
  int spriteKind;
  SoundPtr TGameScreen::*sound;
  const char* icon;
};
constexpr std::array<Item, 5> kItems = {{
    {TGameScreen::MOUSE_UNBLOCKER1, &TCard::blocker1, TCardBlocker::BLOCKER1, &TGameScreen::unBlocker1Sound,
     "mouseunblocker1"},
    {TGameScreen::MOUSE_UNBLOCKER2, &TCard::blocker2, TCardBlocker::BLOCKER2, &TGameScreen::unBlocker2Sound,
     "mouseUnblocker2"},
    {TGameScreen::MOUSE_UNBLOCKER3, &TCard::blocker3, TCardBlocker::BLOCKER3, &TGameScreen::unBlocker3Sound,
     "mouseunblocker3"},
    {TGameScreen::MOUSE_UNBLOCKER4, &TCard::blocker4, TCardBlocker::BLOCKER4, &TGameScreen::unBlocker4Sound,
     "mouseunblocker4"},
    {TGameScreen::MOUSE_UNBLOCKER5, &TCard::blocker5, TCardBlocker::BLOCKER5, &TGameScreen::unBlocker5Sound,
     "mouseUnblocker5"},
}};

// The removed blocker takes its own sprite: the one showing fades away, a hidden one just goes.
void TakeSprite(TCard& card, int kind) {
  if (card.blocker && card.blocker->kind == kind) {
    card.blocker->state = TCardBlocker::REMOVE;
    card.blocker->playerRemoved = 1;
    return;
  }
  for (auto it = card.blockersBelow.begin(); it != card.blockersBelow.end(); ++it)
    if ((*it)->kind == kind) {
      card.blockersBelow.erase(it);
      return;
    }
}

const Item* FindItem(int code) {
  for (const Item& item : kItems)
    if (item.code == code) return &item;
  return nullptr;
}

// The flags an unblocker card is read in; the last one set wins.
int ItemOf(const TCard& card) {
  const std::pair<int TCard::*, int> order[] = {{&TCard::unblocker3, TGameScreen::MOUSE_UNBLOCKER3},
                                                {&TCard::unblocker1, TGameScreen::MOUSE_UNBLOCKER1},
                                                {&TCard::unblocker4, TGameScreen::MOUSE_UNBLOCKER4},
                                                {&TCard::unblocker2, TGameScreen::MOUSE_UNBLOCKER2},
                                                {&TCard::unblocker5, TGameScreen::MOUSE_UNBLOCKER5}};
  int code = 0;
  for (const auto& [flag, item] : order)
    if (card.*flag) code = item;
  return code;
}

// Sparkles over the card's face, about half of a 10-pixel grid.
void SparkleCover(const TCard& card) {
  const float left = card.x - static_cast<float>(card.w2), top = card.y - static_cast<float>(card.h2);
  for (int dy = 10; dy <= card.h - 10; dy += 10)
    for (int dx = 10; dx <= card.w - 10; dx += 10) {
      if (!(static_cast<float>(RandomInt(0, 20)) < 10 * Delta)) continue;
      Particles.AddNew(left + static_cast<float>(dx), top + static_cast<float>(dy),
                       ImageBank.Find(RandomInt(0, 1) ? "particle1" : "particle2"), 0, 0, 0, RandomFloat(350, 750), 1,
                       1, 1, RandomFloat(0.5, 0.75), 0, 0, 1);
    }
}
float Between(double a, double b) { return RandomFloat(a, b); }

// A random point of the card, 5 pixels inside its edges.
void InsideCard(const TCard& card, float& px, float& py) {
  const float inset = 5;
  px = card.x - static_cast<float>(card.w2) + inset + Between(0, card.w - 2 * inset);
  py = card.y - static_cast<float>(card.h2) + inset + Between(0, card.h - 2 * inset);
}

ParticlePtr Piece(float x, float y, const char* image, float dx, float dy, float spin, float scale) {
  return Particles.AddNew(x, y, ImageBank.Find(image), dx, dy, 0.024f, 4000, 0, 1, spin, scale, 0, 0, 1);
}

// The pieces a removed blocker breaks into, by the item that took it off.
void RemovalPieces(const TCard& card, int item) {
  float px = card.x, py = card.y;
  switch (item) {
    case TGameScreen::MOUSE_UNBLOCKER1: {
      // It tips over from its base, at the middle of the card's lower edge.
      const ImagePtr image = ImageBank.Find("blocker1");
      image->SetHandle(image->handleX, static_cast<float>(image->h));
      const float half = static_cast<float>(card.h2);
      ParticlePtr p =
          Piece(card.x - half * static_cast<float>(SinDeg(card.Rotation)),
                card.y + half * static_cast<float>(CosDeg(card.Rotation)), "blocker1", 0, 0, Between(1, 1.5), 1);
      p->Rotation = card.Rotation;
      p->AddPhase(250, 0, 0, 1.2f, 0, 0, 250, 0);
      p->AddPhase(500, 0, 1, 1.2f, 0, 0, 0, 500);
      p->StartPhases();
      break;
    }
    case TGameScreen::MOUSE_UNBLOCKER2:
      for (int i = 0; i < 16; ++i)
        Piece(px, py, "blocker2_particle", Between(-1, 1), Between(-2, -1), Between(-2, 2), 1);
      break;
    case TGameScreen::MOUSE_UNBLOCKER3:
      Piece(px, py, "blocker3_particle", 0, Between(-2, -1), 0, 1);
      break;
    case TGameScreen::MOUSE_UNBLOCKER4:
      for (int i = 0; i < 46; ++i) {
        InsideCard(card, px, py);
        Piece(px, py, "blocker4_particle", Between(-3, -1), Between(-3, -1), Between(-1, 1), Between(0.25, 1));
      }
      break;
    case TGameScreen::MOUSE_UNBLOCKER5:
      for (int i = 0; i < 12; ++i) {
        InsideCard(card, px, py);
        ParticlePtr p = Piece(px, py, "blocker5_particle", Between(-1, 1), Between(-2, -1), Between(-2, 2), 1);
        p->SetFade(200, 300, 4000);
        p->SetDelay(110.0f * static_cast<float>(i));
      }
      break;
    default:
      break;
  }
}
}  // namespace

int TGameScreen::AddItemToMouse(const CardPtr& card) {
  const int code = ItemOf(*card);
  // A held item is never replaced: it may be the only one its blocker will get.
  if (mouseItem == 0 && code != 0) mouseItem = code;
  SparkleCover(*card);
  Play(pickedUpUnBlockerSound);
  SetMouseIcon();
  DropUnusableItem();
  return 0;
}

int TGameScreen::SetMouseIcon() {
  if (const Item* item = FindItem(mouseItem)) Game.Mouse.Image2 = ImageBank.Find(item->icon);
  return 0;
}

int TGameScreen::ResetMouseItem() {
  mouseItem = 0;
  Game.Mouse.Image2 = nullptr;
  return 0;
}

void TGameScreen::DropUnusableItem() {
  const Item* item = FindItem(mouseItem);
  if (!item || !level) return;
  for (const CardPtr& card : level->gameCardPile->cards)
    if ((*card).*(item->blocker)) return;
  ResetMouseItem();
}

void TGameScreen::UseHeldItemOn(const CardPtr& card) {
  const Item* item = FindItem(mouseItem);
  if (!item) return;
  if (!((*card).*(item->blocker))) {
    card->ShakeCard(kMissShake);
    return;
  }
  (*card).*(item->blocker) = 0;
  TakeSprite(*card, item->spriteKind);
  const int code = mouseItem;
  RemoveBlocker(card, this->*(item->sound));
  RemovalPieces(*card, code);
}

// The sprite of the removed blocker is already on its way (TakeSprite).
int TGameScreen::RemoveBlocker(const CardPtr&, const SoundPtr& sound) {
  Play(removeBlockerSnd);
  Play(sound);
  ResetMouseItem();
  return 0;
}
