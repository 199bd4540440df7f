// The shipped story: a file for every level and the guard file, a scene opening every level and
// closing a few, steps without gaps that each bring a character on, lines short enough for the
// box, a voice for every line, and a cast of at least three.
#include <gtest/gtest.h>

#include <set>

#include "core/game_text.h"
#include "core/resources.h"
#include "frontend/story_blinks.h"
#include "frontend/story_dialog.h"
#include "platform/errors.h"
#include "platform/image_bank.h"
#include "platform/particle_list.h"
#include "platform/strings.h"
#include "support/headless_game.h"

namespace {

// The limit is compared with size(), which counts bytes, so a letter stored in more than one byte
// uses up more of it.
constexpr size_t kLongestLine = 120;

// Scenes are built by the real TStoryDialog, with the picture bank and the particle list it may
// reach through globals supplied as members and unhooked again in TearDown.
class ShippedStory : public ::testing::Test {
 protected:
  HeadlessGame h;
  TImageBank images{""};
  TParticleList particles;

  void SetUp() override {
    PointGameAt(std::string(GLIMMER_TEST_DATA_DIR) + "/../");
    images.Folder = Game.ImagePath;
    ImageBankPtr = &images;
    ParticlesPtr = &particles;
    StartedFlag = 1;
    Text = LoadAllText();
    LoadImagesXML(0);
  }
  void TearDown() override {
    StartedFlag = 0;
    ParticlesPtr = nullptr;
    ImageBankPtr = nullptr;
  }
};

TEST_F(ShippedStory, EveryLevelOpensWithASpokenSceneAndEveryStepBringsACharacterOn) {
  std::set<std::string> cast;
  int scenes = 0;
  for (int level = 1; level <= 25; ++level) {
    for (const int round : {1, 10}) {
      SCOPED_TRACE("level " + std::to_string(level) + " round " + std::to_string(round));
      const auto scene = TStoryDialog::Create(level, level, round);
      if (round == 1) {
        // Levels 1 to 24 must have an opening, and 25 must report none, as it is the guard file. A
        // scene at round 10 is optional and only counted.
        EXPECT_EQ(scene->foundStoryForLevelAndRound, level <= 24 ? 1 : 0);
      }
      if (!scene->foundStoryForLevelAndRound) {
        scene->Kill();
        continue;
      }
      ++scenes;
      ASSERT_GE(scene->maxIndex, 2);
      // The size check and the lookup of each number from 1 to maxIndex together rule out both a
      // gap and a stray extra step.
      EXPECT_EQ(scene->storyParts.size(), static_cast<size_t>(scene->maxIndex)) << "steps run 1 to n";
      for (int step = 1; step <= scene->maxIndex; ++step) {
        ASSERT_EQ(scene->storyParts.count(std::to_string(step)), 1u) << "step " << step;
        const StoryPart& part = *scene->storyParts.at(std::to_string(step));
        EXPECT_FALSE(part.storyActorsList.empty()) << "step " << step << " would wait for SKIP";
        EXPECT_FALSE(part.text.empty());
        EXPECT_LE(part.text.size(), kLongestLine) << part.text;
        EXPECT_NE(part.channel, nullptr) << "every line is spoken";
        EXPECT_EQ(part.autoFinish, 0) << "the player reads at their own pace";
        for (const auto& actor : part.storyActorsList) {
          EXPECT_NE(actor->blinkImage, nullptr) << actor->character->name;
          EXPECT_EQ(BlinkMap.count(UpperCase(actor->character->name)), 1u) << actor->character->name;
          // The cast counts people, not poses: the name is cut at its first underscore, so
          // "OWL_SAD" and "OWL" are both "OWL". Without an underscore, find gives npos and substr
          // keeps the whole name.
          cast.insert(actor->character->name.substr(0, actor->character->name.find('_')));
        }
      }
      scene->Kill();
    }
  }
  // One opening for each of the 24 levels plus four closing scenes at round 10.
  EXPECT_EQ(scenes, 24 + 4);
  EXPECT_GE(cast.size(), 3u);
}

}  // namespace
