// The table's side of the story scenes: one is made when a round is set up, started before the
// round or after the level-complete dialog, and owns the tick until it closes.
#include "core/story_scene.h"
#include "platform/game.h"
#include "table/game_screen.h"

int TGameScreen::CreateStoryDialog(int level, int round) {
  storyDialog = MakeStoryScene(Player.Level, level, round);
  return storyDialog && storyDialog->FoundStory() ? 1 : 0;
}

void TGameScreen::StartStoryDialog() {
  if (storyDialog) storyDialog->StartScene();
}

int TGameScreen::ManageStoryDialog() {
  if (!storyDialog || !storyDialog->SceneActive()) return 0;
  storyDialog->ManageScene();
  if (storyDialog->SceneCloseResult() != 0) {
    storyDialog->KillScene();
    storyDialog.reset();
    Game.MusicSetVolume(Game.MusicVolume, 0);
    if (showStoryAtStartFinished) StartIntro();
    if (showStoryAtEndFinished) MoveScreen();
    return 0;
  }
  return storyDialog->SceneActive();
}

void TGameScreen::DrawStoryDialog() {
  if (StoryDialogActive()) storyDialog->DrawScene();
}

int TGameScreen::StoryDialogActive() const { return storyDialog && storyDialog->SceneActive() ? 1 : 0; }

void TGameScreen::PauseStoryVoice() {
  if (storyDialog) storyDialog->PauseVoice();
}

void TGameScreen::ResumeStoryVoice() {
  if (storyDialog) storyDialog->ResumeVoice();
}
