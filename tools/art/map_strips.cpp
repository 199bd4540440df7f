// Two strips of the level map: the stars won under each round button and the map's title bar.
#include <string>

#include "common/seeded_random.h"
#include "draw.h"
#include "job_list.h"
#include "ornaments.h"

namespace {

constexpr int kStarsW = 72, kStarsH = 26;

// Frames 0 to 3: that many of the three stars lit; frame 4: a perfect round, all three lit
// and glowing.
void round_stars(Output& out) {
  Canvas pic(kStarsW * 5, kStarsH);
  cairo_t* cr = pic.cr();
  for (int frame = 0; frame < 5; ++frame) {
    const double x0 = frame * kStarsW;
    const bool perfect = frame == 4;
    if (perfect) {
      rounded_rect(cr, x0 + 2, 2, kStarsW - 4, kStarsH - 4, 10);
      radial_source(cr, x0 + kStarsW / 2.0, kStarsH / 2.0, 4, 36, {{0, pal::gold_light, 0.8}, {1, pal::gold, 0.1}});
      cairo_fill(cr);
    }
    for (int i = 0; i < 3; ++i) {
      const bool lit = perfect || i < frame;
      gold_star(cr, x0 + 14 + i * 22, kStarsH / 2.0 + (i == 1 ? -1 : 1), i == 1 ? 11 : 9.5, lit);
    }
    if (perfect) sparkle(cr, x0 + kStarsW - 10, 6, 9, pal::snow);
  }
  out.png(pic, "graphics/gui/roundstars.png");
}

// Across the top of the map, as wide as the wide screen.
void title_bar(Output& out) {
  Canvas pic(1366, 60);
  cairo_t* cr = pic.cr();
  cairo_rectangle(cr, 0, 0, 1366, 52);
  linear_source(cr, 0, 0, 0, 52, {{0, hex(0x2C6A50)}, {1, darker(pal::evergreen, 0.35)}});
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 50, 1366, 4);
  linear_source(cr, 0, 50, 0, 54, {{0, pal::gold_light}, {1, pal::gold_dark}});
  cairo_fill(cr);
  SeededRandom rng("selectLevel");
  for (double x = 12; x < 1366; x += 34) holly_sprig(cr, x, 55, 14, rng.Range(-30, 30));
  for (double x = 40; x < 1366; x += 136) bauble(cr, x, 48, 5, (int(x) / 136) % 2 ? pal::gold : pal::berry);
  out.png(pic, "graphics/gui/selectLevel.png");
}

}  // namespace

void add_map_strip_art(JobList& jobs) {
  jobs.push_back({"gui/roundstars.png", round_stars});
  jobs.push_back({"gui/selectLevel.png", title_bar});
}
