// Splash pictures: which files show in which order, their timing, skipping, and bad folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/splash_screen.h"
#include "platform/date_time.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/image_codec.h"
#include "platform/picture_cache.h"
#include "platform/timing.h"
#include "support/headless_game.h"

namespace {

class Splash : public ::testing::Test {
 protected:
  HeadlessGame h;
  std::string folder;
  void SetUp() override {
    Game.DataPrefix = h.home() + "/";
    folder = h.home() + "/data/splash/";
    std::filesystem::create_directories(folder);
    Picture("Quillmoor.png");
  }
  void TearDown() override { UseVirtualClock(true); }
  void Picture(const std::string& name) {
    Pixmap p;
    p.w = 8;
    p.h = 4;
    p.rgba.assign(8 * 4 * 4, 200);
    ASSERT_TRUE(SavePng(folder + name, p));
  }
  // The pictures drawn, in order, each named once however many frames it took.
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (const DrawRecord& d : h.draws)
      if (d.op == "image" && (names.empty() || names.back() != d.image)) names.push_back(d.image);
    return names;
  }
};

TEST_F(Splash, PortalPicturesThenTheMakerEachTakingFiveSeconds) {
  Picture("portal.png");
  Picture("portal1.jpg");  // a PNG under a .jpg name: formats go by signature
  double start = VirtualClockNow();
  ShowSplashScreens();
  std::vector<std::string> expected{folder + "portal.png", folder + "portal1.jpg", folder + "Quillmoor.png"};
  EXPECT_EQ(Shown(), expected);
  EXPECT_NEAR(VirtualClockNow() - start, 3 * 5000, 3 * 30);
}

TEST_F(Splash, APictureKeepsToItsFiveSecondsWhateverItsFramesTake) {
  // Each reading of the clock costs `costMs` besides the loop's own 10 ms sleep, so the frames
  // fall across the ends of the fade-in and the hold.
  for (double costMs : {0.0, 3.0, 7.0}) {
    SetMillisecsSource([costMs] {
      AdvanceVirtualClock(costMs);
      return static_cast<uint64_t>(VirtualClockNow());
    });
    const double start = VirtualClockNow();
    ShowSplashScreens();
    const double took = VirtualClockNow() - start;
    EXPECT_GE(took, 5000) << costMs;
    EXPECT_LE(took, 5000 + 2 * (10 + costMs)) << costMs << ": only the last frame may run over";
  }
  SetMillisecsSource({});
}

TEST_F(Splash, AMissingFolderShowsOnlyTheMaker) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  Picture("Quillmoor.png");
  ShowSplashScreens();
  EXPECT_EQ(Shown(), std::vector<std::string>{folder + "Quillmoor.png"});
}

TEST_F(Splash, EveryEntryNamingPortalCountsSoAMissingPictureIsFatal) {
  Picture("portal.png");
  WriteFileAtomic(folder + "portal_readme.txt", "x");
  StartedFlag = 1;
  try {
    ShowSplashScreens();
    ADD_FAILURE();
  } catch (const FatalErrorSeen& e) {
    EXPECT_EQ(std::string(e.what()), "Error loading bitmap " + folder + "portal1.jpg");
  }
  StartedFlag = 0;
}

TEST_F(Splash, AKeyDuringTheFadeInEndsThatPictureAtOnce) {
  Picture("portal.png");
  double start = VirtualClockNow();
  bool pressed = false;
  SetMillisecsSource([&] {
    double now = VirtualClockNow();
    if (!pressed && now - start > 300) {
      pressed = true;
      Game.Keys.Press(VK_SPACE, false);
    }
    return static_cast<uint64_t>(now);
  });
  ShowSplashScreens();
  EXPECT_NEAR(VirtualClockNow() - start, 300 + 5000, 60) << "the first picture ends, the maker's runs in full";
  EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(Splash, TheHookRunsOnceAfterTheFirstPictureIsUpOrAtOnceWithFadesOff) {
  Picture("portal.png");
  struct Case {
    int fade;
    size_t drawsBefore;  // picture draws recorded when the hook ran
  };
  for (const Case& c : {Case{1, 1}, Case{0, 0}}) {
    Game.Fade = c.fade;
    h.draws.clear();
    int runs = 0;
    size_t seen = 99;
    ShowSplashScreens([&] {
      ++runs;
      seen = std::count_if(h.draws.begin(), h.draws.end(), [](const DrawRecord& d) { return d.op == "image"; });
    });
    EXPECT_EQ(runs, 1) << "fade " << c.fade;
    EXPECT_EQ(seen, c.drawsBefore) << "fade " << c.fade;
  }
  Game.Fade = 1;
}

TEST_F(Splash, PicturesDecodedAheadAreTheOnesShown) {
  Picture("portal.png");
  Picture("portal1.jpg");
  const std::vector<std::string> expected{folder + "portal.png", folder + "portal1.jpg", folder + "Quillmoor.png"};
  ASSERT_EQ(SplashPictures(), expected);
  PrefetchSplashPictures();
  ShowSplashScreens();
  EXPECT_EQ(Shown(), expected);
  // Each decoded picture was taken by its splash: none waits in the queue under another key.
  for (const std::string& path : expected)
    for (int flags : {0, static_cast<int>(FILTEREDIMAGE)}) {
      Pixmap pixels;
      bool ok = false;
      EXPECT_FALSE(TakePrefetched(ResolvePath(path), flags, pixels, ok)) << path << " " << flags;
    }
}

}  // namespace
