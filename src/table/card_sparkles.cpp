#include "table/card_sparkles.h"

#include "core/particle_image.h"
#include "platform/particle_list.h"
#include "platform/random.h"

void SparkleOverCard(const TCard& card, int count) {
  for (int i = 0; i < count; ++i) {
    const float px = card.x + static_cast<float>(RandomInt(-card.w2, card.w2));
    const float py = card.y + static_cast<float>(RandomInt(-card.h2, card.h2));
    ParticlePtr p = Particles.AddNew(px, py, RandomParticleImage(), RandomFloat(-0.25, 0.25), RandomFloat(-0.25, 0.25),
                                     0, 300, 1, 1, RandomFloat(-1, 1), RandomFloat(0.5, 0.75), 0);
    p->Color = TColor(RandRange(100, 255), RandRange(100, 255), RandRange(100, 255));
    p->maxAlpha = 0.7f;
    p->SetFade(250, 300, 500);
  }
}
