// The card table's HUD: star bar and stars, counters, hint arrow, tooltips and particles.
#include <cmath>
#include <string>

#include "common/seeded_random.h"
#include "draw.h"
#include "job_list.h"
#include "ornaments.h"
#include "panel.h"
#include "text_art.h"

namespace {

// Shared by the empty bar, the full bar and the frame. They have to agree on this size for the
// pieces to line up when laid over each other.
constexpr double kBarW = 420, kBarH = 36;

// Only adds the outline, inset equally on all sides. At inset 5 it is 410 by 26 with a radius of
// 13, so the ends remain half circles.
void bar_capsule(cairo_t* cr, double inset) {
  rounded_rect(cr, inset, inset, kBarW - 2 * inset, kBarH - 2 * inset, (kBarH - 2 * inset) / 2);
}

// Paints a gold capsule at inset 1 and a dark one at inset 5, leaving a rim 4 pixels wide. Both
// bars start from it, so their rims match exactly.
void bar_shell(Canvas& pic) {
  cairo_t* cr = pic.cr();
  bar_capsule(cr, 1);
  linear_source(cr, 0, 0, 0, kBarH, {{0, pal::gold_light}, {0.5, pal::gold}, {1, pal::gold_dark}});
  cairo_fill(cr);
  bar_capsule(cr, 5);
  linear_source(cr, 0, 5, 0, kBarH - 5, {{0, pal::night}, {1, hex(0x2A3558)}});
  cairo_fill(cr);
}

// The empty bar: a dark groove in a gold rim.
void bar_empty(Output& out) {
  Canvas pic(kBarW, kBarH);
  bar_shell(pic);
  cairo_t* cr = pic.cr();
  // The fill in bar_shell emptied the path, so the groove's outline is built again for the faint
  // sheen.
  bar_capsule(pic.cr(), 5);
  radial_source(cr, kBarW / 2, 6, 0, kBarW / 2, {{0, pal::snow, 0.08}, {1, pal::snow, 0}});
  cairo_fill(cr);
  out.png(pic, "graphics/table/bar_empty.png");
}

// The full bar: the same rim filled with a glowing candy stripe; the game shows its left part.
void bar_full(Output& out) {
  Canvas pic(kBarW, kBarH);
  bar_shell(pic);
  cairo_t* cr = pic.cr();
  cairo_save(cr);
  bar_capsule(cr, 5);
  // Keeps the colour, stripes and gloss inside the groove, so the gold rim stays untouched. The
  // restore at the end lifts the clip.
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, kBarW, kBarH);
  linear_source(cr, 0, 5, 0, kBarH - 5, {{0, lighter(pal::berry, 0.35)}, {0.5, pal::berry}, {1, pal::wine}});
  cairo_fill(cr);
  // Stripes are 10 wide, repeat every 22 pixels and lean 26 to the right towards the top. Starting
  // at -40 gives the slanted tops at the left end their stripes too: the one at x = -18 reaches
  // the top edge from 8 to 18.
  for (double x = -40; x < kBarW + 40; x += 22) {
    cairo_move_to(cr, x, kBarH);
    cairo_line_to(cr, x + 10, kBarH);
    cairo_line_to(cr, x + 10 + 26, 0);
    cairo_line_to(cr, x + 26, 0);
    cairo_close_path(cr);
  }
  set_colour(cr, pal::snow, 0.55);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 5, kBarW, (kBarH - 10) * 0.45);
  linear_source(cr, 0, 5, 0, kBarH / 2, {{0, pal::snow, 0.45}, {1, pal::snow, 0.05}});
  cairo_fill(cr);
  cairo_restore(cr);
  out.png(pic, "graphics/table/bar_full.png");
}

