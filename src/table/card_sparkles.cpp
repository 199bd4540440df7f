/*
 * Scatters count sparkles at random points in the card's unturned box, up to w2 and h2 from its
 * position.
 */
#include "table/card_sparkles.h"

#include "core/sparkle.h"
#include "platform/particle_list.h"
#include "platform/random.h"

void SparkleOverCard(const TCard& card, int count) {
  for (int i = 0; i < count; ++i) {
    const float px = card.x + static_cast<float>(RandomInt(-card.w2, card.w2));
    const float py = card.y + static_cast<float>(RandomInt(-card.h2, card.h2));
    AddSparkle(Particles, px, py);
  }
}
