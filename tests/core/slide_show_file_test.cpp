// Reading slide-show files: the slides and their effects as written, the defaults of what is
// left out, and the errors.
#include "core/slide_show_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/errors.h"
#include "platform/game.h"
#include "platform/game_image.h"
#include "platform/image_codec.h"
#include "support/headless_game.h"

namespace {

// Each test writes its own show.xml into the headless game's home and loads it through the real
// file path. The one picture, a.png, is shared by them all.
class SlideShowFile : public ::testing::Test {
 protected:
  HeadlessGame h;
  void SetUp() override {
    // Has to come first, because the folders and the picture below are placed by Game's own paths.
    PointGameAt(h.home() + "/");
    std::filesystem::create_directories(Game.ImagePath + "story");
    std::filesystem::create_directories(Game.DataPrefix + "data/xml/slides");
    Pixmap picture;
    picture.w = 16;
    picture.h = 12;
    // Four bytes a pixel; the buffer must match w * h * 4. The width of 16 is what a test later
    // finds in the loaded slide.
    picture.rgba.assign(16 * 12 * 4, 180);
    ASSERT_TRUE(SavePng(Game.ImagePath + "story/a.png", picture));
  }
  // The stream is a temporary, so the file is flushed and closed when the statement ends, before a
  // loader opens it. An earlier show.xml is replaced.
  void Write(const std::string& xml) const { std::ofstream(Game.DataPrefix + "data/xml/slides/show.xml") << xml; }
  // An empty result means the file loaded. Only RunTimeError is caught, so another kind of
  // exception fails the test instead of passing as a message.
  std::string ErrorOf(const std::string& file) const {
    try {
      LoadSlideShow(file);
    } catch (const RunTimeError& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(SlideShowFile, SlidesAndTheirEffectsAreReadInOrder) {
  // The root is in capitals here and in small letters in the next test; both are accepted.
  Write(R"(<SLIDES>
    <slide image="story/a.png" name="first" flags="FILTEREDIMAGE" centred="TRUE">
      <transitioneffect effectType="1" length="1000" zoomSpeed="0.25"/>
      <transitioneffect effectType="4" length="3000" scrollSpeedX="-0.5" scrollSpeedY="1.5"/>
      <transitioneffect effectType="2" length="500"/>
    </slide>
    <picture image="story/a.png"/>
    <slide image="story/a.png" centred="true"><transitioneffect effectType="5" length="200"/></slide>
    <slide image="story/a.png" centred="1" flags="3"/>
  </SLIDES>)");
  const auto show = LoadSlideShow("show.xml");
  // Four elements stand under the root, but the picture element is passed over without an error.
  ASSERT_EQ(show->Slides.size(), 3u);
  const TSlide& first = *show->Slides[0];
  EXPECT_EQ(first.name, "first");
  EXPECT_EQ(first.Centred, 1);
  ASSERT_TRUE(first.Image);
  EXPECT_EQ(first.Image->w, 16);
  // The place of an effect in the slide decides its role: first in, second hold, third out. The
  // effectType numbers 1, 4 and 2 play no part in that. The assertion guards the pointers used
  // below.
  ASSERT_TRUE(first.InEffect && first.HoldEffect && first.OutEffect);
  EXPECT_EQ(first.InEffect->EffectType, 1);
  EXPECT_EQ(first.InEffect->Length, 1000);
  EXPECT_FLOAT_EQ(first.InEffect->ZoomSpeed, 0.25f);
  EXPECT_EQ(first.HoldEffect->EffectType, 4);
  EXPECT_FLOAT_EQ(first.HoldEffect->ScrollSpeedX, -0.5f);
  EXPECT_FLOAT_EQ(first.HoldEffect->ScrollSpeedY, 1.5f);
  // The second effect gives no zoomSpeed, so this is the default and not a value carried over from
  // the first.
  EXPECT_FLOAT_EQ(first.HoldEffect->ZoomSpeed, 0.0f);
  EXPECT_EQ(first.OutEffect->Length, 500);
  // One effect is the in-effect alone; "true" in any case centres, 1 does not.
  const TSlide& second = *show->Slides[1];
  EXPECT_EQ(second.Centred, 1);
  ASSERT_TRUE(second.InEffect);
  EXPECT_EQ(second.InEffect->EffectType, 5);
  EXPECT_FALSE(second.HoldEffect);
  EXPECT_FALSE(second.OutEffect);
  EXPECT_EQ(show->Slides[2]->Centred, 0);
  EXPECT_FALSE(show->Slides[2]->InEffect);
}

TEST_F(SlideShowFile, AFourthEffectHasNoPlaceToGo) {
  Write(R"(<slides><slide image="story/a.png">
      <transitioneffect effectType="1"/><transitioneffect effectType="2"/>
      <transitioneffect effectType="3"/><transitioneffect effectType="6"/>
    </slide></slides>)");
  const auto show = LoadSlideShow("show.xml");
  ASSERT_EQ(show->Slides.size(), 1u);
  // Still the third effect's type: the extra one neither replaces it nor makes the load fail.
  EXPECT_EQ(show->Slides[0]->OutEffect->EffectType, 3);
}

TEST_F(SlideShowFile, FlagWordsInAnyCaseOrAnIntegerElseTheDefault) {
  struct Case {
    const char* word;
    int flags;
  };
  // Words match in any case and a number is taken as it stands. An empty text gives -1 and an
  // unknown word 0, so the two can be told apart.
  for (const Case& c : {Case{"MASKEDIMAGE", 1}, Case{"filteredimage", 2}, Case{"MipMappedImage", 4},
                        Case{"DYNAMICIMAGE", 8}, Case{"6", 6}, Case{"", -1}, Case{"shiny", 0}})
    EXPECT_EQ(SlideImageFlags(c.word), c.flags) << c.word;
}

// A file that is absent and one that is not well-formed share a message, while a well-formed file
// with another root has its own. Paths in the messages are joined as written, with any ".." left
// in.
TEST_F(SlideShowFile, BrokenFilesWrongRootsAndPicturesOutsideTheFolderAreErrors) {
  EXPECT_EQ(ErrorOf("missing.xml"), "Can not load slides file: " + Game.DataPrefix + "data/xml/slides/missing.xml");
  Write("<slides><slide></slides>");
  EXPECT_EQ(ErrorOf("show.xml"), "Can not load slides file: " + Game.DataPrefix + "data/xml/slides/show.xml");
  Write("<show><slide image=\"story/a.png\"/></show>");
  EXPECT_EQ(ErrorOf("show.xml"), "Not a slides file!");
  Write("<slides><slide image=\"../../secret.png\"/></slides>");
  EXPECT_EQ(ErrorOf("show.xml"), "Error loading bitmap " + Game.ImagePath + "../../secret.png");
}

}  // namespace
