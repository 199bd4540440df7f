// What flies from a played card to a counter of the screen's layout: the peak coin to the coin
// counter (10 points on arrival) and the chef hat to the hat counter (one hat fewer to find).
#include "core/layout.h"
#include "platform/game.h"
#include "platform/random.h"
#include "table/game_screen.h"
#include "table/table_sound.h"

namespace {
constexpr int kSlowStart = 2, kQuadraticInOut = 4;
constexpr int kCoinPoints = 10;

// A particle arrives once: later ticks of its fade must not count it again.
bool FirstArrival(TParticle& p) {
  if (p.Alpha != 1.0f) return false;
  p.SetFade(0, 0, 300);
  p.Alpha = 0.999f;
  return true;
}
}  // namespace

ParticlePtr TGameScreen::FlyToCounter(const CardPtr& card, const ImagePtr& image, const std::string& counter,
                                      float speed, float endScale) {
  const SpritePtr target = layout ? layout->layoutImages.Find(counter) : nullptr;
  if (!target) return nullptr;
  const float rotate = card->x >= target->x ? -1.0f : 1.0f;
  ParticlePtr p = coinParticles.AddNew(card->x, card->y, image, 0, 0, 0, 0, 0, rotate, 2, 1, 0);
  p->startX = card->x;
  p->startY = card->y;
  p->endX = target->x;
  p->endY = target->y;
  p->moveSpeed = speed;
  p->tweenScale = 1;
  p->startScale = card->ScaleX;
  p->endScale = endScale;
  return p;
}

void TGameScreen::FlyPeakCoin(const CardPtr& card) {
  const ParticlePtr p = FlyToCounter(card, coinImg, "coins", 0.0065f, card->ScaleX / 1.2f);
  if (!p) return;
  p->frame = RandomInt(0, 1);
  p->tweenTypeX = kSlowStart;
  p->tweenTypeY = kQuadraticInOut;
  p->DestinationReached = [this](TParticle& arrived) { CoinCollected(arrived); };
}

int TGameScreen::CoinCollected(TParticle& p) {
  if (miniGameMode != 0 || !FirstArrival(p)) return 0;
  Play(coinCollectedSnd);
  Player.roundScore += kCoinPoints;
  return 0;
}

int TGameScreen::CheckChefhat(const CardPtr& card) {
  if (!card->chefHat) return 0;
  const ParticlePtr p = FlyToCounter(card, cardObjectiveParticleImg, "chefhat", 0.008f, card->ScaleX / 2);
  if (!p) return 0;
  p->tweenTypeX = p->tweenTypeY = kSlowStart;
  p->DestinationReached = [this](TParticle& arrived) { HatCollected(arrived); };
  return 0;
}

int TGameScreen::HatCollected(TParticle& p) {
  if (!FirstArrival(p)) return 0;
  CreateStarBarParticle(p.x, p.y);
  Play(coinCollectedSnd);
  noOfChefHats -= 1;
  return 0;
}
