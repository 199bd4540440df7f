/*
 * Adds one randomly tinted, fading sparkle to a list and returns it.
 */
#include "core/sparkle.h"

#include "core/particle_image.h"
#include "platform/random.h"

ParticlePtr AddSparkle(TParticleList& list, float x, float y) {
  ParticlePtr p = list.AddNew(x, y, RandomParticleImage(), RandomFloat(-0.25, 0.25), RandomFloat(-0.25, 0.25), 0, 300,
                              1, 1, RandomFloat(-1, 1), RandomFloat(0.5, 0.75), 0);
  // Each channel starts at 100, so no tint comes near black.
  p->Color = TColor(RandRange(100, 255), RandRange(100, 255), RandRange(100, 255));
  p->maxAlpha = 0.7f;
  p->SetFade(250, 300, 500);
  return p;
}
