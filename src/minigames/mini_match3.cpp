/*
 * Runs the match-3 screen as a thin shell around a level object. Init builds a new level and
 * clock, each logic tick runs the clock and then the level, and drawing is handed to the level.
 * Init must therefore come before the first tick or draw.
 */
#include "minigames/mini_match3.h"

#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/sound_bank.h"

void TMiniMatch3::Load() {
  TMiniGameScreen::Load();
  slideSnd = SoundBank.Find("slide");
  matchSnd = SoundBank.Find("correctMatch");
  incorrectMatchSnd = SoundBank.Find("wrongmatch");
  hintSnd = SoundBank.Find("magic1");
  noMoreMoves = ImageBank.Find("nomoremoves");
  showKey = 81;  // Q
  tutorialNumber = 22;
}

int TMiniMatch3::MiniGameInit() {
  hintTimer = 0;
  maxHintTimer = Game.CalcAnimLength(6000);
  state = INIT_GEMS;
  const int boardX = 1024 / 2 - 200, boardY = 768 / 2 - 200;
  HeaderLoad("text/HeaderMiniGameMatch3", 512, 90);
  ImageBank.Precache();
  complete = 0;
  time = TimeLimit(30);
  CreateStandardClock(static_cast<float>(clockPosX));
  level = TMatch3Level::Create(1);
  level->offsetX = boardX;
  level->offsetY = boardY;
  level->CreateRequiredLollies();
  score = 0;
  return 0;
}

int TMiniMatch3::MiniGameLogic() {
  if (TimeIsUp(complete, 1)) return 0;
  if (!complete) clock->Manage();
  level->Update();
  // EndMiniGame stands last so that it is called only on a settled, finished board. If it returns
  // 0, complete stays 0 and the next tick asks again.
  if (state == WAITING && level->AmountLeft() == 0 && !complete && EndMiniGame(1)) {
    Play(completedSound);
    complete = 1;
  }
  return 0;
}

int TMiniMatch3::MiniGameDraw() {
  level->Render(level->offsetX, level->offsetY);
  return 0;
}
