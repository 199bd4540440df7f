// How the table looks as a round ends: the cards of a won round fade where they lie while the
// deck's cards scatter across the screen (paying for each), under falling snow; the cards of a
// lost round fade and the discard pile sinks.
#include <vector>

#include "core/debug_log.h"
#include "core/program_globals.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/particle_list.h"
#include "platform/random.h"
#include "table/game_screen.h"
#include "table/level.h"

namespace {
constexpr int kScatterDelayStep = 7;  // ticks between two deck cards leaving
constexpr float kScatterSpeed = 0.004f;
constexpr float kSinkDistance = 250;

// The card stays where it is and fades out once its (zero-length) move begins.
void FadeInPlace(TCard& card) {
  card.fadeOut = 1;
  card.ox = card.ex = card.x;
  card.oy = card.ey = card.y;
  card.oldr = card.newr = card.Rotation;
}

// The card's blocker leaves with it.
void RemoveBlockerWith(TCard& card) {
  if (card.blocker) card.blocker->state = TCardBlocker::REMOVE;
}

}  // namespace

int TGameScreen::LevelEndEffect() {
  Player.canClick = 0;
  baramountmovement = 0.8f;
  OutroAnim->Start();
  if (miniGameMode != 0) return 0;
  for (const CardPtr& card : level->gameCardPile->cards) {
    FadeInPlace(*card);
    card->moveDelay = 1;
    card->moveDelayTimer = 0;
    card->moveDelayAmount = 1;
    card->moving = 0;
    RemoveBlockerWith(*card);
  }
  // The top card leaves first.
  std::vector<CardPtr> deck;
  for (const CardPtr& card : level->deck->cards) deck.push_back(card);
  int delay = 0;
  for (auto card = deck.rbegin(); card != deck.rend(); ++card) {
    ScatterCard(*card, *level->deck, delay, kScatterSpeed);
    delay += kScatterDelayStep;
  }
  for (const CardPtr& card : level->discardPile->cards) {
    FadeInPlace(*card);
    card->moveDelay = 1;
    card->moveDelayAmount = 1;
    card->moving = 0;
  }
  DebugLog("delayTimer=" + std::to_string(delay));
  return 0;
}

int TGameScreen::ScatterCard(const CardPtr& card, THolder& holder, int delay, float speed) {
  TCard& c = *card;
  c.moveDelay = 1;
  c.moveDelayTimer = static_cast<float>(delay);
  c.moveDelayAmount = 1;
  c.moving = 0;
  c.ox = c.x;
  c.oy = c.y;
  c.ex = RandomFloat(c.w, ScreenWidth - c.w);
  c.ey = RandomFloat(c.h, ScreenHeight - c.h);
  c.oldr = c.newr = c.Rotation;
  c.tweenType = 4;
  c.addBonus = 1;
  c.fadeOut = 1;
  holder.moveSpeed = speed;
  holder.checkOverlap = 0;
  return 0;
}

int TGameScreen::LevelFailEndEffect() {
  Player.canClick = 0;
  OutroAnim->Start();
  for (const auto* pile : {&level->gameCardPile->cards, &level->deck->cards}) {
    for (const CardPtr& card : *pile) {
      FadeInPlace(*card);
      card->moving = 1;
      if (pile == &level->gameCardPile->cards) RemoveBlockerWith(*card);
    }
  }
  for (const CardPtr& card : level->discardPile->cards) {
    FadeInPlace(*card);
    card->moving = 1;
    card->Alpha = menuFadeAmount;
    if (card->blocker) card->blocker->Alpha = menuFadeAmount;
    card->ey = card->y + kSinkDistance;
  }
  return 0;
}

void TGameScreen::AddOutroSnowflake() {
  if (static_cast<float>(RandRange(0, 100)) * Delta >= 40) return;
  int width = 0, height = 0;
  Game.GetResolution(width, height);
  const float x = static_cast<float>(RandomInt(-Game.WideScreenLeft(), width));
  ParticlePtr p = Particles.AddNew(x, -24, ImageBank.Find("snowflake"), 0, 0, 0.003f, 0, 0, 1, RandomFloat(-1, 1),
                                   RandomFloat(0.5, 0.8), RandomFloat(-0.001, 0), 0, 0, 1);
  p->SetFade(600, RandomFloat(800, 2000), 1250);
  const int grey = RandomInt(200, 255);
  p->Color = TColor(grey, grey, grey);
  p->NoOutOfBounds = 1;
  p->StoreCentreCoords();
  p->UserMove = [](TParticle& flake) { SnowParticleMove(flake); };
  p->SineCounter.Init(0, 360, 1, 0);
  p->sineAmount = 15;
}

int SnowParticleMove(TParticle& p) {
  p.dy += p.ygravity * Delta;
  p.centreX += p.dx * Delta;
  p.centreY += p.dy * Delta;
  const float wobble = p.SineCounter.ratio * p.sineAmount;
  p.x = p.sineDirection ? p.centreX - wobble : p.centreX + wobble;
  p.y = p.centreY;
  return 0;
}
