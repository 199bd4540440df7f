/*
 * Holds the one table that ties each family's name to its builder and its jitter setting.
 */
#include "shape_family.h"

#include "shapes.h"

const std::vector<ShapeFamily>& ShapeFamily::All() {
  // Built once, on the first call, and shared from then on. The order matters: the generator sorts
  // stably, so equally scored candidates keep the order of this list.
  static const std::vector<ShapeFamily> families = {
      {"peaks", shapes::Peaks, true},
      {"pyramid", shapes::Pyramid, true},
      {"diamond", shapes::Diamond, true},
      {"wall", shapes::Wall, true},
      {"terrace", shapes::Terrace, true},
      {"tree", shapes::Tree, true},
      {"bell", shapes::Bell, true},
      {"snowman", shapes::Snowman, true},
      {"arch", shapes::Arch, false},
      {"wreath", shapes::Wreath, false},
      {"spiral", shapes::Spiral, false},
      {"star", shapes::Star, false},
      {"snowflake", shapes::Snowflake, false},
      {"icicles", shapes::Icicles, true},
  };
  return families;
}
