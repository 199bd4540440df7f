// The round's end: the objective met, the table cleared, and the road to the round's result.
#include "table/game_screen.h"

#include "platform/game.h"
#include "table/level.h"

int TGameScreen::LevelCheck() {
  if (Game.Fading() || CheckMiniGamesActive()) return 0;
  if (miniGameMode == 0 && noOfChefHats == 0 && noOfStars >= noOfStarsNeeded) {
    roundComplete = 1;
    if (!isTutOrObjShowing()) ShowTutorial(27, "", "");
  }
  if (level->gameCardPile->cards.Count() == 0 && Player.canClick && TLevel::CardsMoving(*level) == 0) {
    roundComplete = 1;
    endRoundButtonClicked = 1;
    // Only a cleared table credits the round's stars to the level.
    noOfBonusStars = noOfStars;
    NextLevel();
  }
  NextLevelManage();
  return 1;
}
