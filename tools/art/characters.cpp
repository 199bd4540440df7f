// The story's cast, each in a few poses, and the closed-eyes patches that make them blink.
// The patches sit at the eye centres below; data/xml/game/blinks.xml gives the same offsets
// from each picture's centre.
#include <cmath>
#include <string>

#include "draw.h"
#include "job_list.h"
#include "ornaments.h"

namespace {

// Wave and Cheer differ only in the arms and what goes with them. All three painters open the
// mouth for anything but Stand, so a new pose would get an open smile by default.
enum class Pose { Stand, Wave, Cheer };

// cx, cy is the midpoint between the eyes, spacing the distance from there to each eye, and r the
// half width. Frostwig's eyes therefore sit at x = 160 and 200. The same values place the open
// eyes and size the blink patch, so both follow a change here.
struct Eyes {
  double cx, cy, spacing, r;
};

// Frostwig, the snowman: 360 x 540, eyes 95 above the centre.
constexpr Eyes kFrostwigEyes{180, 175, 20, 7};
// Hazel, the baker: 360 x 540, eyes 70 above the centre.
constexpr Eyes kHazelEyes{180, 200, 23, 7};
// Pip, the child: 300 x 440, eyes 2 below the centre.
constexpr Eyes kPipEyes{150, 222, 21, 8};

// Each eye is a circle stretched to 1.25 r in height, so r = 7 gives 8.75 px above and below the
// centre. The scaling is undone before the fill, but the path keeps its stretched shape. The
// highlight sits up and to the left in both eyes, as if lit from one side.
void open_eyes(cairo_t* cr, const Eyes& e) {
  for (double s : {-1.0, 1.0}) {
    const double x = e.cx + s * e.spacing;
    cairo_save(cr);
    cairo_translate(cr, x, e.cy);
    cairo_scale(cr, 1, 1.25);
    cairo_arc(cr, 0, 0, e.r, 0, 2 * kPi);
    cairo_restore(cr);
    set_colour(cr, pal::ink);
    cairo_fill(cr);
    cairo_arc(cr, x - e.r * 0.3, e.cy - e.r * 0.45, e.r * 0.35, 0, 2 * kPi);
    set_colour(cr, pal::snow, 0.9);
    cairo_fill(cr);
  }
}

// Lids in the face's colour over both eyes, with a lash line curving down: a happy blink.
void blink_patch(Output& out, const std::string& name, const Eyes& e, Rgb face) {
  // The 8 px beyond the eye leave room for the lid to fade out. Frostwig's pad is 15, giving a 70
  // x 30 patch whose outer lids just touch its edges. The patch is centred on the eyes' midpoint,
  // so cx and cy play no part here.
  const double pad = e.r + 8;
  const int w = static_cast<int>(2 * (e.spacing + pad)), h = static_cast<int>(2 * pad);
  Canvas pic(w, h);
  cairo_t* cr = pic.cr();
  for (double s : {-1.0, 1.0}) {
    const double x = w / 2.0 + s * e.spacing, y = h / 2.0;
    // Full colour up to 1.1 r, then fading to nothing at pad, so the lid shows no hard edge
    // against the shaded face.
    radial_source(cr, x, y, e.r * 1.1, pad, {{0, face, 1}, {1, face, 0}});
    cairo_arc(cr, x, y, pad, 0, 2 * kPi);
    cairo_fill(cr);
    // With y pointing down, 30 to 150 degrees runs through the bottom of the circle. The arc's
    // lowest point is 0.55 r below the eye's centre, about 3.9 px for r = 7.
    cairo_arc(cr, x, y - e.r * 0.6, e.r * 1.15, deg(30), deg(150));
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 2.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  out.png(pic, "graphics/characters/" + name + "_blink.png");
}

// The colour fades to zero exactly at r, where the circle ends, so the cheek has no visible rim.
void rosy_cheeks(cairo_t* cr, double cx, double cy, double spread, double r) {
  for (double s : {-1.0, 1.0}) {
    radial_source(cr, cx + s * spread, cy, 0, r, {{0, pal::berry, 0.35}, {1, pal::berry, 0}});
    cairo_arc(cr, cx + s * spread, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
  }
}

// w is half the mouth's width and cy the height of its corners. The open mouth is a filled shape
// with a straight top that hangs 0.825 w deep, about 13 px for w = 16; the closed one is a stroked
// line dipping 0.45 w.
void smile(cairo_t* cr, double cx, double cy, double w, bool open) {
  if (open) {
    cairo_move_to(cr, cx - w, cy);
    cairo_curve_to(cr, cx - w * 0.6, cy + w * 1.1, cx + w * 0.6, cy + w * 1.1, cx + w, cy);
    cairo_close_path(cr);
    set_colour(cr, pal::wine);
    cairo_fill(cr);
    return;
  }
  cairo_move_to(cr, cx - w, cy);
  cairo_curve_to(cr, cx - w * 0.5, cy + w * 0.6, cx + w * 0.5, cy + w * 0.6, cx + w, cy);
  set_colour(cr, pal::wine);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void snow_ball(cairo_t* cr, double x, double y, double r) {
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  // The gradient's centre is moved up and left for the highlight. The far rim lies about 1.53 r
  // from it, beyond the 1.15 r where the last colour is reached, so the lower right stays in full
  // shade.
  radial_source(cr, x - r * 0.35, y - r * 0.4, r * 0.1, r * 1.15,
                {{0, pal::snow}, {0.7, pal::frost}, {1, lighter(pal::ice, 0.1)}});
  cairo_fill(cr);
}

void twig(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  // a small fork two thirds along
  const double fx = x0 + (x1 - x0) * 0.65, fy = y0 + (y1 - y0) * 0.65;
  // The fork always turns the same way, 0.6 radians anticlockwise on screen, so mirrored arms do
  // not get mirrored forks. The raised right arm, 142 px long, gets a fork of about 43 px that
  // points almost straight up.
  const double a = std::atan2(y1 - y0, x1 - x0) - 0.6;
  const double len = std::hypot(x1 - x0, y1 - y0) * 0.3;
  cairo_move_to(cr, fx, fy);
  cairo_line_to(cr, fx + len * std::cos(a), fy + len * std::sin(a));
  set_colour(cr, pal::wood);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Painted from back to front: the arms' inner ends vanish under the middle ball and the wig's
// roots under the head, so these steps can't be reordered freely.
void frostwig(Output& out, const std::string& name, Pose pose) {
  Canvas pic(360, 540);
  cairo_t* cr = pic.cr();
  // True for Cheer as well: both raise the right arm, and Cheer also raises the left.
  const bool waving = pose != Pose::Stand;
  // twig arms behind the body
  if (pose == Pose::Cheer)
    twig(cr, 120, 290, 30, 180, 7);
  else
    twig(cr, 120, 300, 30, waving ? 330 : 360, 7);
  if (waving)
    twig(cr, 240, 290, 330, 180, 7);
  else
    twig(cr, 240, 300, 330, 350, 7);
  snow_ball(cr, 180, 440, 100);
  snow_ball(cr, 180, 300, 75);
  // the wig of frosty twigs
  for (int i = 0; i < 7; ++i) {
    // Seven twigs fan from -150 to -30 degrees, where negative angles point up; i = 3 stands
    // upright from y = 145 to y = 97. They start 40 px from the head's centre, inside its radius
    // of 58, so the head drawn next hides their roots.
    const double a = deg(-150 + i * 20.0);
    const double x0 = 180 + 40 * std::cos(a), y0 = 185 + 40 * std::sin(a);
    const double x1 = 180 + 88 * std::cos(a), y1 = 185 + 88 * std::sin(a);
    twig(cr, x0, y0, x1, y1, 5);
    cairo_arc(cr, x1, y1, 4.5, 0, 2 * kPi);
    set_colour(cr, pal::frost);
    cairo_fill(cr);
  }
  snow_ball(cr, 180, 185, 58);
  // scarf
  rounded_rect(cr, 118, 232, 124, 24, 11);
  set_colour(cr, pal::cranberry);
  cairo_fill(cr);
  // Filling clears the path but keeps the colour, so the hanging end is cranberry too.
  rounded_rect(cr, 200, 240, 26, 80, 10);
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    cairo_rectangle(cr, 200, 262 + i * 18, 26, 6);
    set_colour(cr, pal::gold_light);
    cairo_fill(cr);
  }
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, 176, 285 + i * 30, 7, 0, 2 * kPi);
    set_colour(cr, pal::ink);
    cairo_fill(cr);
  }
  open_eyes(cr, kFrostwigEyes);
  // carrot nose
  cairo_move_to(cr, 180, 186);
  cairo_line_to(cr, 232, 196);
  cairo_line_to(cr, 180, 200);
  cairo_close_path(cr);
  linear_source(cr, 180, 0, 232, 0, {{0, pal::flame}, {1, pal::ginger}});
  cairo_fill(cr);
  rosy_cheeks(cr, 180, 200, 36, 14);
  if (waving) {
    smile(cr, 180, 210, 16, true);
  } else {
    // Five dots along the lower half of an ellipse form the closed smile, from (197, 208) through
    // the lowest at (180, 216) to (163, 208).
    for (int i = 0; i < 5; ++i) {
      const double a = deg(30 + i * 30.0);
      cairo_arc(cr, 180 + 20 * std::cos(a), 200 + 16 * std::sin(a), 3.2, 0, 2 * kPi);
      set_colour(cr, pal::ink);
      cairo_fill(cr);
    }
  }
  out.png(pic, "graphics/characters/" + name + ".png");
}

// The line's round end has a radius of 15, half its width, and the hand is a circle of the same
// radius on the same point, so it covers the end exactly. Change the two together.
void sleeve(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb cloth, Rgb hand) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  set_colour(cr, cloth);
  cairo_set_line_width(cr, 30);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_arc(cr, x1, y1, 15, 0, 2 * kPi);
  set_colour(cr, hand);
  cairo_fill(cr);
}

// Hair, dress and arms go first, then neck, face, bangs and hat, each overlapping the one before.
// The hair shows as a 12 px rim because its circle shares the face's centre with radius 74 against
// 62.
void hazel(Output& out, const std::string& name, Pose pose) {
  const bool cheering = pose != Pose::Stand;
  Canvas pic(360, 540);
  cairo_t* cr = pic.cr();
  // hair behind the head
  cairo_arc(cr, 180, 210, 74, 0, 2 * kPi);
  set_colour(cr, pal::cocoa);
  cairo_fill(cr);
  // dress and apron
  cairo_move_to(cr, 120, 290);
  cairo_curve_to(cr, 90, 380, 70, 470, 60, 540);
  cairo_line_to(cr, 300, 540);
  cairo_curve_to(cr, 290, 470, 270, 380, 240, 290);
  cairo_close_path(cr);
  linear_source(cr, 60, 0, 300, 0, {{0, lighter(pal::cranberry, 0.1)}, {0.5, pal::cranberry}, {1, pal::wine}});
  cairo_fill(cr);
  cairo_move_to(cr, 140, 320);
  cairo_curve_to(cr, 125, 400, 115, 470, 110, 540);
  cairo_line_to(cr, 250, 540);
  cairo_curve_to(cr, 245, 470, 235, 400, 220, 320);
  cairo_close_path(cr);
  set_colour(cr, pal::ivory);
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) {
    const double x = 130 + i * 20;
    holly_sprig(cr, x, 525, 16, i * 40.0);
  }
  if (pose == Pose::Cheer) {
    sleeve(cr, 130, 310, 80, 230, pal::cranberry, pal::skin);
    gingerbread_man(cr, 80, 180, 90);
    sleeve(cr, 230, 310, 270, 400, pal::cranberry, pal::skin);
  } else if (pose == Pose::Wave) {
    sleeve(cr, 130, 310, 160, 400, pal::cranberry, pal::skin);
    sleeve(cr, 230, 310, 285, 215, pal::cranberry, pal::skin);
    for (int k = -1; k <= 1; ++k) {  // the fingers of the waving hand
      // The fingers start at y = 208, inside the hand whose top is at y = 200, and spread slightly
      // up to y = 190. Each move begins a separate line, so one stroke after the loop draws all
      // three.
      cairo_move_to(cr, 285 + k * 7, 208);
      cairo_line_to(cr, 288 + k * 9, 190);
    }
    set_colour(cr, pal::skin);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  } else {
    sleeve(cr, 130, 310, 160, 400, pal::cranberry, pal::skin);
    sleeve(cr, 230, 310, 200, 400, pal::cranberry, pal::skin);
  }
  // neck and head
  cairo_rectangle(cr, 165, 250, 30, 45);
  set_colour(cr, darker(pal::skin, 0.08));
  cairo_fill(cr);
  cairo_arc(cr, 180, 210, 62, 0, 2 * kPi);
  radial_source(cr, 165, 190, 10, 75, {{0, lighter(pal::skin, 0.15)}, {1, pal::skin}});
  cairo_fill(cr);
  // bangs
  cairo_move_to(cr, 118, 200);
  cairo_curve_to(cr, 125, 150, 170, 140, 185, 165);
  cairo_curve_to(cr, 200, 145, 240, 150, 242, 200);
  cairo_curve_to(cr, 230, 170, 205, 165, 185, 178);
  cairo_curve_to(cr, 165, 165, 135, 170, 118, 200);
  set_colour(cr, pal::cocoa);
  cairo_fill(cr);
  chef_hat(cr, 180, 162, 130, 100, pal::cranberry);
  open_eyes(cr, kHazelEyes);
  rosy_cheeks(cr, 180, 228, 38, 15);
  smile(cr, 180, 236, 18, cheering);
  out.png(pic, "graphics/characters/" + name + ".png");
}

