// Cards in flight: delayed starts, eased or falling paths, trails, and what a landing sets off.
#include "core/debug_log.h"
#include "core/program_globals.h"
#include "platform/game.h"
#include "platform/maths.h"
#include "platform/particle_list.h"
#include "platform/random.h"
#include "table/game_card_pile.h"
#include "table/game_screen.h"
#include "table/holder.h"
#include "table/level.h"
#include "table/table_sound.h"

namespace {
// itemCard tracks a card's exit: 1 or 2 asks for a second leg off the bottom or top once the card
// lands, and 100 marks that leg as under way.
constexpr int kExitsBottom = 1, kExitsTop = 2, kLeaving = 100;
constexpr float kTopExitY = -150;
constexpr float kTrailInterval = 4;
constexpr int kTrailParticles = 3, kCoinBurst = 20;

float Ease(int tweenType, float a, float b, float t) {
  switch (tweenType) {
    case 3:
      return SmoothLerpOut(a, b, t);
    case 4:
      return SmoothLerpIn(a, b, t);
    default:
      return SmoothLerp(a, b, t);
  }
}

// The pitch stays with the sound for its later plays.
void SetRandomPitch(const SoundPtr& sound) {
  const float pitch = RandomFloat(0.9, 1.2);
  if (sound) sound->pitch = pitch;
}

// The picture that names a special card found on the discard pile, and its tutorial.
void Announce(const ImagePtr& picture, int tutorial) {
  Play(GameScreen.cardFoundSnd);
  ParticlePtr p =
      TParticle::CreateSpecial(ScreenWidth / 2, ScreenHeight / 4, picture, 0, 0.2f, 0, 0, 0, 0, 0, 0.5f, 0.002f);
  p->SetFade(250, 1000, 1000);
  Particles.Add(p);
  GameScreen.ShowTutorial(tutorial, "", "");
}

void BurstCoins(const TCard& card) {
  for (int i = 0; i < kCoinBurst; ++i) {
    const float dx = RandomFloat(-2, 2);
    const float dy = RandomFloat(-3, -2);
    const float scale = RandomFloat(0.5, 0.7);
    ParticlePtr p = GameScreen.SpecialcardParticles.AddNew(
        static_cast<float>(static_cast<int>(card.x)), static_cast<float>(static_cast<int>(card.y)), GameScreen.coinImg,
        dx, dy, 0.03f, 0, 0, 1, 1, scale, 0, 4000);
    p->Data1 = 200;
  }
}

std::shared_ptr<TGameCardPile> TablePile() { return GameScreen.level ? GameScreen.level->gameCardPile : nullptr; }
}  // namespace

// moveTimer is the progress of a move from 0 to 1, fed by the pile's moveSpeed: at 0.009 and a
// Delta of 1, an eased card lands on its 112th tick. A card whose delay runs out starts moving in
// that same tick, because the test of moving comes after the countdown.
void THolder::Manage() {
  for (const CardPtr& card : cards) {
    TCard& c = *card;
    if (c.moveDelay != 0) {
      c.moveDelayTimer -= c.moveDelayAmount * Delta;
      if (c.moveDelayTimer <= 0) {
        c.moving = 1;
        c.moveDelay = 0;
      }
    }
    if (c.moving == 0) {
      c.moveTimer = 0;
      continue;
    }
    c.movex = 1;
    c.moveTimer += moveSpeed * Delta;
    Move(c);
    Trail(c);
    // A falling card has no end point, so it counts as landed once it is well below the screen;
    // moveTimer is ignored for it.
    const bool landed = c.useGravity == 0 ? c.moveTimer >= 1 : c.y > ScreenHeight + c.h + c.h2;
    if (landed) Land(card);
  }
}

void THolder::Move(TCard& c) {
  if (c.useGravity != 0) {
    c.TSprite::Move();
    c.ManageRotation();
    return;
  }
  const float t = c.moveTimer;
  c.x = Ease(c.tweenType, c.ox, c.ex, t);
  c.y = Ease(c.tweenType, c.oy, c.ey, t);
  if (c.fadeOut != 0) c.Alpha = Ease(c.tweenType, 1, 0, t);
  c.Rotation = SmoothLerp(c.oldr, c.newr, t);
}

void THolder::Trail(TCard& c) {
  if (c.moveBackToOrigin != 0 || GameScreen.OutroAnimRunning() || GameScreen.Player.SaveData.showBlurEffect == 0)
    return;
  // The pointer is held for the whole method because now only views the name inside the pile.
  const HolderPtr pile = c.Holder();
  const std::string_view now = pile ? std::string_view(pile->name) : std::string_view();
  const bool played = now == "TDiscardPile" && PileNamed(c.oldHolder, "GameCardPile");
  const bool leaving = now == "TMovingCardPile";
  if (!played && !leaving) return;
  // The counter belongs to the pile, not the card, so two cards trailing at once run it down twice
  // as fast. Adding the interval instead of resetting keeps the remainder: with a Delta of 1, a
  // lone card gets three particles every fourth tick.
  holderParticleCounter -= Delta;
  if (holderParticleCounter > 0) return;
  holderParticleCounter += kTrailInterval;
  for (int i = 0; i < kTrailParticles; ++i) {
    if (played)
      GameScreen.CreateMovingCardParticles(c.x, c.y, c.image, c.Rotation, c.pos);
    else
      GameScreen.CreateMovingSpecialCardParticles(c.x, c.y, c.image, c.Rotation, c.pos);
  }
}

