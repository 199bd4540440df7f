// The level-complete dialog's side of the round's result: it hands the round's outcome to the
// settlement (core/round_settlement.h), shows what comes back, writes the profile, and offers
// the later choices to go on, replay or skip.
#include "core/achievement_popup.h"
#include "core/debug_log.h"
#include "core/game_text.h"
#include "core/round_settlement.h"
#include "platform/game.h"
#include "platform/menu.h"
#include "platform/screen_registry.h"
#include "platform/strings.h"
#include "table/game_screen.h"
#include "table/level_complete_dialog.h"

namespace {
constexpr int kRowGap = 10;
constexpr float kCaptionLift = 5.0f;

TScreen* ScreenFor(const std::string& destination) { return &FindScreen(destination); }
}  // namespace

void TLevelCompleteDialog::CheckObjectives() {
  // Reduced to 0 or 1 because Manage and CheckGameStatus compare it with exactly 1.
  levelCompleted = GameScreen.roundComplete != 0 ? 1 : 0;
  createStateComplete = 0;
}

TRoundOutcome TLevelCompleteDialog::Outcome() const {
  const TGameScreen& screen = GameScreen;
  return {screen.roundComplete, screen.noOfStars, roundBonus, screen.highestRunThisHand};
}

// Reads levelCompleted, so CheckObjectives has to run before it.
void TLevelCompleteDialog::CalcScore() {
  const TRoundScore score = CalcRoundScore(GameScreen.Player, levelCompleted, Outcome());
  bonus = score.bonus;
  roundScore = score.roundScore;
}

// Shared by a won round (withStars 1) and a skipped one (0). The increaselevel and resetValues
// flags are only raised here, so a value set earlier stays when the move does not ask for it.
void TLevelCompleteDialog::ApplyMove(const TRoundMove& move, int withStars) {
  levelcomplete = 1;
  // With withStars 1 both flags go up and the next Manage opens the level-completed box; a skip
  // stores 0 in both, so completing a level that way opens no box.
  if (move.levelJustCompleted) createStateComplete = CreateDialog = withStars;
  if (move.levelIncreased) increaselevel = 1;
  if (move.resetValues) resetValues = 1;
  Destination = ScreenFor(move.destination);
  // Escape stays ignored until ApplyRoundResets clears this when the dialog is killed.
  Game.IgnoreEscapeKey = 1;
}

void TLevelCompleteDialog::MoveRound(int withStars) {
  // The leading :: picks the settlement's free function, which this method's own name would
  // otherwise hide.
  ApplyMove(::MoveRound(GameScreen.Player, GameScreen.noOfStars, withStars), withStars);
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
  DebugLog("CheckGameStatus - start");
  settled_ = 1;
  screen.SaveCharacterAmounts();
  levelcomplete = resetLevel = resetValues = 0;
  CheckObjectives();
  TAchievementPopup::KillAll();
  // Name, level and round are taken before SettleRound, which may move the player on. The result
  // box, OkClick and RestartRound later need the round just played, not the next one.
  currentStateName = screen.levelName;
  currentlevel = player.Level;
  thisRound = player.SaveData.round;
  const TRoundSettlement settled = SettleRound(player, Outcome());
  bonus = settled.score.bonus;
  roundScore = settled.score.roundScore;
  createStateComplete = 0;

  if (levelCompleted == 1) {
    restart = 0;
    ApplyMove(settled.move, 1);
    AddButtonBesideOK("RESTART");
  } else {
    // Only requested here: ApplyRoundResets carries them out at Kill, so the failed round's
    // figures can still be shown until then.
    resetValues = resetLevel = 1;
    levelcomplete = 0;
    if (const ButtonPtr ok = Menu->FindButton("OK"); ok && ok->Caption) ok->Caption->Text = Text.Find("RESTART");
    // ManageButtons passes this to OkClick as replay, which makes the OK button, now captioned as
    // a restart, play the round again.
    restart = 1;
    // With createStateComplete still 0, OpenResultBox takes its failed branch.
    CreateDialog = 1;
    DebugLog("Adding Skip button...");
    AddButtonBesideOK("SKIP");
    Destination = GameScreenPtr;
  }
  GameFinished = settled.gameFinished;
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
  // Tested here as well as in OkClick, because the destination and the round are changed before
  // that call.
  if (!dialog || dialog->Leaving()) return;
  GameScreen.StopKill = 0;
  GameScreen.StopInit = 0;
  dialog->Destination = GameScreenPtr;
  // Only the round is put back here; OkClick puts back the level.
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
  // The resets come before the write so that the profile stores their outcome. The level reset
  // uses player.Level as OkClick left it, after any step back or move on.
  if (resetValues) player.resetValues();
  if (resetLevel) player.resetLevel(player.Level);
  player.WriteProfile(Game.CurrentProfile);
}