void pip(Output& out, const std::string& name, Pose pose) {
  const bool cheering = pose != Pose::Stand;
  Canvas pic(300, 440);
  cairo_t* cr = pic.cr();
  // coat
  cairo_move_to(cr, 95, 290);
  cairo_curve_to(cr, 70, 350, 60, 400, 62, 440);
  cairo_line_to(cr, 238, 440);
  cairo_curve_to(cr, 240, 400, 230, 350, 205, 290);
  cairo_close_path(cr);
  linear_source(cr, 60, 0, 240, 0, {{0, pal::leaf}, {0.5, pal::pine}, {1, pal::evergreen}});
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, 150, 325 + i * 35, 6, 0, 2 * kPi);
    set_colour(cr, pal::gold);
    cairo_fill(cr);
  }
  if (pose == Pose::Cheer) {
    sleeve(cr, 105, 305, 55, 215, pal::pine, pal::berry);
    sleeve(cr, 195, 305, 245, 215, pal::pine, pal::berry);
    for (double x : {40.0, 260.0}) sparkle(cr, x, 185, 12, pal::gold_light);
  } else if (pose == Pose::Wave) {
    sleeve(cr, 105, 305, 85, 395, pal::pine, pal::berry);
    sleeve(cr, 195, 305, 250, 225, pal::pine, pal::berry);
  } else {
    sleeve(cr, 105, 305, 85, 395, pal::pine, pal::berry);
    sleeve(cr, 195, 305, 215, 395, pal::pine, pal::berry);
  }
  cairo_arc(cr, 150, 215, 58, 0, 2 * kPi);
  radial_source(cr, 135, 195, 8, 70, {{0, lighter(pal::skin, 0.15)}, {1, pal::skin}});
  cairo_fill(cr);
  // scarf with gold stripes
  rounded_rect(cr, 92, 266, 116, 26, 12);
  set_colour(cr, pal::berry);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    cairo_rectangle(cr, 104 + i * 28, 266, 8, 26);
    set_colour(cr, pal::gold_light);
    cairo_fill(cr);
  }
  // knitted hat with a bobble
  cairo_move_to(cr, 90, 200);
  // The crown peaks at y = 140, three quarters of the way to its control points. The bobble spans
  // y = 105 to 145 and so overlaps it by 5 px; move them together.
  cairo_curve_to(cr, 90, 120, 210, 120, 210, 200);
  cairo_close_path(cr);
  set_colour(cr, pal::berry);
  cairo_fill(cr);
  rounded_rect(cr, 86, 186, 128, 24, 10);
  set_colour(cr, pal::cream);
  cairo_fill(cr);
  for (int i = 0; i < 8; ++i) {
    cairo_move_to(cr, 96 + i * 15, 190);
    cairo_line_to(cr, 96 + i * 15, 206);
  }
  set_colour(cr, darker(pal::cream, 0.15));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_arc(cr, 150, 125, 20, 0, 2 * kPi);
  radial_source(cr, 144, 118, 2, 22, {{0, pal::snow}, {1, pal::frost}});
  cairo_fill(cr);
  // The eyes reach up to y = 212, just under the hat's band, which ends at y = 210.
  open_eyes(cr, kPipEyes);
  rosy_cheeks(cr, 150, 246, 36, 14);
  smile(cr, 150, 250, 14, cheering);
  out.png(pic, "graphics/characters/" + name + ".png");
}

}  // namespace

