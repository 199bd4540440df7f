// The shipped intro and outro: slide shows long enough for every slide event, pictures that
// load, subtitles that fit the screen's width and end inside their show, and an outro slide
// that holds its greeting from fade-in to fade-out.
#include <gtest/gtest.h>

#include <string>

#include "core/fonts.h"
#include "core/game_text.h"
#include "core/slide_show_file.h"
#include "frontend/intro_screen.h"
#include "frontend/outro_screen.h"
#include "platform/draw.h"
#include "platform/errors.h"
#include "support/headless_game.h"

namespace {

class ShippedStories : public ::testing::Test {
 protected:
  HeadlessGame h;
  TIntroScreen intro;
  TOutroScreen outro;
  void SetUp() override {
    PointGameAt(std::string(GLIMMER_TEST_DATA_DIR) + "/../");
    StartedFlag = 1;
    Text = LoadAllText();
  }
  void TearDown() override {
    SetImageFont(nullptr);
    StartedFlag = 0;
  }
  // A slide's whole length in milliseconds, an empty hold counting as the player counts it.
  static int LengthMs(const TSlide& slide) {
    const int hold = slide.HoldEffect ? slide.HoldEffect->Length : TSlide::kEmptyHoldMs;
    return (slide.InEffect ? slide.InEffect->Length : 0) + hold + (slide.OutEffect ? slide.OutEffect->Length : 0);
  }
  // Each line fits the width with a margin, and the last one has faded out before the show ends.
  void CheckSubtitles(TSlideShowScreen& screen, const std::string& file, const TSlideShow& show) {
    screen.LoadStoryText(file);
    ASSERT_GT(screen.maxindex, 0) << file;
    SetImageFont(SmallButtonFont.get());
    int endsMs = 1000;  // the last line's fade-out
    for (int i = 0; i < screen.maxindex; ++i) {
      EXPECT_LE(TextWidth(screen.storyMap.Find(i)), 1024 - 40) << file << " line " << i;
      endsMs += static_cast<int>(screen.storyDelay.Find(i) * 5);
    }
    int showMs = 0;
    for (const auto& slide : show.Slides) showMs += LengthMs(*slide);
    EXPECT_LE(endsMs, showMs) << file;
  }
};

TEST_F(ShippedStories, TheIntroHasASlideForEveryEventAndItsLinesFit) {
  const auto show = LoadSlideShow("intro.xml");
  ASSERT_GE(show->Slides.size(), 6u);
  for (const auto& slide : show->Slides) EXPECT_TRUE(slide->Image && slide->Image->w >= 1024) << slide->name;
  CheckSubtitles(intro, "introText.xml", *show);
}

TEST_F(ShippedStories, TheOutroHoldsItsGreetingAndItsLinesFit) {
  const auto show = LoadSlideShow("outro.xml");
  ASSERT_GE(show->Slides.size(), 6u);
  for (const auto& slide : show->Slides) EXPECT_TRUE(slide->Image && slide->Image->w >= 1024) << slide->name;
  // The greeting comes with the fifth slide and the sixth clears it: 3 s in, 10 s held, 3 s out.
  EXPECT_GE(LengthMs(*show->Slides[4]), 16000);
  CheckSubtitles(outro, "outroText.xml", *show);
}

}  // namespace
