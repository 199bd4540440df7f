// Menu button pictures in data/menus/: each has a normal, a mouse-over ("MO") and a "_disabled"
// form. Captions are drawn by the game, so the pictures carry no text.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "card_backs.h"
#include "card_face.h"
#include "card_faces.h"
#include "draw.h"
#include "job_list.h"
#include "ornaments.h"
#include "pointer_art.h"

namespace {

enum class State { Normal, Hover, Disabled };
constexpr State kStates[] = {State::Normal, State::Hover, State::Disabled};

// Normal goes through the default branch and adds nothing, so the plain picture keeps the bare
// name, as in btn_main.png beside btn_mainMO.png.
std::string suffix(State state) {
  switch (state) {
    case State::Hover:
      return "MO";
    case State::Disabled:
      return "_disabled";
    default:
      return "";
  }
}

using Painter = std::function<void(Canvas&, State)>;

// Each state starts from its own blank canvas and the painter runs once for it. The grey look is
// applied here after painting, so a painter only has to tell Hover from the rest.
void write_states(Output& out, const std::string& name, int w, int h, const Painter& paint) {
  for (State state : kStates) {
    Canvas pic(w, h);
    paint(pic, state);
    if (state == State::Disabled) pic.desaturate(0.9, 0.3);
    out.png(pic, "menus/" + name + suffix(state) + ".png");
  }
}

// Fresh snow along a plate's top edge, between its rounded ends.
void snow_lip(cairo_t* cr, double x0, double x1, double y) {
  Points top, bottom;
  // About one bump per 28 pixels, but at least three on short plates. For btn_main the lip runs
  // from 15.5 to 244.5, and 229 / 28 gives 8 bumps: 17 points on top and 25 below.
  const int bumps = std::max(3, int((x1 - x0) / 28));
  for (int i = 0; i <= bumps * 2; ++i) top.push_back({x0 + (x1 - x0) * i / (bumps * 2), y - (i % 2 ? 2.2 : 0.6)});
  // Collected from right to left, so the outline goes out along the top and comes back along the
  // bottom as one closed ring.
  for (int i = bumps * 3; i >= 0; --i)
    bottom.push_back({x0 + (x1 - x0) * i / (bumps * 3), y + (i % 2 ? 5.5 : 3.5) + (i % 5 == 2 ? 3 : 0)});
  cairo_move_to(cr, top.front().first, top.front().second);
  smooth_open(cr, top);
  smooth_open(cr, bottom);
  cairo_close_path(cr);
  linear_source(cr, 0, y - 2, 0, y + 8, {{0, pal::snow}, {1, hex(0xDCE8F2)}});
  cairo_fill(cr);
}

// A glossy rounded plate with a gold rim; hovering warms it up and lights the rim.
void plate(Canvas& pic, State state, Rgb body, double radius, bool round = false, bool snow = false) {
  cairo_t* cr = pic.cr();
  const double w = pic.width(), h = pic.height();
  const double m = 3;  // room for the shadow and the hover glow
  // Glow, shadow, body, gloss clip and rim all use this one outline, so they stay aligned. It sits
  // one pixel high, leaving 2 pixels above and 4 below for the shadow that falls downward.
  auto shape = [&](cairo_t* c) {
    if (round)
      cairo_arc(c, w / 2, h / 2 - 1, std::min(w, h) / 2 - m, 0, 2 * kPi);
    else
      rounded_rect(c, m, m - 1, w - 2 * m, h - 2 * m, radius);
  };
  // The glow and shadow must come before the body, which then covers their middle and leaves only
  // the edges showing.
  if (state == State::Hover) soft_shadow(pic, shape, 0, 0, 6, 0.9, pal::gold_light);
  soft_shadow(pic, shape, 0, 2, 3, 0.5);
  const Rgb top = state == State::Hover ? lighter(body, 0.3) : lighter(body, 0.12);
  const Rgb bottom = state == State::Hover ? body : darker(body, 0.35);
  shape(cr);
  linear_source(cr, 0, m, 0, h - m, {{0, top}, {1, bottom}});
  cairo_fill(cr);
  // The gloss is a plain rectangle over the top 48%, so it needs the clip to follow the rounded
  // corners. The restore has to come before the rim, or the clip would cut away the outer half of
  // its stroke.
  cairo_save(cr);
  shape(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, w, h * 0.48);
  linear_source(cr, 0, m, 0, h * 0.48, {{0, pal::snow, 0.35}, {1, pal::snow, 0.06}});
  cairo_fill(cr);
  cairo_restore(cr);
  shape(cr);
  const Rgb rim = state == State::Hover ? pal::gold_light : pal::gold;
  linear_source(cr, 0, m, 0, h - m, {{0, lighter(rim, 0.4)}, {1, darker(rim, 0.25)}});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Drawn last so the snow lies over the rim, and pulled in by 0.7 of the radius at both ends to
  // stay off the corner curves.
  if (snow) snow_lip(cr, m + radius * 0.7, w - m - radius * 0.7, m);
}

// The radius is a share of the height, worked out when the painter runs: 0.32 of a 56 pixel button
// is 17.9. The capture is by value because the painter outlives this call.
Painter plain(Rgb body, double radius_share, bool snow = false) {
  return [=](Canvas& pic, State state) { plate(pic, state, body, pic.height() * radius_share, false, snow); };
}

// With dir 1 the tip points right, with -1 left. The stroke has the fill's colour and round joins,
// so it only thickens the triangle and softens its corners.
void arrow_glyph(cairo_t* cr, double cx, double cy, double s, int dir) {
  cairo_move_to(cr, cx + dir * s * 0.45, cy);
  cairo_line_to(cr, cx - dir * s * 0.25, cy - s * 0.5);
  cairo_line_to(cr, cx - dir * s * 0.25, cy + s * 0.5);
  cairo_close_path(cr);
  set_colour(cr, pal::snow);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, s * 0.16);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

Painter arrow_button(int dir) {
  return [=](Canvas& pic, State state) {
    // The radius of 0 is unused here because round selects the circle. The glyph's one pixel lift
    // below matches the raised centre of that circle.
    plate(pic, state, pal::evergreen, 0, true);
    arrow_glyph(pic.cr(), pic.width() / 2.0 + dir * 2, pic.height() / 2.0 - 1, pic.width() * 0.36, dir);
  };
}

// The check box: a cream well in a gold frame; the mark is a separate picture.
void check_box(Canvas& pic, State state) {
  plate(pic, state, pal::cranberry, 9);
  cairo_t* cr = pic.cr();
  // On the 44 pixel button this is a 24 pixel well from (10, 9), centred at y 21 like the plate
  // around it.
  rounded_rect(cr, 10, 9, pic.width() - 20, pic.height() - 20, 5);
  linear_source(cr, 0, 9, 0, pic.height() - 11, {{0, hex(0xE9DFC8)}, {1, pal::ivory}});
  cairo_fill(cr);
}

void check_mark(Output& out) {
  Canvas pic(44, 44);
  green_tick(pic.cr(), 12, 22, 19, 30, 34, 8, 5.5, 0.25);
  out.png(pic, "menus/check_mark.png");
}

// Option thumbnails: a miniature card or pointer in a frame.
void thumbnail(Canvas& pic, State state, const std::function<void(Canvas&)>& art, int art_w, int art_h) {
  cairo_t* cr = pic.cr();
  const double w = pic.width(), h = pic.height();
  if (state == State::Hover)
    soft_shadow(
        pic, [&](cairo_t* c) { rounded_rect(c, 3, 3, w - 6, h - 6, 6); }, 0, 0, 5, 0.95, pal::gold_light);
  // The art functions draw at fixed pixel positions, so the picture is made at its full size first
  // and then scaled into the frame.
  Canvas source(art_w, art_h);
  art(source);
  // The smaller ratio keeps the proportions and at least 4 pixels of margin. A 96 × 137 card in 72
  // × 100 gets min(0.667, 0.672), so it becomes 64 × 91.3; a 32 pixel pointer in 48 grows by 1.25.
  const double scale = std::min((w - 8) / art_w, (h - 8) / art_h);
  cairo_save(cr);
  cairo_translate(cr, (w - art_w * scale) / 2, (h - art_h * scale) / 2);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, source.surface(), 0, 0);
  // The filter belongs to the source pattern, so it has to be set after the source surface is
  // chosen.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
  cairo_paint(cr);
  cairo_restore(cr);
}

