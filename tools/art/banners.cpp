// Festive lettering as pictures: announcements, praise, the loading and pause signs.
#include <string>

#include "draw.h"
#include "job_list.h"
#include "text_art.h"

namespace {

// Turns a fixed table of short phrases into lettered PNG pictures. Registration adds one job per
// table row; when a job runs, it draws the optional sparkles, fits the row's text into the picture
// in the colours of its look, and hands the result to the output. The jobs refer to the table rows
// instead of copying them, so the table has to outlive the job list.
enum class Look { Gold, Frost, Berry, Green };

TitleStyle style_of(Look look) {
  TitleStyle s;
  switch (look) {
    // Gold sets nothing because the defaults of TitleStyle already serve as its colours.
    case Look::Gold:
      break;
    case Look::Frost:
      s.top = pal::snow;
      s.bottom = pal::ice;
      s.outline = pal::midnight;
      break;
    case Look::Berry:
      s.top = hex(0xFF8A9A);
      s.bottom = pal::cranberry;
      s.outline = pal::snow;
      s.inner_line = false;
      break;
    case Look::Green:
      s.top = hex(0xA8E6B0);
      s.bottom = pal::pine;
      s.outline = pal::snow;
      s.inner_line = false;
      break;
  }
  return s;
}

struct Banner {
  const char* path;
  const char* text;
  int w, h;
  Look look;
  bool sparkles;
  // Rows that leave this out get the festive face; a row names a font only to depart from it.
  Font font = Font::Festive;
};

void banner(Output& out, const Banner& b) {
  Canvas pic(b.w, b.h);
  const double pad = b.h * 0.12;
  if (b.sparkles) {
    cairo_t* cr = pic.cr();
    // Places and sizes are fractions of the picture, so one layout serves every row. The sparkles
    // go down before the text, which therefore lies on top where they meet.
    sparkle(cr, b.w * 0.08, b.h * 0.3, b.h * 0.12, pal::gold_light);
    sparkle(cr, b.w * 0.93, b.h * 0.72, b.h * 0.1, pal::gold_light);
    sparkle(cr, b.w * 0.86, b.h * 0.18, b.h * 0.07, pal::snow);
    sparkle(cr, b.w * 0.15, b.h * 0.82, b.h * 0.06, pal::snow);
  }
  // The text box is what the padding leaves, less 12% of the width when there are sparkles at the
  // sides. A 400 by 120 picture with sparkles has padding 14.4, giving 323.2 by 91.2.
  title_text(pic, b.text, b.font, b.w / 2.0, b.h / 2.0, b.w - pad * 2 - (b.sparkles ? b.w * 0.12 : 0), b.h - pad * 2,
             style_of(b.look));
  out.png(pic, std::string("graphics/") + b.path);
}

const Banner kBanners[] = {
    {"text/loading.png", "Loading…", 400, 60, Look::Frost, false},
    {"text/paused.png", "Paused", 400, 120, Look::Frost, true},
    {"table/GO.png", "Go!", 360, 140, Look::Gold, true},
    {"table/suitBonus.png", "Suit Bonus!", 120, 48, Look::Gold, false, Font::Main},
    {"text/welldone.png", "Well Done!", 520, 160, Look::Gold, true},
    {"text/welldone_ho.png", "All Found!", 560, 170, Look::Gold, true},
    {"text/nostars.png", "No Stars", 520, 160, Look::Frost, false},
    {"text/perfect.png", "Perfect!", 520, 160, Look::Gold, true},
    {"text/praise1.png", "Nice!", 480, 140, Look::Green, true},
    {"text/praise2.png", "Good!", 480, 140, Look::Gold, true},
    {"text/praise3.png", "Great!", 480, 140, Look::Gold, true},
    {"text/praise4.png", "Superb!", 480, 140, Look::Berry, true},
    {"text/chefbonus.png", "Coins Found!", 480, 140, Look::Gold, true},
    {"text/wildfound.png", "Wild Card!", 480, 140, Look::Berry, true},
    {"text/pickfound.png", "Pick Card!", 480, 140, Look::Green, true},
    {"text/achievements.png", "Achievements", 420, 70, Look::Gold, false},
    {"text/storeheader.png", "The Gift Shop", 520, 110, Look::Gold, true},
    {"minigames/start.png", "Start!", 420, 150, Look::Gold, true},
    {"minigames/finish.png", "Time's Up!", 520, 160, Look::Frost, true},
    {"minigames/nomoremoves.png", "No More Moves", 560, 130, Look::Berry, false},
    {"text/HeaderMiniGameMatch2Cards.png", "Pairs", 420, 100, Look::Gold, true},
    {"text/HeaderMiniGameMatch3.png", "Sweet Swap", 460, 100, Look::Gold, true},
    {"text/HeaderMiniSnowman.png", "Build the Snowman", 560, 100, Look::Gold, true},
    {"text/HeaderMiniGameFindPudding.png", "Find the Pudding", 560, 100, Look::Gold, true},
    {"text/HeaderMiniGameHolidayPuzzle.png", "Holiday Puzzle", 520, 100, Look::Gold, true},
    {"text/HeaderMiniGameGiftBox.png", "The Chocolate Box", 580, 100, Look::Gold, true},
};

}  // namespace

void add_banner_art(JobList& jobs) {
  // The captured reference points into a static array, so it still holds after this function
  // returns. The path doubles as the job's name.
  for (const Banner& b : kBanners) jobs.push_back({b.path, [&b](Output& out) { banner(out, b); }});
}
