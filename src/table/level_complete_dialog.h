#pragma once
// The dialog over the table at the end of every round of the level game. Its Start settles the
// round once (score, stars, the round or level opened next, the end of the game, where the
// player goes afterwards); then it shows the round's figures, flies in the stars won, opens a
// small box when a level was completed for the first time or the round failed, and lets the
// player go on, replay the round or skip a failed one after a confirmation.
//
// The operations live in files by concern: making and starting it (level_complete_dialog.cpp),
// its tick, buttons and sub-dialogs (level_complete_dialog_manage.cpp), drawing
// (level_complete_dialog_draw.cpp) and the round's result and progress (level_complete_result.cpp).
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/my_dialog_yes_no.h"
#include "core/quick_dialog_ok.h"
#include "core/round_settlement.h"
#include "core/tutorial_dialog.h"
#include "platform/animation.h"
#include "platform/dialog.h"
#include "platform/sound.h"
#include "platform/sprite.h"

class TLayout;
class TImageFont;
class TPlayer;
class TSaveData;
class TScreen;

class TLevelCompleteDialog : public TDialog {
 public:
  // The star bonus per star lit in a won round.
  static constexpr int STAR_BONUS = kStarBonus;
  // How far a flying star gets per tick (0 .. 1): 134 ticks a star.
  static constexpr float STAR_SPEED = 0.0075f;

  // Made for every deal over the game screen's background, menu and layout; not started.
  static std::shared_ptr<TLevelCompleteDialog> Create();

  // Settles the round (CheckGameStatus) and shows the dialog.
  void Start() override;
  // Every tick while active; 0. The owner reads CloseResult and restart afterwards.
  int Manage() override;
  void Draw() override;
  // Applies the resets the round asked for and writes the profile.
  void Kill() override;

  // The confirmations' "yes" actions; they act on the game screen's dialog.
  static void SkipRound();
  static void RestartRound();

  void ShowTutorial(int number);
  // The common close: moveOn passes the round without stars, replay plays it again.
  void OkClick(int moveOn, int replay);
  void MenuCreate(int unused);
  void AddValues();
  void DrawTexts(float alpha);

  // The round's result and progress.
  void CheckObjectives();
  void CalcScore();
  void MoveRound(int withStars);
  // The round as the table ends it, for the settlement.
  TRoundOutcome Outcome() const;
  // Takes the settlement's move on into the dialog's fields and destination.
  void ApplyMove(const TRoundMove& move, int withStars);
  void CheckGameStatus();

  // The small result boxes: over the game screen's dialogOKImage; a null font is MainButtonFont.
  std::shared_ptr<TQuickDialogOK> CreateDialogOK(const std::string& caption, const std::string& text, TImageFont* font);
  std::shared_ptr<TQuickDialogOK> CreateFailedOK(const std::string& caption, const std::string& text, TImageFont* font);

  // The fields, in the order the dialog declares them.
  std::shared_ptr<TLayout> layout;
  int CreateDialog = 0;
  int GameFinished = 0;
  int levelCompleted = 0;
  int resetValues = 0, levelcomplete = 0, resetLevel = 0;
  int mins = 0, secs = 0;
  int roundBonus = 0, roundScore = 0, bonus = 0;
  float timer = 0;
  int fadeInComplete = 0;
  std::shared_ptr<TTutorialDialog> TutorialDialog;
  std::shared_ptr<TQuickDialogOK> DialogOK;
  std::shared_ptr<TQuickDialogOK> FailedDialogOK;
  DialogPtr DialogPowerUpSelect;
  AnimationPtr OutroAnim;
  ChannelPtr ChannelStatus;
  std::array<SpritePtr, 3> starSprite{};
  std::array<int, 3> startStars{};
  std::array<float, 3> starTimer{};
  std::array<int, 3> starSnd{};
  ImagePtr bigStarImage;
  SoundPtr star1Snd, star2Snd, star3Snd;
  float endYPosForStars = 0;
  SpritePtr WellDone;
  std::string currentStateName;
  int currentlevel = 0;
  int createStateComplete = 0;
  std::shared_ptr<TMyDialogYesNo> DialogYesNo;
  std::function<std::shared_ptr<TMyDialogYesNo>(const std::string& caption, const std::string& question,
                                                const std::string& imageName)>
      DialogYesNoFunc;
  int restart = 0, thisRound = 0;
  TScreen* Destination = nullptr;
  int increaselevel = 0;

 private:
  // 1 from the first Close until the dialog has finished: nothing may start then.
  int Leaving() const { return Transitioning == 2 || !Active; }
  // The big star k's resting x.
  float StarX(int k) const;
  void LayOutStars();
  void AddButtonBesideOK(const std::string& action);
  void FlyStars();
  void OpenResultBox();
  // The sub-dialogs in turn; 1 while one of them still owns the tick.
  int ManageSubDialogs();
  int ManageConfirmation();
  void ManageButtons();
  std::shared_ptr<TMyDialogYesNo> AskFirst(const std::string& caption, const std::string& question,
                                           const std::string& imageName, void (*yes)());
  void LeaveForStore();
  // Kill's part of the round's result: the resets asked for, then the profile write.
  void ApplyRoundResets();
  void DrawStars();

  // 1 once Start has settled a round; a dialog killed unopened has nothing to write.
  int settled_ = 0;
};
