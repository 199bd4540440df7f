// The table's side of the level-complete dialog: made for every deal, started at the round's
// end, owning the tick while it is up, and where the player goes once it has closed.
#include "core/debug_log.h"
#include "platform/game.h"
#include "platform/screen_registry.h"
#include "table/game_screen.h"
#include "table/level_complete_dialog.h"

void TGameScreen::CreateLevelCompleteDialog() { levelCompleteDialog = TLevelCompleteDialog::Create(); }

int TGameScreen::LevelCompleteDialogActive() const {
  return levelCompleteDialog && levelCompleteDialog->Active ? 1 : 0;
}

// The pointer is cleared after the kill, so a second call does nothing and the queries here answer
// 0.
void TGameScreen::KillLevelCompleteDialog() {
  if (levelCompleteDialog) levelCompleteDialog->Kill();
  levelCompleteDialog = nullptr;
}

int TGameScreen::LevelCompleteFlag() const { return levelCompleteDialog ? levelCompleteDialog->levelcomplete : 0; }

void TGameScreen::StartLevelCompleteDialog() {
  // At most one start per deal: the first managed tick sets levelCompleteDialogShown, and only
  // SetupStory for the next deal clears it.
  if (!levelCompleteDialog || levelCompleteDialog->Active || levelCompleteDialogShown) return;
  DebugLog("levelCompleteDialog.Start()...");
  levelCompleteDialog->Start();
}

// Returns whether the dialog is still up after this tick. A CloseResult other than 0 means the
// player has chosen: a restart leaves at once, otherwise a story due at the round's end comes
// first.
int TGameScreen::ManageLevelCompleteDialog() {
  if (!LevelCompleteDialogActive()) return 0;
  TLevelCompleteDialog& dialog = *levelCompleteDialog;
  dialog.Manage();
  levelCompleteDialogShown = 1;
  if (dialog.CloseResult != 0) {
    DebugLog("levelCompleteDialog.CloseResult = " + std::to_string(dialog.CloseResult));
    DebugLog("levelCompleteDialog.restart = " + std::to_string(dialog.restart));
    if (dialog.restart) {
      MoveScreen();
    } else {
      DebugLog("showStoryAtEnd = " + std::to_string(showStoryAtEnd));
      if (showStoryAtEnd == 1) {
        // The move on waits for the story to close.
        StartStoryDialog();
        // Cleared so the story is started once and a later pass goes straight to MoveScreen.
        showStoryAtEnd = 0;
        showStoryAtEndFinished = 1;
      } else {
        MoveScreen();
      }
    }
  }
  // Asked afresh, because Manage may have closed the dialog in this very tick.
  return LevelCompleteDialogActive();
}

void TGameScreen::DrawLevelCompleteDialog() {
  if (LevelCompleteDialogActive()) levelCompleteDialog->Draw();
}

// Picks the next screen and starts the fade towards it. The dialog's own destination stands unless
// the game has just been finished, and without a dialog nothing happens.
int TGameScreen::MoveScreen() {
  DebugLog("Gamescreen - MoveScreen");
  if (!levelCompleteDialog) return 0;
  const TLevelCompleteDialog& dialog = *levelCompleteDialog;
  TSaveData& save = Player.SaveData;
  if (dialog.Destination && dialog.Destination->name == "levelselect") {
    DebugLog("levelCompleteDialog.Destination = LevelSelectScreen");
    save.TimeTakenLevel = 0;
    // Makes EntersWithNewMusic answer true at the next Load, whichever screen the player comes
    // from; Start clears the flag once the music plays.
    loadMusic = 1;
  } else if (dialog.Destination == this) {
    DebugLog("levelCompleteDialog.Destination = GameScreen");
    loadMusic = 1;
  }
  DebugLog("GameScreen.Player.SaveData.gameCompleted           = " + std::to_string(save.gameCompleted));
  DebugLog("levelCompleteDialog.restart                        = " + std::to_string(dialog.restart));
  DebugLog("GameScreen.Player.SaveData.levelComplete[23]       = " + std::to_string(LastLevelCompleteFlag(save)));
  TScreen* destination = dialog.Destination;
  // This only opens the question. The outro is taken when LastRoundOfGamePassed agrees as well;
  // otherwise the player goes where the dialog said.
  if ((save.gameCompleted && dialog.restart == 0) || LastLevelCompleteFlag(save) != 0) {
    DebugLog("GameScreen.Player.SaveData.gameCompleted");
    DebugLog("Check game finished");
    DebugLog("noOfLevelsComplete                   = " + std::to_string(save.GetNoOfLevelsComplete()));
    DebugLog("Game.MaxLevels                       = " + std::to_string(Game.MaxLevels));
    DebugLog("GameScreen.Player.level              = " + std::to_string(Player.Level));
    DebugLog("GameScreen.Player.SaveData.round     = " + std::to_string(save.round));
    if (LastRoundOfGamePassed(Player)) destination = &FindScreen("outro");
  } else {
    DebugLog("Else Game.DestinationTScreen = levelCompleteDialog.Destination");
  }
  // Set before the fade starts, so the fade has its target from the first tick.
  Game.DestinationTScreen = destination;
  Game.GameFade.Init(Game.FadeTime, 1, Game.MusicChannel(), 1, 0, nullptr);
  return 0;
}
