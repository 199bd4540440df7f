// Frames identical to the one on screen are not presented again; any change is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/game.h"
#include "platform/present_filter.h"
#include "support/headless_game.h"

namespace {

// A renderer that writes down what reaches it.
class LogRenderer : public RenderBackend {
 public:
  // The log is held by reference and belongs to the caller, so it must outlive the renderer.
  explicit LogRenderer(std::vector<std::string>& log) : log_(log) {}
  // Handles count up from 1 and are not reused. Creation is not logged, so the fixture's own
  // texture leaves the log empty.
  int CreateTexture(const Pixmap&, bool) override { return ++last_; }
  void UpdateTexture(int t, const Pixmap&) override { log_.push_back("update " + std::to_string(t)); }
  void DestroyTexture(int t) override { log_.push_back("destroy " + std::to_string(t)); }
  void DrawTexture(const TextureDraw& d) override { log_.push_back("draw " + std::to_string(d.texture)); }
  void FillRect(float x, float, float, float, uint8_t, uint8_t, uint8_t, float, int) override {
    // Only x is logged, cut to a whole number; fills that differ in any other argument read the
    // same.
    log_.push_back("fill " + std::to_string(static_cast<int>(x)));
  }
  void DrawLine(float, float, float, float, uint8_t, uint8_t, uint8_t, float, int) override { log_.push_back("line"); }
  void Clear(uint8_t, uint8_t, uint8_t) override { log_.push_back("clear"); }
  void Present() override { log_.push_back("present"); }
  bool ReadPixels(Pixmap&) override { return false; }
  // Constantly true, so a false seen through the filter is the filter's own answer.
  bool HasVsync() const override { return true; }
  std::string Name() const override { return "log"; }

 private:
  std::vector<std::string>& log_;
  int last_ = 0;
};

// Member order matters: the renderer inside the filter binds to the log, and the texture is
// created through the filter, so each must be declared after what it uses.
class Filter : public ::testing::Test {
 protected:
  std::vector<std::string> log;
  PresentFilter filter{std::make_unique<LogRenderer>(log)};
  int texture = filter.CreateTexture(Pixmap{}, false);

  // Sends one complete frame. The log does not show alpha, so an alpha change can be seen only by
  // the frame arriving at all.
  void Frame(float fillX, float alpha = 1) {
    filter.Clear(0, 0, 0);
    TextureDraw d;
    d.texture = texture;
    d.alpha = alpha;
    filter.DrawTexture(d);
    filter.FillRect(fillX, 0, 10, 10, 255, 255, 255, 1, BLEND_ALPHA);
    filter.Present();
  }
};

TEST_F(Filter, AnUnchangedFrameIsNotPresentedAgainAndAChangeIs) {
  Frame(5);
  EXPECT_EQ(log, (std::vector<std::string>{"clear", "draw 1", "fill 5", "present"}));
  log.clear();
  Frame(5);
  Frame(5);
  // Not even the clear got through: a frame's commands are held back until it is known to differ.
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(filter.HasVsync()) << "a skipped frame did not wait for the display";
  Frame(6);
  Frame(6, 0.5f);
  EXPECT_EQ(log,
            (std::vector<std::string>{"clear", "draw 1", "fill 6", "present", "clear", "draw 1", "fill 6", "present"}));
  EXPECT_TRUE(filter.HasVsync());
  // Of the five frames 5, 5, 5, 6 and 6 at half alpha, the first, fourth and fifth were presented.
  EXPECT_EQ(filter.Presented(), 3);
  EXPECT_EQ(filter.Skipped(), 2);
}

TEST_F(Filter, ExposeTextureChangesAndSwitchingOffPresentTheSameFrame) {
  Frame(5);
  log.clear();
  filter.Invalidate();
  Frame(5);
  EXPECT_EQ(log.back(), "present");
  log.clear();

  // The draws before a texture change reach the renderer before it, as without the filter.
  filter.Clear(0, 0, 0);
  TextureDraw d;
  d.texture = texture;
  filter.DrawTexture(d);
  filter.UpdateTexture(texture, Pixmap{});
  filter.FillRect(5, 0, 10, 10, 255, 255, 255, 1, BLEND_ALPHA);
  filter.Present();
  EXPECT_EQ(log, (std::vector<std::string>{"clear", "draw 1", "update 1", "fill 5", "present"}));
  log.clear();

  filter.DestroyTexture(texture);
  texture = filter.CreateTexture(Pixmap{}, false);
  Frame(5);
  EXPECT_EQ(log.back(), "present");
  log.clear();

  // This frame equals the one just presented and would be skipped if the filter were still on.
  filter.SetEnabled(false);
  Frame(5);
  EXPECT_EQ(log.back(), "present");
}

// A screen drawing one rectangle wherever it is told.
class RectScreen : public TScreen {
 public:
  RectScreen() : TScreen("rect") {}
  void Draw() override {
    Cls();
    SetColor(200, 40, 40);
    DrawRect(x, 100, 50, 50);
  }
  float x = 100;
};

TEST(PresentFilterInGame, AScreenAtRestPresentsOneFrameAndAMovePresentsTheNext) {
  HeadlessGame h(BackendKind::Offscreen);
  RectScreen screen;
  Game.CurrentTScreen = &screen;
  PresentFilter* filter = ActivePresentFilter();
  ASSERT_NE(filter, nullptr);
  // Presented is measured from this count but Skipped against plain numbers, so no frame may have
  // been skipped before the loop.
  long before = filter->Presented();
  for (int i = 0; i < 5; ++i) Game.ScreenDraw();
  EXPECT_EQ(filter->Presented(), before + 1);
  EXPECT_EQ(filter->Skipped(), 4);

  screen.x = 300;
  Game.ScreenDraw();
  EXPECT_EQ(filter->Presented(), before + 2);
  Pixmap frame;
  ASSERT_TRUE(Renderer()->ReadPixels(frame));
  // Pixels are four bytes each, row by row, with red first.
  auto red = [&](int x, int y) { return frame.rgba[(static_cast<size_t>(y) * frame.w + x) * 4]; };
  // The rectangle now spans x 300 to 349, so 320 is inside it; 120 lay inside the old one, 100 to
  // 149, and must be cleared.
  EXPECT_EQ(red(320, 120), 200);
  EXPECT_EQ(red(120, 120), 0);
  // A skipped frame leaves the presented picture readable.
  Game.ScreenDraw();
  EXPECT_EQ(filter->Skipped(), 5);
  ASSERT_TRUE(Renderer()->ReadPixels(frame));
  EXPECT_EQ(red(320, 120), 200);
  // The screen is destroyed before the game harness, so the global pointer to it is cleared first.
  Game.CurrentTScreen = nullptr;
}

}  // namespace