void THolder::Land(const CardPtr& card) {
  TCard& c = *card;
  // One-shot power-up flags end with any landing.
  GameScreen.usingPepperGrinder = 0;
  // These are the indices under which the inventory's Ace, useful card and pick card power-ups
  // lock themselves; clearing one lets that power-up fire again.
  for (int item : {3, 9, 20, 21})
    if (GameScreen.usingStoreItem[item] == 1) GameScreen.usingStoreItem[item] = 0;

  if (c.addBonus == 1) {
    c.addBonus = 0;
    GameScreen.barMovement += GameScreen.barAmount / 2;
    GameScreen.CreateCardScoreParticles(c.x, c.y + static_cast<float>(c.h / 4), 10, 1);
  } else {
    // The speed is the pile's, so other cards still in flight here return to the default too.
    moveSpeed = DEFAULT_SPEED;
  }

  if (c.fadeOut != 0) c.Alpha = 0;
  // A card leaving at the top stops above the screen, where the off-screen test of a tall
  // card never finds it, so its exit ends when this move does.
  const bool leftAtTop = c.itemCard == kLeaving && c.ey < 0;
  // This test has to come before SendOffScreen, which sets both itemCard and a negative ey; after
  // it, a card just sent upwards would be removed before its exit began.
  if (c.remove != 0 || leftAtTop) cards.Remove(card);

  c.moveTimer = 0;
  c.moving = 0;
  // The timer can overshoot 1, so position and angle are set to their exact ends. The start point
  // moves there too, which lets SendOffScreen begin a second leg by changing little more than ey.
  c.x = c.ex;
  c.y = c.ey;
  c.ox = c.x;
  c.oy = c.y;
  c.Rotation = c.newr;
  c.magicAlpha = 0;
  c.SetPos(c.x, c.y);
  if (c.poly) c.poly->SetAngle(c.Rotation);

  const auto table = TablePile();
  if (c.moveBackToOrigin != 0) {
    c.oldr = c.newr;
    c.moveBackToOrigin = 0;
    if (table && c.addBonus == 0) table->CheckAllOverlap();
  }
  // A second leg sets moving again, so the AnyMoving test below does not hand back clicking while
  // a card still in the pile has that leg to go.
  SendOffScreen(c);
  if (!AnyMoving()) GameScreen.Player.canClick = 1;
  if (name == "TDiscardPile") LandOnDiscardPile(c);
  if (table) table->SetMove(1);
}

void THolder::SendOffScreen(TCard& c) {
  if (c.itemCard != kExitsBottom && c.itemCard != kExitsTop) return;
  const bool bottom = c.itemCard == kExitsBottom;
  c.moving = 1;
  c.ey = bottom ? static_cast<float>(ScreenHeight + c.h) : kTopExitY;
  c.itemCard = kLeaving;
  c.oldr = c.newr = 0;
  if (bottom) {
    if (c.suit == "wild") Play(GameScreen.coinsFallingSnd);
  } else if (c.suit == "money") {
    Play(GameScreen.coinsFallingSnd);
    BurstCoins(c);
    if (GameScreen.miniGameMode == 0) GameScreen.Player.roundScore += 25;
  }
}

void THolder::LandOnDiscardPile(TCard& c) {
  if (c.scatter == 0 && c.fadeOut == 0) {
    SetRandomPitch(GameScreen.cardlandSnd);
    Game.Channels.PlayGameSound(GameScreen.cardlandSnd, nullptr, 0.7f);
  }
  // The pitch is set ahead of the branches below because they play this sound, directly or through
  // Announce.
  SetRandomPitch(GameScreen.cardFoundSnd);
  if (c.specialCard != 0) {
    DebugLog("Special Card...");
    if (c.chefHat != 0) {
      DebugLog("Chef Card...");
      Play(GameScreen.cardFoundSnd);
    }
  }
  if (c.suit == "wild") {
    Announce(GameScreen.wildCardFoundImage, 3);
    GameScreen.removeDiscardCard = 1;
  } else if (c.suit == "money") {
    Announce(GameScreen.moneyFoundImage, 14);
    GameScreen.removeDiscardCard = 1;
  } else if (c.suit == "pick" && c.showpick == 1) {
    // The pick card stays on the pile, where it takes any card.
    Announce(GameScreen.pickFoundImage, 15);
    // Moving showpick on from 1 keeps a later landing from announcing the same card again.
    c.showpick = 2;
  }
  if (GameScreen.IsMiniGameCard(c.suit)) {
    Play(GameScreen.cardFoundSnd);
    GameScreen.removeDiscardCard = 1;
  }
}

int THolder::AnyMoving() const {
  for (const CardPtr& card : cards)
    if (card->moving != 0) return 1;
  return 0;
}
