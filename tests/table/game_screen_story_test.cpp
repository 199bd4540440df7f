// The table's story scenes: round 1 opens with its level's scene and the intro waits for it;
// the last round's scene comes after the level-complete dialog and the table moves on after it.
#include <gtest/gtest.h>

#include "core/story_scene.h"
#include "frontend/outro_screen.h"
#include "level_complete_fixture.h"
#include "platform/game.h"

namespace {

// Follows the story scene that a table may open at its start or after its end. Scenes live in the
// screen's storyDialog, which is null when there is none, so tests look at that pointer and at
// what the table does meanwhile. The opening scene is closed by a real click on skip, the closing
// one is read to its end, and in both cases the table may go on only afterwards.
class StoryOnTable : public LevelCompleteTest {
 protected:
  bool SceneUp() { return screen().storyDialog && screen().storyDialog->SceneActive(); }
};

TEST_F(StoryOnTable, RoundOneOpensWithItsSceneAndTheRoundWaitsUntilSkip) {
  Prepare(1, 1, 1, 0);
  Enter();
  ASSERT_NE(screen().storyDialog, nullptr);
  h.Ticks(300);
  ASSERT_TRUE(SceneUp());
  EXPECT_EQ(screen().playGame, 0);
  EXPECT_EQ(screen().storyDialog->View().step, 1);
  const TStorySceneView view = screen().storyDialog->View();
  Game.Mouse.MoveTo(view.skipX, view.skipY);
  Game.Mouse.Press(1);
  // The tick between press and release lets the scene see the button down before it comes up.
  h.Ticks(1);
  Game.Mouse.Release(1);
  h.Ticks(100);
  EXPECT_EQ(screen().storyDialog, nullptr) << "the table drops the closed scene";
  EXPECT_GT(TickUntilPlay(), 0) << "the round's intro follows the scene";
}

TEST_F(StoryOnTable, OtherRoundsFreePlayAndLevelsWithoutAnEndSceneShowNone) {
  struct Case {
    int level, round, variant;
  };
  // Each case misses one condition: a later round, a free-play variant, and a last round whose
  // level has no end scene.
  for (const Case c : {Case{1, 2, 0}, Case{1, 1, 1}, Case{2, 10, 0}}) {
    Prepare(c.level, c.round, 1, c.variant);
    Enter();
    EXPECT_EQ(screen().storyDialog, nullptr) << c.level << "/" << c.round << "/" << c.variant;
    screen().Kill();
  }
}

TEST_F(StoryOnTable, TheLastLevelsEndSceneComesBeforeTheTableMovesOn) {
  Deal(24, 10);
  player().Unlocked = 24;
  TLevelCompleteDialog& d = StartDialog(true, 2);
  d.OkClick(0, d.restart);
  TickUntilClosed();
  ASSERT_TRUE(SceneUp());
  EXPECT_EQ(screen().storyDialog->View().lastStep, 3);
  EXPECT_FALSE(Game.GameFade.Active) << "the move on waits for the scene";
  EXPECT_GT(ReadThroughStory(), 300);
  EXPECT_EQ(Game.DestinationTScreen, OutroScreenPtr);
}

}  // namespace