// A ring around the bar (transparent where the bar lies), with holly at both ends.
void bar_frame(Output& out) {
  Canvas pic(480, 70);
  cairo_t* cr = pic.cr();
  // The bar's place within the frame picture is x = 30, y = 17, so the frame has to be shown that
  // far left of and above the bar.
  const double x = (480 - kBarW) / 2, y = (70 - kBarH) / 2;
  soft_shadow(
      pic, [&](cairo_t* c) { rounded_rect(c, x - 8, y - 8, kBarW + 16, kBarH + 16, kBarH / 2 + 8); }, 0, 4, 8, 0.5);
  // Both outlines run the same way round, so the default winding rule would fill the middle as
  // well. Under even-odd the area inside both is skipped and only the ring is painted.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  rounded_rect(cr, x - 8, y - 8, kBarW + 16, kBarH + 16, kBarH / 2 + 8);
  rounded_rect(cr, x + 1, y + 1, kBarW - 2, kBarH - 2, kBarH / 2 - 1);
  linear_source(cr, 0, y - 8, 0, y + kBarH + 8, {{0, hex(0x35507F)}, {1, pal::night}});
  cairo_fill(cr);
  // Back to the default rule, so that the fills of the holly sprigs below don't inherit even-odd.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  rounded_rect(cr, x - 7, y - 7, kBarW + 14, kBarH + 14, kBarH / 2 + 7);
  set_colour(cr, pal::gold, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  holly_sprig(cr, x - 4, y + kBarH / 2, 30, -90);
  holly_sprig(cr, x + kBarW + 4, y + kBarH / 2, 30, 90);
  out.png(pic, "graphics/hud/bar_frame.png");
}

void stars_strip(Output& out) {
  // Two cells of 44 pixels side by side, with the star centred in each at x = 22 and 66. Their
  // order matters to whoever cuts the strip.
  Canvas strip(88, 44);
  gold_star(strip.cr(), 22, 23, 20, false);
  gold_star(strip.cr(), 66, 23, 20, true);
  out.png(strip, "graphics/table/stars.png");
}

void big_star(Output& out) {
  Canvas pic(128, 128);
  cairo_t* cr = pic.cr();
  // The glow fades to nothing 64 pixels from its centre, so painting the whole canvas leaves the
  // corners clear. Glow, shadow, star and glint are layered in that order.
  radial_source(cr, 64, 66, 10, 64, {{0, pal::gold_light, 0.55}, {1, pal::gold_light, 0}});
  cairo_paint(cr);
  soft_shadow(
      pic, [](cairo_t* c) { star_path(c, 64, 67, 56, 27); }, 0, 4, 6, 0.45);
  gold_star(cr, 64, 67, 56, true);
  sparkle(cr, 38, 40, 9, pal::snow, 0.9);
  out.png(pic, "graphics/table/star.png");
}

void tick(Output& out) {
  Canvas pic(32, 32);
  green_tick(pic.cr(), 6, 17, 13, 24, 26, 8, 5, 0.3);
  out.png(pic, "graphics/table/tick.png");
}

// A bright four-pointed flare for star flashes and bursts (drawn additively).
void cross_particle(Output& out) {
  Canvas pic(64, 64);
  cairo_t* cr = pic.cr();
  // The round core ends at 22 pixels while the flare's arms reach 31, just inside the half-width
  // of 32, and fade out at their tips.
  radial_source(cr, 32, 32, 0, 22, {{0, pal::snow, 0.9}, {0.3, pal::gold_light, 0.5}, {1, pal::gold_light, 0}});
  cairo_paint(cr);
  glint_path(cr, 32, 32, 31, 0.1);
  radial_source(cr, 32, 32, 0, 31, {{0, pal::snow}, {0.6, pal::gold_light, 0.8}, {1, pal::gold_light, 0}});
  cairo_fill(cr);
  out.png(pic, "graphics/table/cross_particle.png");
}

// Writes the one-pixel canvas just as it was created, with nothing drawn on it.
void empty_image(Output& out) {
  Canvas pic(1, 1);
  out.png(pic, "graphics/table/emptyimage.png");
}

void snowflake_picture(Output& out) {
  Canvas pic(24, 24);
  // The radius plus half the line width is 10.5 + 0.9 = 11.4, so the round line ends just fit
  // within the 12 pixels on each side.
  snowflake(pic.cr(), 12, 12, 10.5, 1.8, 0, pal::snow, 0.95);
  out.png(pic, "graphics/table/snowflake.png");
}

// A ring of light with glints, shown where a hidden card is revealed.
void reveal_particle(Output& out) {
  Canvas pic(64, 64);
  cairo_t* cr = pic.cr();
  // The ring is brightest at 8 + 0.6 * 22 = 21.2 pixels from the centre, close to the radius of 22
  // where the glints sit.
  radial_source(cr, 32, 32, 8, 30, {{0, pal::ice, 0}, {0.6, pal::snow, 0.75}, {1, pal::ice, 0}});
  cairo_paint(cr);
  for (int i = 0; i < 6; ++i) {
    const double a = deg(i * 60 + 15);
    sparkle(cr, 32 + 22 * std::cos(a), 32 + 22 * std::sin(a), i % 2 ? 5 : 7, pal::snow);
  }
  out.png(pic, "graphics/table/revealCardParticle.png");
}

// The two sparkles every effect scatters: a sharp glint and a soft starburst.
void sparkle_particles(Output& out) {
  Canvas one(32, 32);
  sparkle(one.cr(), 16, 16, 15, pal::snow);
  out.png(one, "graphics/particles/particle1.png");
  Canvas two(32, 32);
  cairo_t* cr = two.cr();
  radial_source(cr, 16, 16, 0, 15, {{0, pal::snow, 0.95}, {0.35, pal::gold_light, 0.55}, {1, pal::gold_light, 0}});
  cairo_paint(cr);
  // An eight-pointed star with its notches at 3.5 pixels gives thin rays, which fade out exactly
  // at their tips.
  star_path(cr, 16, 16, 13, 3.5, 8);
  radial_source(cr, 16, 16, 0, 13, {{0, pal::snow}, {1, pal::snow, 0}});
  cairo_fill(cr);
  out.png(two, "graphics/particles/particle2.png");
}

// Score numbers that float up from a played card.
void score_particle(Output& out, int points) {
  // The points value goes into both the text and the file name: 15 draws "+15" into
  // particle15.png. Values 1 and 2 would overwrite the pictures from sparkle_particles.
  Canvas pic(80, 40);
  TitleStyle style;
  style.top = pal::snow;
  style.bottom = pal::gold_light;
  style.outline = pal::wine;
  style.outline_width = 0.12;
  style.gloss = false;
  title_text(pic, "+" + std::to_string(points), Font::Main, 40, 20, 76, 34, style);
  out.png(pic, "graphics/particles/particle" + std::to_string(points) + ".png");
}

// The hint arrow, pointing up.
void hint_arrow(Output& out) {
  Canvas pic(48, 64);
  cairo_t* cr = pic.cr();
  // One outline serves the shadow and the arrow itself, so the two can't drift apart.
  auto arrow = [](cairo_t* c) {
    cairo_move_to(c, 24, 3);
    cairo_line_to(c, 45, 28);
    cairo_line_to(c, 32, 28);
    cairo_line_to(c, 32, 60);
    cairo_line_to(c, 16, 60);
    cairo_line_to(c, 16, 28);
    cairo_line_to(c, 3, 28);
    cairo_close_path(c);
  };
  soft_shadow(pic, arrow, 0, 2, 4, 0.5);
  arrow(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  set_colour(cr, pal::snow);
  // Half of the 4-pixel stroke lies inside the outline and is covered by the gradient fill, which
  // leaves a white edge of 2 pixels. The stroke must keep the path for that fill.
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  linear_source(cr, 0, 3, 0, 60, {{0, pal::gold_light}, {0.5, pal::gold}, {1, pal::cranberry}});
  cairo_fill(cr);
  out.png(pic, "graphics/gui/arrow.png");
}

void tooltip_panel(Output& out, int w, int h, const std::string& path) {
  Canvas pic(w, h);
  PanelStyle style;
  style.radius = 12;
  style.rim_width = 2;
  style.alpha = 0.92;
  style.shadow = 0;
  // With the shadow set to 0 a margin of 1 pixel is enough; score_panel uses 10.
  paint_panel(pic, 1, style);
  out.png(pic, path);
}

// The hat counter of the HUD.
void chefhat_counter(Output& out) {
  Canvas pic(56, 56);
  soft_shadow(
      pic, [](cairo_t* c) { cairo_arc(c, 28, 26, 22, 0, 2 * kPi); }, 0, 3, 5, 0.45);
  chef_hat(pic.cr(), 28, 52, 48, 48, pal::cranberry);
  out.png(pic, "graphics/hud/chefhat.png");
}

// The deck-count icon: a small fanned stack of card backs.
void deck_counter(Output& out) {
  Canvas pic(48, 48);
  cairo_t* cr = pic.cr();
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 24, 26);
    // The cards turn by -14, 0 and 14 degrees around the same point, each painted over the one
    // before.
    cairo_rotate(cr, deg(-14 + i * 14));
    // The shadow turns with its card but is offset the same way for all three, because soft_shadow
    // applies the offset without the rotation.
    soft_shadow(
        pic, [](cairo_t* c) { rounded_rect(c, -11, -16, 22, 32, 3); }, 1, 2, 3, 0.4);
    rounded_rect(cr, -11, -16, 22, 32, 3);
    set_colour(cr, pal::snow);
    cairo_fill(cr);
    rounded_rect(cr, -9, -14, 18, 28, 2);
    linear_source(cr, 0, -14, 0, 14, {{0, pal::berry}, {1, pal::wine}});
    cairo_fill(cr);
    // Only the last card gets the snowflake, as it lies on top and is the one seen whole.
    if (i == 2) snowflake(cr, 0, 0, 6, 1.2, 0, pal::snow);
    cairo_restore(cr);
  }
  out.png(pic, "graphics/hud/deckcount.png");
}

