// The shipped data folder, read through the game's own readers: every manifest, text table,
// font and level loads, and every name the code asks for is there.
#include <gtest/gtest.h>

#include "core/fonts.h"
#include "core/game_text.h"
#include "core/resources.h"
#include "platform/files.h"
#include "platform/image_bank.h"
#include "platform/image_codec.h"
#include "platform/sound_bank.h"
#include "platform/xml.h"
#include "support/headless_game.h"

namespace {

class ShippedData : public ::testing::Test {
 protected:
  HeadlessGame h;
  TImageBank images{""};
  TSoundBank sounds{""};

  void SetUp() override {
    std::string data = std::string(GLIMMER_TEST_DATA_DIR) + "/../";
    PointGameAt(data);
    images.Folder = Game.ImagePath;
    sounds.Folder = Game.SoundPath;
    ImageBankPtr = &images;
    SoundBankPtr = &sounds;
  }
  void TearDown() override {
    ImageBankPtr = nullptr;
    SoundBankPtr = nullptr;
  }
};

TEST_F(ShippedData, TextsFontsAndManifestsLoad) {
  Text = LoadAllText();
  EXPECT_TRUE(MainButtonFont && WildcardFont);
  LoadSoundsXML(0);
  LoadImagesXML(0);
  for (const char* name :
       {"mousePointImage", "heartImage", "diamondImage", "clubImage", "spadeImage", "particle1", "particle2", "cards1",
        "backcard", "glowcard", "cardObjective1", "cardObjective2", "cardObjectiveParticle", "coins"})
    EXPECT_TRUE(images.Find(name, 1)) << name;
  EXPECT_EQ(images.Find("cards1")->FrameCount(), 52);
  EXPECT_TRUE(Game.PausedImage) << "the manifest marks a pause picture";
}

TEST_F(ShippedData, StartUpPicturesAndListsArePresent) {
  for (const char* path :
       {"data/splash/Quillmoor.png", "data/graphics/gui/loadingbar.png", "data/graphics/text/loading.png",
        "data/sound/buttonMO.ogg", "data/sound/buttonclick.ogg", "data/music/title.ogg", "data/music/levelselect.ogg"})
    EXPECT_TRUE(FileExists(ResolvePath(Game.DataPrefix + path))) << path;
  std::array<std::string, kMaxListedFiles> list;
  EXPECT_GE(ListFilesInto(Game.MusicPath + "game/", "ogg", list), 2);
  EXPECT_EQ(ListFilesInto(Game.ImagePath + "backgrounds/", "jpg", list), 26) << "1..25 and the store";
  for (int n = 1; n <= 12; ++n)
    EXPECT_TRUE(FileExists(ResolvePath(Game.ImagePath + "cards/backcard" + std::to_string(n) + ".png"))) << n;
  for (int n = 1; n <= 3; ++n) {
    TxmlDoc atlas;
    EXPECT_TRUE(atlas.parseFile(Game.ImagePath + "cards/cards" + std::to_string(n) + ".xml")) << n;
  }
}

}  // namespace

// The logo's glow was cut off at the picture's edges: a hard-edged band across the aurora.
// Only the cards, the star and the holly may reach the outer rows and columns.
TEST(ShippedArt, TheLogosGlowFadesOutInsideThePicture) {
  Pixmap logo;
  ASSERT_TRUE(LoadPicture(std::string(GLIMMER_TEST_DATA_DIR) + "/graphics/logo/logo.png", logo));
  const auto alpha = [&](int x, int y) { return logo.rgba[(static_cast<size_t>(y) * logo.w + x) * 4 + 3]; };
  int glowAtTheEdge = 0;
  for (int x = 0; x < logo.w; ++x) {
    const bool besideTheCards = x < logo.w / 2 - 130 || x > logo.w / 2 + 130;
    if (besideTheCards) glowAtTheEdge += (alpha(x, 0) > 2) + (alpha(x, logo.h - 1) > 2);
  }
  for (int y = 0; y < logo.h; ++y) glowAtTheEdge += (alpha(0, y) > 2) + (alpha(logo.w - 1, y) > 2);
  EXPECT_EQ(glowAtTheEdge, 0);
}

// A half-covered 6 was read as a 9: both carry a bar under the rank in their corner index,
// which no other rank has (a row of the band under the index of the classic faces).
TEST(ShippedArt, TheSixAndTheNineCarryABarUnderTheirRank) {
  Pixmap cards;
  ASSERT_TRUE(LoadPicture(std::string(GLIMMER_TEST_DATA_DIR) + "/graphics/cards/cards1.png", cards));
  const int cellW = cards.w / 13;
  const auto inked = [&](int value) {
    int dark = 0;
    for (int x = 9; x <= 16; ++x) {
      const uint8_t* p = &cards.rgba[(static_cast<size_t>(26) * cards.w + (value - 1) * cellW + x) * 4];
      dark += p[0] + p[1] + p[2] < 3 * 100;
    }
    return dark;
  };
  for (int value = 1; value <= 10; ++value) {
    if (value == 6 || value == 9)
      EXPECT_GE(inked(value), 6) << value;
    else
      EXPECT_LE(inked(value), 2) << value;
  }
}
