// The screen's life around a deal: its start and re-entry, the intro before play, the player
// taken from the profile, and the tear-down when the table is left.
#include "core/debug_log.h"
#include "core/objective_dialog.h"
#include "core/program_globals.h"
#include "core/tutorial_dialog.h"
#include "platform/game.h"
#include "table/game_screen.h"
#include "table/level.h"

void TGameScreen::Start() {
  DebugLog("GameScreen - Start");
  TScreen::Start();
  noOfRestaurantsBought = Player.SaveData.GetNoOfRestaurantsBought();
  // A new deal is out of play until its own count-down has run, whatever the last one left.
  playGame = 0;
  playCounterStart = 0;
  LevelStart();

  mouseItem = 0;
  hintArrow->x = hintArrow->ox = ScreenWidth / 2;
  hintArrow->y = hintArrow->oy = ScreenHeight + 50;
  hintArrow->tweenTimer = 0;
  hintArrow->tweenTimerSpeed = 0.01f;
  validFound = 0;
  scattering = 0;
  throwingCleaver = 0;
  amountOfDeckClicks = 0;
  usingStoreItem.fill(0);

  if (EntersWithNewMusic()) {
    Game.MusicPlay(1, 0, 0);
    loadMusic = 0;
  }
  if (miniGameMode != 0) doneGetFirstCard = 0;
  displayEndRoundButton = 0;
  level->deck->SetAlpha(0);
  Game.GameFade.Init(Game.FadeTime, 0, nullptr, 0, 0, nullptr);
  Game.FixedRateLogic.Init();
  DebugLog("GameScreen - Start - Fin");
}

void TGameScreen::CoreStart() {
  TScreen::CoreStart();
  // Esc belongs to the table (the in-game menu), not to the framework.
  Game.IgnoreEscapeKey = 1;
  ResetStops();
  if (InGameMenu().Active || CheckMiniGamesActive() || LevelCompleteDialogActive())
    Game.GameFade.Init(Game.FadeTime, 0, nullptr, 0, 0, nullptr);
  Game.FixedRateLogic.Init();
}

void TGameScreen::PostFadeIn() {
  if (!InGameMenu().Active && !LevelCompleteDialogActive()) StartIntro();
}

int TGameScreen::StartIntro() {
  // With a story before the round the tick starts the intro once the story has closed.
  if (showStoryAtStart == 0) {
    ChannelStatus = Game.Channels.PlayGameSound(SoundLevelStart, nullptr, 1.0f);
    IntroAnim->Start();
  }
  playGame = 0;
  return 0;
}

int TGameScreen::IntroCheck() {
  if (IntroAnim->Manage() == 1 && IntroAnim->Finished) {
    playGameCounter = Game.CalcAnimLength(500);
    playCounterStart = 1;
  }
  return 0;
}

int TGameScreen::GameStart() { return Session.GameStart(); }

void TGameScreen::Kill() {
  TScreen::Kill();
  InGameMenu().Kill();
  inGameMenu = nullptr;
  IntroAnim = OutroAnim = CardFadeAnim = nullptr;
  WellDone = Go = nullptr;
  // A second Kill finds nothing left to clear.
  if (level) {
    level->ClearLevel();
    ClearCounters();
    level->backgroundImg = nullptr;
    level = nullptr;
  }
  KillLevelCompleteDialog();
  if (tutorialDialog) tutorialDialog->Kill();
  tutorialDialog = nullptr;
  if (objectiveDialog) objectiveDialog->Kill();
  objectiveDialog = nullptr;
  KillMiniGames();
}

int TGameScreen::isTutOrObjShowing() const {
  return (tutorialDialog && tutorialDialog->Active) || (objectiveDialog && objectiveDialog->Active) ? 1 : 0;
}

CardPtr TGameScreen::DiscardTop() const {
  if (!level || !level->discardPile) return nullptr;
  return level->discardPile->cards.Last();
}
