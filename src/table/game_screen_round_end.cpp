// The round's end: the objective met, the table cleared, and the road to the round's result.
#include "table/game_screen.h"

#include "core/tester_names.h"
#include "platform/game.h"
#include "platform/input.h"
#include "table/level.h"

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
  if (level->gameCardPile->cards.Count() == 0 && Player.canClick && TLevel::CardsMoving(*level) == 0)
    EndClearedRound();
  if (tester && Game.ConsumeKeyHit('1')) FillBarAndTakeHats();
  NextLevelManage();
  return 1;
}

void TGameScreen::FillBarAndTakeHats() {
  barMeter = barMovement = static_cast<float>(fullBar->w);
  for (const CardPtr& card : level->gameCardPile->cards) {
    if (!card->chefHat) continue;
    card->chefHat = 0;
    --noOfChefHats;
  }
}

void TGameScreen::EndClearedRound() {
  roundComplete = 1;
  endRoundButtonClicked = 1;
  // Only a cleared table credits the round's stars to the level.
  noOfBonusStars = noOfStars;
  NextLevel();
}
