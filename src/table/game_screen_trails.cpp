// Sparkles behind what flies over the table: cards on their way to a pile, and the special
// cards and coins in flight, which leave a sparkle every 10 ticks.
#include "core/particle_image.h"
#include "platform/game.h"
#include "platform/random.h"
#include "table/game_screen.h"

namespace {
constexpr int kTrailing = 200;  // a special card's particle that leaves a trail
constexpr int kSparkle = 100;   // a sparkle of a trail, which leaves none itself
constexpr float kTrailSpacing = 10;

// A sparkle at a random point of the image's rectangle centred on (x, y).
void AddCardSparkle(TParticleList& list, float x, float y, const ImagePtr& image) {
  const float w = image ? static_cast<float>(image->w) : 0, h = image ? static_cast<float>(image->h) : 0;
  const float px = x - w / 2 + RandomFloat(0, w);
  const float py = y - h / 2 + RandomFloat(0, h);
  list.AddNew(px, py, RandomParticleImage(), 0, 0, 0, 600, 1, 1, RandomFloat(-1, 1), RandomFloat(0.3, 0.75), 0);
}
}  // namespace

int TGameScreen::CreateMovingCardParticles(float x, float y, const ImagePtr& image, float, int) {
  AddCardSparkle(cardParticles, x, y, image);
  return 0;
}

int TGameScreen::CreateMovingSpecialCardParticles(float x, float y, const ImagePtr& image, float, int) {
  AddCardSparkle(SpecialcardParticles, x, y, image);
  return 0;
}

void TGameScreen::SparkleTrail(TParticleList& list) {
  const bool special = &list == &SpecialcardParticles;
  // Sparkles go in at the head, behind the walk, so none is visited in the same pass.
  for (const ParticlePtr& p : list) {
    if (special ? p->Data1 != kTrailing : p->Data1 == kSparkle) continue;
    coinParticleCounter -= Delta;
    if (coinParticleCounter > 0) continue;
    coinParticleCounter += kTrailSpacing;
    const ParticlePtr sparkle =
        list.AddNew(p->x + RandomFloat(-15, 15), p->y + RandomFloat(-15, 15), RandomParticleImage(), 0, 0, 0, 500, 1, 1,
                    1, RandomFloat(0.5, 0.75), 0, 0, 1);
    sparkle->Data1 = kSparkle;
  }
}
