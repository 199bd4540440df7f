// The loading screen's pictures decoded ahead: SpecialLoad takes every one queued for the same
// names, so none is left waiting in the queue (held for the rest of the run) or decoded twice.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/image_codec.h"
#include "platform/loading_screen.h"
#include "platform/picture_cache.h"
#include "support/headless_game.h"

namespace {

TEST(LoadingScreen, PicturesQueuedAheadAreTakenBySpecialLoad) {
  HeadlessGame h;
  const std::string root = h.home() + "/";
  PointGameAt(root);
  Pixmap p;
  p.w = p.h = 4;
  p.rgba.assign(4 * 4 * 4, 255);
  // No final bar: the empty one is used, the missing one is not queued.
  const std::vector<std::string> files{"back.png", "gui/bar.png", "gui/barempty.png", "text/word.png"};
  for (const std::string& file : files) {
    std::filesystem::create_directories(std::filesystem::path(Game.ImagePath + file).parent_path());
    ASSERT_TRUE(SavePng(Game.ImagePath + file, p));
  }
  TLoadingScreen::Prefetch("back.png", "gui/bar.png", "text/word.png");
  TLoadingScreen screen;
  screen.SpecialLoad("back.png", "gui/bar.png", "text/word.png", 512, 618, 668, 1, "");
  for (const std::string& file : files)
    for (int flags : {0, static_cast<int>(FILTEREDIMAGE)}) {
      Pixmap pixels;
      bool ok = false;
      EXPECT_FALSE(TakePrefetched(ResolvePath(Game.ImagePath + file), flags, pixels, ok)) << file << " " << flags;
    }
  // The pictures came through: the loading draws its picture and bar.
  h.draws.clear();
  screen.Draw();
  int images = 0;
  for (const DrawRecord& d : h.draws) images += d.op == "image";
  EXPECT_EQ(images, 3) << "background, picture and the empty bar (no step done yet)";
}

}  // namespace
