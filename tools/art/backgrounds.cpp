// Table backgrounds 1–25 and the store's: winter scenes outside, and cosy rooms for the levels
// that start with the table snow off (1, 2, 7, 14, 24). The middle stays calm for the cards.
#include <string>

#include "draw.h"
#include "interiors.h"
#include "job_list.h"
#include "ornaments.h"
#include "scenery.h"

namespace {

// The skies are told apart by address further down, so scenes must point at these objects; a copy
// with the same colours would not be recognised.
const Sky kNight{hex(0x070D26), hex(0x1C2C5C), hex(0x3E5690)};
const Sky kDusk{hex(0x1A1B45), hex(0x5B3F7A), hex(0xD98A8A)};
const Sky kTwilight{hex(0x0F2148), hex(0x33609A), hex(0x98BEDD)};
const Sky kPolar{hex(0x040A1C), hex(0x0E2344), hex(0x254A68)};
const Sky kSunset{hex(0x2A1F52), hex(0x8A4A7A), hex(0xF0A878)};
const Sky kGrey{hex(0x34496E), hex(0x6E86A8), hex(0xB4C4D8)};

enum class Land { Hills, Forest, Village, Lake, Aurora, Valley };

struct Outdoor {
  int level;
  Land land;
  const Sky* sky;
  bool moon;
};

// kHiddenObjectScenes picks entries by index, so inserting or reordering rows here changes which
// places those scenes show. The level number also gives the seed and the file name.
const Outdoor kOutdoors[] = {
    {3, Land::Hills, &kTwilight, false},  {4, Land::Forest, &kDusk, false},   {5, Land::Village, &kDusk, true},
    {6, Land::Lake, &kNight, true},       {8, Land::Aurora, &kPolar, false},  {9, Land::Valley, &kSunset, false},
    {10, Land::Hills, &kNight, true},     {11, Land::Village, &kNight, true}, {12, Land::Forest, &kTwilight, false},
    {13, Land::Lake, &kDusk, false},      {15, Land::Aurora, &kPolar, true},  {16, Land::Valley, &kNight, true},
    {17, Land::Hills, &kSunset, false},   {18, Land::Forest, &kNight, true},  {19, Land::Village, &kTwilight, false},
    {20, Land::Lake, &kPolar, false},     {21, Land::Valley, &kDusk, false},  {22, Land::Hills, &kGrey, false},
    {23, Land::Village, &kSunset, false}, {25, Land::Aurora, &kNight, false},
};

// Compares addresses, not colours.
bool night_sky(const Sky* sky) { return sky == &kNight || sky == &kPolar; }

// Snow takes the sky's light: bluish and dim under a night sky, rosier at dusk; nearer is brighter.
Rgb snow_at(const Sky& sky, double depth) {
  // The reference must be one of the named skies for this choice to work. At night the weight is
  // 0.5 * (0.55 + 0.45 * depth): about 0.38 at depth 0.45 and 0.49 at depth 0.95, so the nearer
  // hill leans more towards frost.
  const double light = night_sky(&sky) ? 0.5 : (&sky == &kGrey ? 0.72 : 0.62);
  return mix(mix(sky.middle, sky.horizon, 0.5), pal::frost, light * (0.55 + 0.45 * depth));
}

void far_range(cairo_t* cr, SeededRandom& rng, const Sky& sky, double base, double height) {
  mountains(cr, jagged_ridge(rng, base, height), mix(mix(sky.middle, sky.horizon, 0.3), pal::midnight, 0.3),
            base - height * 0.4);
}

// Puts up houses until the next left edge would reach x1. Only that edge is tested, so the last
// house may stand out past x1: one starting at 490 with a width of 100 ends at 590 in a row that
// stops at 500.
void village_row(cairo_t* cr, SeededRandom& rng, const Ridge& ridge, double x0, double x1, double scale) {
  const Rgb walls[] = {hex(0x9A3A34), hex(0x5E7A5A), hex(0xC8A878), hex(0x6A5A8A), hex(0xA8643A)};
  for (double x = x0; x < x1;) {
    const double w = rng.Range(70, 110) * scale, h = rng.Range(48, 70) * scale;
    // The ridge is read under the middle of the house, and the house is set a little lower so that
    // it does not float where the ground slopes.
    house(cr, rng, x, ridge.at(x + w / 2) + 6 * scale, w, h, walls[rng.Int(0, 4)]);
    x += w + rng.Range(24, 70) * scale;
  }
}

// Paints from back to front: sky, far mountains, three bands of land, then the corner pines and
// falling snow. Later steps cover earlier ones, so their order is part of the picture.
void outdoor(Output& out, const Outdoor& o, const std::string& file, bool calm) {
  Canvas scene(kSceneW, kSceneH);
  cairo_t* cr = scene.cr();
  // Seeded by level, so a scene comes out the same on each run, and a hidden-object scene matches
  // the table it borrows. Adding or dropping a random draw shifts everything drawn after it in
  // that picture, but leaves other pictures alone.
  SeededRandom rng("background" + std::to_string(o.level));
  const Sky& sky = *o.sky;
  paint_sky(cr, sky, 520);
  if (night_sky(o.sky) || o.land == Land::Aurora)
    star_field(cr, rng, 420, 260);
  else
    star_field(cr, rng, 260, 60);
  // The polar sky brings an aurora to any land, so the lake of level 20 has one, while level 25
  // gets its own through the land type under the plain night sky.
  if (o.land == Land::Aurora || o.sky == &kPolar) aurora(cr, rng, 200, rng.Chance(0.5) ? hex(0x6EF0B0) : hex(0x8AD8F0));
  // The moon goes far to the left or far to the right, away from the middle where the cards lie.
  if (o.moon) moon(cr, rng.Chance(0.5) ? rng.Range(120, 300) : rng.Range(1060, 1240), rng.Range(90, 150), 34);

  // Valleys get a second, nearer range in front of a taller far one; water and aurora scenes and
  // the rest differ only in the height of the far range.
  switch (o.land) {
    case Land::Valley:
      far_range(cr, rng, sky, 400, 230);
      mountains(cr, jagged_ridge(rng, 470, 160), mix(sky.middle, pal::midnight, 0.5), 380);
      break;
    case Land::Lake:
    case Land::Aurora:
      far_range(cr, rng, sky, 430, 150);
      break;
    default:
      far_range(cr, rng, sky, 450, 110);
      break;
  }
  // Three bands of snowy land with trees standing on their crests.
  const double bases[] = {470, 560, 680};
  const double tree_h[] = {46, 80, 150};
  for (int band = 0; band < 3; ++band) {
    const Ridge ridge = rolling_ridge(rng, bases[band], band == 2 ? 50 : 34, 0.3);
    // band / 2.0 gives mix weights of 0, 0.5 and 1 from the farthest band to the nearest. The 2.0
    // matters: whole-number division would give 0 for the middle band.
    const Rgb treec = mix(mix(sky.middle, pal::evergreen, 0.5), hex(0x10261E), band / 2.0);
    const bool woods = o.land == Land::Forest;
    // Woods are spaced 16, 28 and 40 from far to near, other lands 46, 76 and 106. Villages
    // stretch their two far bands by 2.5, to 115 and 190, to leave room for houses.
    const double gap = woods ? 16 + band * 12 : 46 + band * 30;
    if (band < 2) {
      forest(cr, rng, ridge, -20, kSceneW + 20, tree_h[band] * (woods ? 1.6 : 1), treec,
             gap * (o.land == Land::Village ? 2.5 : 1));
    } else if (o.land == Land::Forest) {
      // the nearest band keeps its trees to the sides so the middle stays open
      forest(cr, rng, ridge, -20, 330, tree_h[band], treec, gap);
      forest(cr, rng, ridge, 1040, kSceneW + 20, tree_h[band], treec, gap);
    }
    // Houses stand on the middle band only, in two groups that leave the centre open.
    if (o.land == Land::Village && band == 1) {
      village_row(cr, rng, ridge, 30, 500, 1.0);
      village_row(cr, rng, ridge, 860, 1340, 1.0);
    }
    // The hill is painted after the trees and houses of its band, so the snow hides their feet.
    // Drawn first, it would leave them standing on top of the slope.
    snow_hill(cr, ridge, snow_at(sky, 0.45 + band * 0.25), mix(snow_at(sky, 0.3 + band * 0.2), sky.middle, 0.35));
    // The ice goes on after the middle hill and before the nearest one, which can then overlap its
    // near shore.
    if (o.land == Land::Lake && band == 1) frozen_lake(cr, 683, 640, 420, 62, sky);
  }
  // foreground: big pines in the corners, and a snowman on one side
  forest(cr, rng, rolling_ridge(rng, 790, 10, 0), -60, 150, 280, hex(0x0F251D), 70);
  forest(cr, rng, rolling_ridge(rng, 790, 10, 0), 1240, kSceneW + 60, 280, hex(0x0F251D), 70);
  // Every third level has a snowman, on the left for odd numbers and on the right for even ones:
  // level 9 at x 210, level 12 at x 1150.
  if (o.level % 3 == 0) snowman(cr, o.level % 2 ? 210 : 1150, 760, 150, true);
  falling_snow(cr, rng, 420, 3.2);
  // Applied to the finished painting and without touching the generator, so the calm and full
  // versions of a scene differ in nothing else.
  if (calm) calm_centre(scene, 0.8);
  out.jpeg(scene, "graphics/backgrounds/" + file + ".jpg");
}

// Every room has the same oak floor; each adds its own wall and furniture at the sides.
const Rgb kOak = hex(0x6A4028);

void kitchen(Canvas& scene, SeededRandom& rng) {
  cairo_t* cr = scene.cr();
  // The wall ends at the height where the floor begins, 640 here. The two numbers must change
  // together or a gap or overlap appears; the other rooms keep the same rule, some with a wainscot
  // between.
  tiled_wall(cr, 0, 640, hex(0x5E7F86), hex(0x3A5358), 48);
  wooden_floor(cr, 640, kOak);
  night_window(cr, rng, 70, 110, 240, 270, hex(0xF2ECE0));
  hanging_pots(cr, 980, 1320, 60);
  shelf(cr, 960, 300, 360, pal::wood);
  // The jars share the shelf's height of 300 and stay inside its span, 960 to 1320.
  jars(cr, rng, 975, 1310, 300);
  counter(cr, -10, 420, 480, 700, hex(0x4F7A6A), hex(0xD8C8A8));
  counter(cr, 946, kSceneW + 10, 480, 700, hex(0x4F7A6A), hex(0xD8C8A8));
  // The five stand at x 60 to 308, all above the left counter, which ends at 420.
  for (int i = 0; i < 5; ++i) gingerbread_man(cr, 60 + i * 62, 452, 52);
  candle(cr, 1040, 478, 70, pal::cranberry);
  light_garland(cr, rng, 0, kSceneW, 4, 40);
}

void hearth(Canvas& scene, SeededRandom& rng) {
  cairo_t* cr = scene.cr();
  striped_wall(cr, 0, 520, hex(0x6E2430), hex(0x7C2C38), 36);
  wainscot(cr, 520, 660, hex(0x5A3822));
  wooden_floor(cr, 660, kOak);
  fireplace(cr, 1130, 660, 360, 300);
  wreath(cr, 1130, 200, 56);
  night_window(cr, rng, 90, 120, 220, 300, hex(0xE8E0D0));
  christmas_tree(cr, rng, 200, 700, 420);
  // Drawn after the tree, so the gifts lie in front of it.
  gifts_row(cr, rng, 60, 380, 730, 1.3);
  light_garland(cr, rng, 0, kSceneW, 0, 34);
}

void bakery(Canvas& scene, SeededRandom& rng) {
  cairo_t* cr = scene.cr();
  plank_wall(cr, 0, 660, hex(0x9A6A44), 56);
  wooden_floor(cr, 660, kOak);
  // Shelves at heights 200, 330 and 460 on both sides. The middle one on the right holds jars in
  // place of loaves.
  for (int row = 0; row < 3; ++row) {
    const double y = 200 + row * 130;
    shelf(cr, 20, y, 330, hex(0x5A3822));
    shelf(cr, 1016, y, 330, hex(0x5A3822));
    loaves(cr, rng, 30, 340, y);
    if (row == 1)
      jars(cr, rng, 1030, 1336, y);
    else
      loaves(cr, rng, 1026, 1336, y);
  }
  hanging_lamp(cr, 683, 0, 40);
  // The counters come after the shelves and floor so that they stand in front of both.
  counter(cr, -10, 380, 590, 740, hex(0x8A4E2E), hex(0xEDE2CC));
  counter(cr, 986, kSceneW + 10, 590, 740, hex(0x8A4E2E), hex(0xEDE2CC));
  light_garland(cr, rng, 0, kSceneW, 0, 30);
}

void parlour(Canvas& scene, SeededRandom& rng) {
  cairo_t* cr = scene.cr();
  striped_wall(cr, 0, 540, hex(0x2E4F44), hex(0x36594D), 40);
  wainscot(cr, 540, 670, hex(0x6A4A30));
  wooden_floor(cr, 670, kOak);
  christmas_tree(cr, rng, 1160, 720, 560);
  gifts_row(cr, rng, 960, 1340, 740, 1.4);
  night_window(cr, rng, 80, 100, 260, 330, hex(0xEDE6D8));
  hanging_lamp(cr, 683, 0, 30);
  wreath(cr, 520, 170, 42);
  light_garland(cr, rng, 0, kSceneW, 0, 40);
}

void workshop(Canvas& scene, SeededRandom& rng) {
  cairo_t* cr = scene.cr();
  plank_wall(cr, 0, 660, hex(0x7A5234), 64);
  wooden_floor(cr, 660, kOak);
  // Two shelves a side, at 230 and 400. Toys fill all but the lower right one, which holds gifts.
  for (int row = 0; row < 2; ++row) {
    const double y = 230 + row * 170;
    shelf(cr, 20, y, 340, hex(0x4A2C18));
    shelf(cr, 1006, y, 340, hex(0x4A2C18));
    toys_row(cr, rng, 34, 350, y);
    if (row == 0)
      toys_row(cr, rng, 1020, 1340, y);
    else
      gifts_row(cr, rng, 1020, 1340, y, 1.0);
  }
  hanging_lamp(cr, 320, 0, 60);
  hanging_lamp(cr, 1046, 0, 60);
  counter(cr, -10, 400, 600, 740, hex(0x5A3822), hex(0x8A5A36));
  counter(cr, 966, kSceneW + 10, 600, 740, hex(0x5A3822), hex(0x8A5A36));
  light_garland(cr, rng, 0, kSceneW, 0, 34);
}

void shop(Canvas& scene, SeededRandom& rng) {
  cairo_t* cr = scene.cr();
  striped_wall(cr, 0, 560, hex(0x5A2230), hex(0x662A38), 44);
  wainscot(cr, 560, 660, hex(0x4A2C18));
  wooden_floor(cr, 660, kOak);
  // Shelves at 190, 330 and 470, ending at x 310 on the left and starting at 1056 on the right, so
  // the middle of the wall stays free.
  for (int row = 0; row < 3; ++row) {
    const double y = 190 + row * 140;
    shelf(cr, 10, y, 300, hex(0x4A2C18));
    shelf(cr, 1056, y, 300, hex(0x4A2C18));
    gifts_row(cr, rng, 24, 300, y, 1.0);
    if (row == 1)
      jars(cr, rng, 1070, 1346, y);
    else
      gifts_row(cr, rng, 1066, 1346, y, 1.0);
  }
  hanging_lamp(cr, 400, 0, 50);
  hanging_lamp(cr, 966, 0, 50);
  light_garland(cr, rng, 0, kSceneW, 0, 36);
}

struct Indoor {
  // Text and not a number, because the store has no level; it gives both the seed and the table
  // picture's name.
  std::string file;
  void (*draw)(Canvas&, SeededRandom&);
};

// Hidden-object scenes refer to these rooms by index too, so the order matters.
const Indoor kIndoors[] = {{"1", kitchen},  {"2", hearth},    {"7", bakery},
                           {"14", parlour}, {"24", workshop}, {"store", shop}};

void indoor(Output& out, const Indoor& room, const std::string& file, bool calm) {
  Canvas scene(kSceneW, kSceneH);
  // The seed comes from the room and not from the output file, so a room drawn again under another
  // name keeps the same furniture and ornaments.
  SeededRandom rng("background" + room.file);
  room.draw(scene, rng);
  if (calm) calm_centre(scene, 0.8);
  out.jpeg(scene, "graphics/backgrounds/" + file + ".jpg");
}

// The hidden-object scenes stand in the same places as the tables, without the calm middle
// the cards need: there the middle is where things hide.
struct HiddenObjectScene {
  int level;
  // Exactly one of the two pointers is set in each entry. The job tests outdoor first and follows
  // indoor without a check when it is null.
  const Outdoor* outdoor;
  const Indoor* indoor;
};
// The outdoor entries reuse the scene of their own level: index 5 is level 9, index 8 is level 12.
// The indoor ones mostly borrow another level's room, as level 1 does with the parlour of table
// 14.
const HiddenObjectScene kHiddenObjectScenes[] = {
    {1, nullptr, &kIndoors[3]},  {3, &kOutdoors[0], nullptr},  {6, &kOutdoors[3], nullptr},
    {9, &kOutdoors[5], nullptr}, {12, &kOutdoors[8], nullptr}, {15, nullptr, &kIndoors[0]},
    {18, nullptr, &kIndoors[1]}, {21, nullptr, &kIndoors[2]},  {24, nullptr, &kIndoors[4]},
};

}  // namespace

void add_backgrounds(JobList& jobs) {
  // The jobs keep references to the table entries, which is sound because the tables are constants
  // that live as long as the program. A local copy of an entry would be gone by the time a job
  // ran.
  for (const Outdoor& o : kOutdoors)
    jobs.push_back({"backgrounds/" + std::to_string(o.level),
                    [&o](Output& out) { outdoor(out, o, std::to_string(o.level), true); }});
  for (const Indoor& room : kIndoors)
    jobs.push_back({"backgrounds/" + room.file, [&room](Output& out) { indoor(out, room, room.file, true); }});
  for (const HiddenObjectScene& ho : kHiddenObjectScenes) {
    // a folder of their own, so the table's choice of backgrounds never meets them
    const std::string file = "ho/" + std::to_string(ho.level);
    // The file name is captured by value since it is a local of this loop pass, while the entry
    // itself can be held by reference.
    jobs.push_back({"backgrounds/" + file, [&ho, file](Output& out) {
                      if (ho.outdoor)
                        outdoor(out, *ho.outdoor, file, false);
                      else
                        indoor(out, *ho.indoor, file, false);
                    }});
  }
}
