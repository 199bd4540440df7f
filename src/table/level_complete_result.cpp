// The round's result and the player's progress: the objective, the score, the stars kept, the
// round or level opened next, the end of the game, and the later choices to go on, replay or
// skip. Every level and round index is checked before it is used: a damaged profile must not
// turn into a write outside the save data.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "core/debug_log.h"
#include "core/game_text.h"
#include "core/achievement_popup.h"
#include "platform/game.h"
#include "platform/menu.h"
#include "platform/strings.h"
#include "platform/screen_registry.h"
#include "table/game_screen.h"
#include "table/level_complete_dialog.h"

namespace {
constexpr int kRounds = TSaveData::ROUNDS_PER_LEVEL;
constexpr int kRowGap = 10;
constexpr float kCaptionLift = 5.0f;

int ClampToInt(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

bool LevelInRange(int level) { return level >= 1 && level <= TSaveData::MAX_LEVELS; }
bool RoundInRange(int round) { return round >= 1 && round <= kRounds; }

// The level's completion flag; null for a level the save data has no entry for.
int* LevelCompleteEntry(TSaveData& save, int level) {
  return LevelInRange(level) ? &save.levelComplete[static_cast<size_t>(level - 1)] : nullptr;
}

int LastLevel() { return std::min(Game.MaxLevels, TSaveData::MAX_LEVELS) - 1; }

void LogLevelFlags(const TSaveData& save, const std::string& prefix) {
  for (int i = 0; i <= LastLevel(); ++i)
    DebugLog(prefix + "GameScreen.Player.SaveData.levelComplete[" + std::to_string(i) +
             "] =" + std::to_string(save.levelComplete[static_cast<size_t>(i)]));
}
}  // namespace

int LastLevelCompleteFlag(const TSaveData& save) { return save.levelComplete[static_cast<size_t>(LastLevel() - 1)]; }

int LastRoundOfGamePassed(const TPlayer& player) {
  return LastLevelCompleteFlag(player.SaveData) == 1 && player.Level >= LastLevel() &&
                 player.SaveData.round == TSaveData::LAST_ROUND_MARK
             ? 1
             : 0;
}

void TLevelCompleteDialog::CheckObjectives() {
  levelCompleted = GameScreen.roundComplete != 0 ? 1 : 0;
  createStateComplete = 0;
}

void TLevelCompleteDialog::CalcScore() {
  TGameScreen& screen = GameScreen;
  TPlayer& player = screen.Player;
  TSaveData& save = player.SaveData;
  DebugLog("Before calcscore = " + std::to_string(player.Score));
  save.TimeTakenLevel = ClampToInt(std::trunc(static_cast<double>(save.TimeTakenLevel) + player.TimeTaken));
  bonus = levelCompleted == 1 ? STAR_BONUS * screen.noOfStars : 0;
  DebugLog("bonus = " + std::to_string(bonus));
  roundScore = player.roundScore;
  DebugLog("roundscore = " + std::to_string(roundScore));
  DebugLog("Mbonus     = " + FloatToText(player.bonus));
  const double scored = (static_cast<double>(roundScore) + bonus) * static_cast<double>(player.bonus);
  player.roundScore = ClampToInt(static_cast<double>(ClampToInt(std::trunc(scored))) + roundBonus);
  save.levelScore = player.roundScore;
  DebugLog("Total round score = " + std::to_string(save.levelScore));
  player.Score = ClampToInt(static_cast<double>(player.Score) + player.roundScore);
  DebugLog("After calcscore = " + std::to_string(player.Score));
  save.highestRun = std::max(save.highestRun, screen.highestRunThisHand);
}

void TLevelCompleteDialog::MoveRound(int withStars) {
  TGameScreen& screen = GameScreen;
  TPlayer& player = screen.Player;
  TSaveData& save = player.SaveData;
  DebugLog("MoveRound - start");
  levelcomplete = 1;
  const bool slotKnown = LevelInRange(player.Level) && RoundInRange(save.round);
  if (withStars && slotKnown) {
    const int i = TSaveData::RoundIndex(player.Level, save.round);
    DebugLog("Setting stars for round " + std::to_string(i) + " with " + std::to_string(screen.noOfStars) + " stars");
    int& best = save.roundNoOfStars[static_cast<size_t>(i)];
    best = std::max(best, screen.noOfStars);
  }
  save.round += 1;
  DebugLog("GameScreen.Player.SaveData.round = " + std::to_string(save.round));
  DebugLog("MAXROUNDS                        = " + std::to_string(kRounds));

  if (save.round > kRounds) {
    LogLevelFlags(save, "");
    // Only a round the level has can complete it.
    int* done = RoundInRange(save.round - 1) ? LevelCompleteEntry(save, player.Level) : nullptr;
    DebugLog("GameScreen.Player.level = " + std::to_string(player.Level));
    if (done) {
      DebugLog("GameScreen.Player.SaveData.levelComplete[" + std::to_string(player.Level - 1) +
               "] = " + std::to_string(*done));
    }
    if (done && *done == 0) {
      *done = 1;
      DebugLog("GameScreen.Player.level    = " + std::to_string(player.Level));
      DebugLog("currentlevel               = " + std::to_string(currentlevel));
      DebugLog("GameScreen.Player.Unlocked = " + std::to_string(player.Unlocked));
      if (player.Level + 1 > player.Unlocked) {
        DebugLog("Unlocking the next level..." + std::to_string(player.Unlocked));
        player.Unlocked = player.Level + 1;
        // Past the last level there is none to move on to: the player stays on the last one.
        player.Level = std::min(player.Unlocked, LastLevel());
        increaselevel = 1;
      }
      createStateComplete = CreateDialog = withStars;
    }
    LogLevelFlags(save, "2");
    resetValues = 1;
    DebugLog("setting destination to levelselectscreen...");
    Destination = &FindScreen("levelselect");
  } else {
    if (LevelInRange(player.Level) && RoundInRange(save.round)) {
      const int j = TSaveData::RoundIndex(player.Level, save.round);
      DebugLog("Unlocking round " + std::to_string(j));
      save.roundUnlocked[static_cast<size_t>(j)] = 1;
    }
    DebugLog("Levelcompletescreen - destination = gamescreen");
    Destination = GameScreenPtr;
  }
  Game.IgnoreEscapeKey = 1;
  DebugLog("MoveRound - fin");
}

void TLevelCompleteDialog::AddButtonBesideOK(const std::string& action) {
  const ButtonPtr ok = Menu->FindButton("OK");
  if (!ok) return;
  const ButtonPtr added = Menu->AddNew("button1", "button1MO", action, 0, 0, 1, "", 1);
  added->SetFixedGlowOnMO(ok->GlowMax, ok->GlowSpeed, 0);
  added->SetupCaption(Text.Find(action), ok->Caption ? ok->Caption->Font : nullptr, ok->CaptionColour, std::nullopt,
                      ok->CaptionMouseOverColour);
  added->CaptionOffsetY -= kCaptionLift;
  Menu->MakeRow(kRowGap, ok->y);
}

void TLevelCompleteDialog::CheckGameStatus() {
  TGameScreen& screen = GameScreen;
  TPlayer& player = screen.Player;
  TSaveData& save = player.SaveData;
  DebugLog("CheckGameStatus - start");
  settled_ = 1;
  screen.SaveCharacterAmounts();
  levelcomplete = resetLevel = resetValues = 0;
  CheckObjectives();
  CalcScore();
  TAchievementPopup::KillAll();
  currentStateName = screen.levelName;
  currentlevel = player.Level;
  createStateComplete = 0;
  thisRound = save.round;

  if (levelCompleted == 1) {
    DebugLog("Levelcompletescreen - 1");
    restart = 0;
    MoveRound(1);
    AddButtonBesideOK("RESTART");
  } else {
    DebugLog("Levelcompletescreen - 0");
    resetValues = resetLevel = 1;
    levelcomplete = 0;
    if (const ButtonPtr ok = Menu->FindButton("OK"); ok && ok->Caption) ok->Caption->Text = Text.Find("RESTART");
    restart = 1;
    CreateDialog = 1;
    DebugLog("Adding Skip button...");
    AddButtonBesideOK("SKIP");
    Destination = GameScreenPtr;
  }

  DebugLog("Check game finished");
  DebugLog("noOfLevelsComplete                   = " + std::to_string(save.GetNoOfLevelsComplete()));
  DebugLog("Game.MaxLevels                       = " + std::to_string(Game.MaxLevels));
  DebugLog("GameScreen.Player.level              = " + std::to_string(player.Level));
  DebugLog("GameScreen.Player.SaveData.round     = " + std::to_string(save.round));
  DebugLog("GameScreen.Player.SaveData.levelComplete[" + std::to_string(LastLevel() - 1) +
           "]       = " + std::to_string(LastLevelCompleteFlag(save)));
  if (LastRoundOfGamePassed(player)) {
    save.gameCompleted = 1;
    DebugLog("GAME FINISHED!!!!");
    GameFinished = 1;
    player.Level = LastLevel();
    // The game-over reset is folded into the one write below, so the file never holds a
    // reset profile without the finished game's state.
    player.ProfileGameOver(Game.CurrentProfile, 0);
  } else {
    GameFinished = 0;
  }
  player.WriteProfile(Game.CurrentProfile);
  DebugLog("CheckGameStatus - Fin");
}

void TLevelCompleteDialog::OkClick(int moveOn, int replay) {
  // Once the dialog is on its way out the round is settled: a second OK (the tester's, every
  // tick) must not move the round or the level again.
  if (Leaving()) return;
  TPlayer& player = GameScreen.Player;
  if (moveOn) {
    restart = 0;
    MoveRound(0);
  }
  if (replay) {
    restart = 1;
    DebugLog("OKCLICK - restart " + std::to_string(restart));
    DebugLog("OKCLICK - Self.increaselevel " + std::to_string(increaselevel));
    DebugLog("OKCLICK - 1 GameScreen.Player.level  " + std::to_string(player.Level));
    // Back to the level just played; after the last level the player never left it.
    if (increaselevel) player.Level = currentlevel;
    DebugLog("OKCLICK - 2 GameScreen.Player.level  " + std::to_string(player.Level));
  }
  Close(1);
}

void TLevelCompleteDialog::SkipRound() {
  DebugLog("SkipRound...");
  if (GameScreen.levelCompleteDialog) GameScreen.levelCompleteDialog->OkClick(1, 0);
}

void TLevelCompleteDialog::RestartRound() {
  DebugLog("RestartRound...");
  const std::shared_ptr<TLevelCompleteDialog> dialog = GameScreen.levelCompleteDialog;
  if (!dialog || dialog->Leaving()) return;
  GameScreen.StopKill = 0;
  GameScreen.StopInit = 0;
  dialog->Destination = GameScreenPtr;
  GameScreen.Player.SaveData.round = dialog->thisRound;
  dialog->OkClick(0, 1);
}

void TLevelCompleteDialog::ApplyRoundResets() {
  TPlayer& player = GameScreen.Player;
  GameFinished = 0;
  levelcomplete = 0;
  Game.IgnoreEscapeKey = 0;
  TAchievementPopup::KillAll();
  if (!settled_) return;
  if (resetValues) player.resetValues();
  if (resetLevel) player.resetLevel(player.Level);
  player.WriteProfile(Game.CurrentProfile);
}
