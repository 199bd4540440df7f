// The slide player: when Manage reports a slide's start and the show's end, and what a frame
// draws in each phase (fades, cross-fades, motion, the slide's own drawing, the letterbox).
#include "platform/slide_show.h"

#include <gtest/gtest.h>

#include "platform/draw.h"
#include "platform/files.h"
#include "platform/image_codec.h"
#include "support/headless_game.h"

namespace {

class SlideShows : public ::testing::Test {
 protected:
  HeadlessGame h;
  TSlideShow show;
  void SetUp() override {
    Game.ImagePath = h.home() + "/graphics/";
    CreateFolders(Game.ImagePath);
    Pixmap picture;
    picture.w = 8;
    picture.h = 6;
    picture.rgba.assign(8 * 6 * 4, 200);
    for (const char* name : {"a.png", "b.png", "c.png"}) ASSERT_TRUE(SavePng(Game.ImagePath + name, picture));
    Delta = 1.0f;
  }
  void TearDown() override { Delta = 1.0f; }

  static TransitionPtr Effect(int type, int ms) { return TTransitionEffect::Create(type, ms); }
  std::shared_ptr<TSlide> Add(const char* image, TransitionPtr in, TransitionPtr hold, TransitionPtr out) {
    return show.AddSlide(image, -1, 1, std::move(in), std::move(hold), std::move(out), image);
  }
  // Calls Manage `calls` times and keeps each non-zero result with its call number (from 1)
  // and the slide current after it.
  std::vector<std::tuple<int, int, int>> Run(int calls) {
    std::vector<std::tuple<int, int, int>> events;
    for (int call = 1; call <= calls; ++call) {
      const int result = show.Manage();
      if (result != 0) events.emplace_back(call, result, show.CurrentSlide);
    }
    return events;
  }
  // One frame's draw records.
  std::vector<DrawRecord> Frame() {
    h.draws.clear();
    show.Draw();
    return h.draws;
  }
  std::string Image(const char* file) const { return Game.ImagePath + file; }
};

using Events = std::vector<std::tuple<int, int, int>>;

TEST_F(SlideShows, ManageReportsEachSlideStartAndTheEndAtTheirTicks) {
  // 1000 ms in (200 ticks), empty hold (3000 ms, 600 ticks), 500 ms out (100 ticks).
  Add("a.png", Effect(1, 1000), nullptr, Effect(1, 500));
  // Only a 250 ms hold: 50 ticks.
  Add("b.png", nullptr, Effect(0, 250), nullptr);
  EXPECT_EQ(Run(953), (Events{{1, 2, 0}, {901, 2, 1}, {951, 1, 1}, {952, 1, 1}, {953, 1, 1}}));
}

TEST_F(SlideShows, PartTicksCountByTheirFraction) {
  Add("a.png", nullptr, Effect(0, 250), nullptr);
  Delta = 0.5f;
  EXPECT_EQ(Run(102), (Events{{1, 2, 0}, {101, 1, 0}, {102, 1, 0}}));
}

TEST_F(SlideShows, SlidesOfNoLengthAreEachReportedAndAnEmptyShowIsOver) {
  EXPECT_EQ(show.Manage(), 1);
  for (const char* image : {"a.png", "b.png", "c.png"}) Add(image, nullptr, Effect(0, 0), nullptr);
  EXPECT_EQ(Run(4), (Events{{1, 2, 0}, {2, 2, 1}, {3, 2, 2}, {4, 1, 2}}));
}

TEST_F(SlideShows, AFadeDimsThePictureByItsProgressAndTheHoldShowsItWhole) {
  Add("a.png", Effect(1, 1000), Effect(0, 1000), Effect(5, 1000));
  show.Manage();  // slide 0 begins
  for (int i = 0; i < 50; ++i) show.Manage();
  auto frame = Frame();
  ASSERT_EQ(frame.size(), 2u);
  EXPECT_EQ(frame[0].op, "image");
  EXPECT_EQ(frame[1].op, "dim");
  EXPECT_FLOAT_EQ(frame[1].alpha, 0.75f);  // a quarter of the way in

  for (int i = 0; i < 200; ++i) show.Manage();  // into the hold
  frame = Frame();
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_FLOAT_EQ(frame[0].alpha, 1.0f);

  for (int i = 0; i < 250; ++i) show.Manage();  // half-way out
  frame = Frame();
  ASSERT_EQ(frame.size(), 2u);
  EXPECT_FLOAT_EQ(frame[1].alpha, 0.5f);

  for (int i = 0; i < 100; ++i) show.Manage();  // over: the last picture stays black
  frame = Frame();
  ASSERT_EQ(frame.size(), 2u);
  EXPECT_FLOAT_EQ(frame[1].alpha, 1.0f);
}

TEST_F(SlideShows, ACrossFadeShowsTheNextPictureUnderTheLeavingOne) {
  Add("a.png", nullptr, Effect(0, 0), Effect(2, 1000));
  Add("b.png", Effect(2, 1000), nullptr, nullptr);
  show.Manage();
  for (int i = 0; i < 100; ++i) show.Manage();  // half-way through a's out
  auto frame = Frame();
  ASSERT_EQ(frame.size(), 2u);
  EXPECT_EQ(frame[0].image, Image("b.png"));
  EXPECT_FLOAT_EQ(frame[0].alpha, 1.0f);
  EXPECT_EQ(frame[1].image, Image("a.png"));
  EXPECT_FLOAT_EQ(frame[1].alpha, 0.5f);
  EXPECT_EQ(frame[1].blend, BLEND_ALPHA);

  for (int i = 0; i < 150; ++i) show.Manage();  // b a quarter of the way in, over a
  frame = Frame();
  ASSERT_EQ(frame.size(), 2u);
  EXPECT_EQ(frame[0].image, Image("a.png"));
  EXPECT_EQ(frame[1].image, Image("b.png"));
  EXPECT_FLOAT_EQ(frame[1].alpha, 0.25f);
}

TEST_F(SlideShows, ZoomAndScrollRunDuringTheEffectsThatSetThem) {
  auto hold = Effect(3, 250);
  hold->ZoomSpeed = 0.01f;
  hold->ScrollSpeedX = 2;
  hold->ScrollSpeedY = -1;
  Add("a.png", Effect(0, 100), hold, Effect(0, 1000));
  show.Slides[0]->Centred = 0;
  show.Manage();
  for (int i = 0; i < 20; ++i) show.Manage();  // the in-effect moves nothing
  auto frame = Frame();
  EXPECT_FLOAT_EQ(frame[0].scaleX, 1.0f);
  EXPECT_FLOAT_EQ(frame[0].x, 4.0f);  // top-left at (0, 0): the centre handle at the half size
  EXPECT_FLOAT_EQ(frame[0].y, 3.0f);

  for (int i = 0; i < 50 + 30; ++i) show.Manage();  // the whole hold, then into the out
  frame = Frame();
  EXPECT_NEAR(frame[0].scaleX, 1.5f, 1e-5);
  EXPECT_NEAR(frame[0].x, 4.0f + 100, 1e-4);
  EXPECT_NEAR(frame[0].y, 3.0f - 50, 1e-4);

  show.Slides[0]->Centred = 1;
  frame = Frame();
  EXPECT_NEAR(frame[0].x, 512.0f + 100, 1e-4);
  EXPECT_NEAR(frame[0].y, 384.0f - 50, 1e-4);
}

TEST_F(SlideShows, AFrameDrawsThePictureThenTheSlidesOwnDrawingThenTheLetterbox) {
  auto slide = Add("a.png", nullptr, nullptr, nullptr);
  int drawnFor = -1;
  slide->UserDraw = [&](TSlide& s) {
    drawnFor = s.name == "a.png" ? 1 : 0;
    EXPECT_EQ(GetBlend(), BLEND_SOLID);  // the caller's state, not the slide show's
    DrawLine(1, 2, 3, 4);
  };
  show.LetterboxHeight = 618;
  show.Manage();
  SetBlend(BLEND_SOLID);
  SetAlpha(0.3f);
  auto frame = Frame();
  EXPECT_EQ(GetBlend(), BLEND_SOLID);
  EXPECT_FLOAT_EQ(GetAlpha(), 0.3f);
  EXPECT_EQ(drawnFor, 1);
  ASSERT_EQ(frame.size(), 4u);
  EXPECT_EQ(frame[0].op, "image");
  EXPECT_EQ(frame[0].blend, BLEND_SOLID);
  EXPECT_FLOAT_EQ(frame[0].alpha, 1.0f);
  EXPECT_EQ(frame[1].op, "line");
  for (int k : {2, 3}) {
    EXPECT_EQ(frame[k].op, "rect");
    EXPECT_EQ(std::tie(frame[k].r, frame[k].g, frame[k].b), std::make_tuple(0, 0, 0));
    EXPECT_FLOAT_EQ(frame[k].x, 0);
    EXPECT_FLOAT_EQ(frame[k].w, 1024);
    EXPECT_FLOAT_EQ(frame[k].h, 75);
  }
  EXPECT_FLOAT_EQ(frame[2].y, 0);
  EXPECT_FLOAT_EQ(frame[3].y, 693);

  // In wide-screen mode the bars span the whole wide view.
  Game.WideScreen = 1;
  frame = Frame();
  EXPECT_FLOAT_EQ(frame[2].x, -171);
  EXPECT_FLOAT_EQ(frame[2].w, 1366);
  Game.WideScreen = 0;

  show.Kill();
  EXPECT_TRUE(show.Slides.empty());
  EXPECT_EQ(show.CurrentSlide, -1);
}

}  // namespace
