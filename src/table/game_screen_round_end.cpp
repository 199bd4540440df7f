// The round's end: the objective met, the table cleared, and the road to the round's result.
#include "table/game_screen.h"

#include "core/debug_log.h"
#include "core/tester_names.h"
#include "platform/game.h"
#include "platform/input.h"
#include "table/level.h"
#include "table/table_sound.h"

// Decides when a round is over and leads it to its result. LevelCheck waits out fades and
// mini-games, notes when the objective is met, ends the round once the table is empty and still,
// and then runs NextLevelManage. That method reacts to endRoundButtonClicked: it chooses WellDone,
// starts the outro, and calls NextLevelEnd when the outro is finished and, outside mini-game mode,
// the menu has faded. NextLevelEnd credits the stars and opens the dialog, or starts a fade in
// mini-game mode.
int TGameScreen::LevelCheck() {
  if (Game.Fading() || CheckMiniGamesActive()) return 0;
  if (miniGameMode == 0 && noOfChefHats == 0 && noOfStars >= noOfStarsNeeded) {
    roundComplete = 1;
    if (!isTutOrObjShowing()) ShowTutorial(27, "", "");
  }
  const bool tester = IsTesterName(Player.Name, TesterRole::Cheats);
  if (tester && Game.ConsumeKeyHit(VK_SPACE)) {
    FillBarAndTakeHats();
    EndClearedRound();
  }
  // NextLevelManage clears canClick as the round ends, which holds this test off on later calls.
  if (level->gameCardPile->cards.Count() == 0 && Player.canClick && TLevel::CardsMoving(*level) == 0) EndClearedRound();
  if (tester && Game.ConsumeKeyHit('1')) FillBarAndTakeHats();
  NextLevelManage();
  return 1;
}

void TGameScreen::FillBarAndTakeHats() {
  // Meter and target are set together; otherwise UpdateStarBar would walk the meter back to the
  // old target.
  barMeter = barMovement = static_cast<float>(fullBar->w);
  for (const CardPtr& card : level->gameCardPile->cards) {
    if (!card->chefHat) continue;
    card->chefHat = 0;
    // The counter goes down with each hat taken, so it keeps matching the cards on the table.
    --noOfChefHats;
  }
}

void TGameScreen::EndClearedRound() {
  roundComplete = 1;
  endRoundButtonClicked = 1;
  // Only a cleared table credits the round's stars to the level.
  SettleStarBar();
  // Read after SettleStarBar, which may just have raised noOfStars.
  noOfBonusStars = noOfStars;
  NextLevel();
}

int TGameScreen::NextLevel() {
  if (OutroAnim->Active || IntroAnim->Active) return 0;
  LevelEndEffect();
  ChannelStatus = Play(tadaSnd);
  return 1;
}

int TGameScreen::NextLevelManage() {
  const bool tableEmpty = level->gameCardPile->cards.Count() == 0;
  if (endRoundButtonClicked) {
    // The round can also end with cards left. If the objective is met then, it still counts as
    // complete, but WellDone keeps its value.
    if (noOfChefHats == 0 && noOfStars >= noOfStarsNeeded) roundComplete = 1;
    if (roundComplete && tableEmpty)
      WellDone = perfect;
    else if (!roundComplete)
      WellDone = nostars;
    Player.canClick = 0;
    if (!OutroAnim->Active) {
      if (roundComplete) {
        LevelEndEffect();
        ChannelStatus = Play(tadaSnd);
      } else {
        DebugLog("FAILED LEVEL EFFECT STARTING...");
        LevelFailEndEffect();
        ChannelStatus = Play(levelFailedSnd);
      }
      OutroAnim->Start();
    }
    if (!CardFadeAnim->Active) CardFadeAnim->Start();
  }
  if (OutroAnim->Active && roundComplete) AddOutroSnowflake();
  // Manage stands first in the condition so that the outro advances on every call, whatever the
  // later tests say.
  if (OutroAnim->Manage() == 1 && OutroAnim->Finished && !levelCompleteDialogShown) {
    if (miniGameMode == 0 && fadeMenu == 0) {
      if (tableEmpty && !perfectThisRound) CountPerfectRound();
      fadeMenu = 2;
    }
    if (miniGameMode != 0) NextLevelEnd();
    // The menu fade started above has to run out first, so this usually holds on a later call.
    if (fadeMenu == 2 && menuFadeAmount <= 0) NextLevelEnd();
  }
  if (OutroAnim->Active) FadeSlotTipsOut();
  CardFadeAnim->Manage();
  if (OutroAnim->Active) {
    Player.canClick = 0;
    DropWildCardTokens();
  }
  return 0;
}

void TGameScreen::CountPerfectRound() {
  TSaveData& save = Player.SaveData;
  // NextLevelManage tests this flag before calling, so a round is counted once.
  perfectThisRound = 1;
  ++save.noOfPerfectsThisLevel;
  ++save.totalNoOfPerfects;
  save.levelPerfect[static_cast<size_t>(TSaveData::RoundIndex(Player.Level, save.round))] = 1;
  DebugLog("PERFECT! = " + std::to_string(save.totalNoOfPerfects));
}

int TGameScreen::NextLevelEnd() {
  // Credited once, however often the end is asked for while the dialog cannot open yet.
  if (miniGameMode == 0 && !roundCredited) {
    roundCredited = 1;
    SettleStarBar();
    Player.SaveData.noOfStarsOnLevel += noOfBonusStars;
    Player.UpdateTotals();
  }
  Game.FlushInput();
  if (miniGameMode == 0 && !StoryDialogActive()) {
    Game.FixedRateLogic.DeltaMultiplier = 1;
    if (!LevelCompleteDialogActive() && !levelCompleteDialogShown) StartLevelCompleteDialog();
  }
  if (miniGameMode != 0) {
    Game.GameFade.Init(Game.FadeTime, 1, Game.MusicChannel(), 1, 0, nullptr);
    // The fade leads back to this same screen.
    Game.DestinationTScreen = this;
    loadMusic = 1;
  }
  return 0;
}

// The round's stars are those of the bar's target: the meter may still be climbing towards
// the share paid by the last cards when the round is settled.
void TGameScreen::SettleStarBar() {
  // MiniStarsUpdate judges the drawn meter. With the meter at 180, the target at 200 and a star at
  // 190, the star would stay dark without this jump.
  barMeter = barMovement;
  MiniStarsUpdate();
}