// Nothing is drawn yet: the job holds its own copies of the name, size and painter and uses them
// when it runs.
void add_states(JobList& jobs, const std::string& name, int w, int h, Painter paint) {
  jobs.push_back({"menus/" + name, [=](Output& out) { write_states(out, name, w, h, paint); }});
}

}  // namespace

void add_button_art(JobList& jobs) {
  add_states(jobs, "btn_main", 260, 56, plain(pal::cranberry, 0.32, true));
  add_states(jobs, "button1", 200, 50, plain(pal::cranberry, 0.32, true));
  add_states(jobs, "btn_small", 140, 44, plain(pal::evergreen, 0.32));
  add_states(jobs, "btn_hud", 148, 44, plain(hex(0x2D3F73), 0.32));
  add_states(jobs, "btn_finish", 96, 40, plain(pal::evergreen, 0.3));
  add_states(jobs, "btn_round", 64, 56, plain(pal::evergreen, 0.22));
  add_states(jobs, "btn_check", 44, 44, check_box);
  add_states(jobs, "btn_arrow_left", 64, 64, arrow_button(-1));
  add_states(jobs, "btn_arrow_right", 64, 64, arrow_button(1));
  jobs.push_back({"menus/check_mark", check_mark});
  for (int set = 1; set <= 3; ++set)
    add_states(jobs, "opt_front" + std::to_string(set), 72, 100, [set](Canvas& pic, State state) {
      thumbnail(
          pic, state, [set](Canvas& c) { draw_card_face(c, set, Suit::Hearts, 13); }, kCardW, kCardH);
    });
  for (int n = 1; n <= 12; ++n)
    add_states(jobs, "opt_back" + std::to_string(n), 72, 100, [n](Canvas& pic, State state) {
      thumbnail(
          pic, state, [n](Canvas& c) { draw_card_back(c, n); }, kCardW, kCardH);
    });
  for (int set = 1; set <= 4; ++set)
    add_states(jobs, "opt_mouse" + std::to_string(set), 48, 48, [set](Canvas& pic, State state) {
      // The plate already shows the hover, so the thumbnail is given Normal to keep it from adding
      // a second glow.
      plate(pic, state, hex(0x2D3F73), 10);
      thumbnail(
          pic, State::Normal, [set](Canvas& c) { draw_pointer_frame(c.cr(), set, 0, 2, 2, 28); }, 32, 32);
    });
}
