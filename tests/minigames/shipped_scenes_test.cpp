// The shipped hidden-object scenes: enough of them, spread over the map, each with its texts,
// its trinkets among decoys on the visible screen, and every trinket clickable somewhere.
#include <filesystem>
#include <set>

#include "core/program_globals.h"
#include "hidden_object_fixture.h"
#include "platform/collision.h"

namespace {

// A point of the item the pointer hits, searched on a grid over its picture's box.
bool HasHittablePixel(const THOSprite& item) {
  for (float dy = -item.h2 * item.ScaleY; dy <= item.h2 * item.ScaleY; dy += 2)
    for (float dx = -item.w2 * item.ScaleX; dx <= item.w2 * item.ScaleX; dx += 2)
      if (item.y + dy < ScreenHeight - 96 &&
          ImagesCollideTransformed(*MousePointImage, item.x + dx, item.y + dy, 0, 0, 1, 1, *item.image, item.x, item.y,
                                   0, item.Rotation, item.ScaleX, item.ScaleY))
        return true;
  return false;
}

TEST_F(HiddenObjects, TheShippedScenesAreSpreadOverTheMapAndCanBeFinished) {
  Game.DataPrefix = shippedPrefix;
  std::set<int> levels;
  for (const auto& entry : std::filesystem::directory_iterator(shippedPrefix + "data/holevels"))
    levels.insert(std::stoi(entry.path().stem().string()));
  ASSERT_TRUE(levels.count(1)) << "the fallback scene";
  EXPECT_GE(levels.size(), 9u);
  EXPECT_GE(*levels.rbegin(), 20) << "scenes reach the far end of the map";
  for (int level : levels) {
    SCOPED_TRACE("level " + std::to_string(level));
    EXPECT_FALSE(Text.Find("HO_LEVEL_TITLE_" + std::to_string(level)).empty());
    EXPECT_FALSE(Text.Find("HO_" + std::to_string(level)).empty());
    hidden.LoadHiddenObject(std::to_string(level) + ".xml");
    EXPECT_TRUE(hidden.backgroundImg);
    int trinkets = 0, decoys = 0;
    for (const HOSpritePtr& item : hidden.hObject->itemList) {
      SCOPED_TRACE(item->name);
      EXPECT_GT(item->ScaleX, 0);
      EXPECT_TRUE(item->x >= 0 && item->x <= ScreenWidth && item->y >= 0 && item->y < ScreenHeight - 96)
          << "on the 4:3 screen above the panel";
      if (item->collectable) {
        ++trinkets;
        EXPECT_TRUE(HasHittablePixel(*item));
      } else {
        ++decoys;
      }
    }
    EXPECT_GE(trinkets, 15);
    EXPECT_GE(decoys, 10);
  }
}

}  // namespace