void add_character_art(JobList& jobs) {
  struct Drawn {
    const char* name;
    void (*draw)(Output&, const std::string&, Pose);
    Pose pose;
  };
  // The jobs hold references to these entries and run after this function may have returned, so
  // the table must stay static. Each name serves as both job name and picture file name.
  static const Drawn kPoses[] = {{"frostwig", frostwig, Pose::Stand},
                                 {"frostwig_wave", frostwig, Pose::Wave},
                                 {"frostwig_cheer", frostwig, Pose::Cheer},
                                 {"hazel", hazel, Pose::Stand},
                                 {"hazel_wave", hazel, Pose::Wave},
                                 {"hazel_cheer", hazel, Pose::Cheer},
                                 {"pip", pip, Pose::Stand},
                                 {"pip_wave", pip, Pose::Wave},
                                 {"pip_cheer", pip, Pose::Cheer}};
  for (const Drawn& d : kPoses) jobs.push_back({d.name, [&d](Output& out) { d.draw(out, d.name, d.pose); }});
  jobs.push_back({"blinks", [](Output& out) {
                    // The lid colour is one flat tone standing in for a shaded face: the skin runs
                    // from 0.15 lighter to plain, and 0.05 lies between.
                    blink_patch(out, "frostwig", kFrostwigEyes, pal::snow);
                    blink_patch(out, "hazel", kHazelEyes, lighter(pal::skin, 0.05));
                    blink_patch(out, "pip", kPipEyes, lighter(pal::skin, 0.05));
                  }});
}