// A plaque behind the score and multiplier labels.
void score_panel(Output& out) {
  // Tall enough for both lines below the icicles, which hang 29 pixels from the picture's top.
  Canvas pic(300, 110);
  PanelStyle style;
  style.radius = 16;
  style.alpha = 0.85;
  style.snow_cap = true;
  paint_panel(pic, 10, style);
  out.png(pic, "graphics/hud/score_panel.png");
}

}  // namespace

// Only queues the drawing functions. Tooltips and score numbers share a function each, so small
// lambdas supply their sizes, paths and values.
void add_hud_art(JobList& jobs) {
  jobs.push_back({"bar_empty", bar_empty});
  jobs.push_back({"bar_full", bar_full});
  jobs.push_back({"bar_frame", bar_frame});
  jobs.push_back({"stars", stars_strip});
  jobs.push_back({"star", big_star});
  jobs.push_back({"tick", tick});
  jobs.push_back({"cross_particle", cross_particle});
  jobs.push_back({"emptyimage", empty_image});
  jobs.push_back({"snowflake", snowflake_picture});
  jobs.push_back({"revealCardParticle", reveal_particle});
  jobs.push_back({"particle1+2", sparkle_particles});
  // Each job copies its points value, because the loop variable is gone by the time the job runs.
  for (int points : {0, 5, 10, 15, 20, 25, 30, 50})
    jobs.push_back({"particle" + std::to_string(points), [points](Output& out) { score_particle(out, points); }});
  jobs.push_back({"arrow", hint_arrow});
  jobs.push_back(
      {"slotSmallTooltip", [](Output& out) { tooltip_panel(out, 340, 60, "graphics/gui/slotSmallTooltip.png"); }});
  jobs.push_back({"slotTooltip", [](Output& out) { tooltip_panel(out, 340, 110, "graphics/gui/slotTooltip.png"); }});
  jobs.push_back({"tooltip", [](Output& out) { tooltip_panel(out, 340, 110, "graphics/store/tooltip.png"); }});
  jobs.push_back({"chefhat", chefhat_counter});
  jobs.push_back({"deckcount", deck_counter});
  jobs.push_back({"score_panel", score_panel});
}
