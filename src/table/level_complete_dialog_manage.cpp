// The level-complete dialog's tick: the stars flying in, the result box, the sub-dialogs over
// it (power-up choice, confirmation, tutorial, result boxes), the achievements and its buttons.
#include <algorithm>

#include "core/achievement.h"
#include "core/achievement_popup.h"
#include "core/debug_log.h"
#include "core/fonts.h"
#include "core/game_text.h"
#include "core/program_globals.h"
#include "platform/game.h"
#include "platform/maths.h"
#include "platform/menu.h"
#include "platform/particle_list.h"
#include "platform/screen_registry.h"
#include "platform/sound_bank.h"
#include "platform/strings.h"
#include "table/dialog_power_up_select.h"
#include "table/game_screen.h"
#include "table/level_complete_dialog.h"

namespace {
constexpr int kTutorial = 10;
constexpr int kStarsPerLevel = TSaveData::MAX_STARS_PER_ROUND * TSaveData::ROUNDS_PER_LEVEL;
constexpr int kSkipTextDrop = 30;
const TColor kWhite(255, 255, 255, 1.0f);

// One tick of an open sub-dialog; once it has gone it is killed and dropped and false comes back.
template <typename Sub>
bool StillOpen(std::shared_ptr<Sub>& sub) {
  sub->Manage();
  if (sub->Active) return true;
  sub->Kill();
  sub = nullptr;
  return false;
}

std::shared_ptr<TQuickDialogOK> ResultBox(const std::string& caption, const std::string& text, TImageFont* font,
                                          int captionOffsetY, int lineGapExtra) {
  constexpr int kWidth = 200, kBorder = 50, kMenuDrop = 20;
  TImageFont* used = font ? font : MainButtonFont.get();
  auto box = TQuickDialogOK::Create(caption, TGameImage::CreateFromImage(GameScreen.dialogOKImage, "dialogOK", 0),
                                    kWidth, 0, 0);
  box->SetupHeader(text, used, kWhite, std::nullopt, ScreenWidth / 2.0f, ScreenHeight / 2.0f);
  box->Border = kBorder;
  box->DrawHighlight = 0;
  box->SetupCaption(used, kWhite, std::nullopt);
  box->CaptionOffsetY = captionOffsetY;
  box->Caption->LineGap = box->Caption->EffectiveLineGap() + lineGapExtra;
  box->MenuOX = box->MenuGetCentredX();
  box->MenuOY = box->y + box->height - static_cast<int>(box->Menu->height) + kMenuDrop;
  box->SetTransitions(300, 300, 0.5f, 1, SLIDE_NONE, SLIDE_NONE);
  box->Start();
  Game.FixedRateLogic.Init();
  return box;
}
}  // namespace

std::shared_ptr<TQuickDialogOK> TLevelCompleteDialog::CreateDialogOK(const std::string& caption,
                                                                     const std::string& text, TImageFont* font) {
  return ResultBox(caption, text, font, 35, 15);
}

std::shared_ptr<TQuickDialogOK> TLevelCompleteDialog::CreateFailedOK(const std::string& caption,
                                                                     const std::string& text, TImageFont* font) {
  // Our box's snowy top edge covers its first 30 pixels, where a caption 5 below the top would
  // sit; the box's one line goes to its middle instead.
  constexpr int kFailedCaptionY = 90;
  return ResultBox(caption, text, font, kFailedCaptionY, 10);
}

int TLevelCompleteDialog::Manage() {
  // Nothing the player does while the dialog fades in may count.
  if (Alpha < 1) Game.FlushInput();
  if (!TDialog::Manage() || !Active) return 0;
  if (levelCompleted == 1) {
    if (!OutroAnim->Active) OutroAnim->Start();
    OutroAnim->Manage();
  }
  FlyStars();
  if (!Leaving()) ShowTutorial(kTutorial);
  if (CreateDialog == 1) OpenResultBox();
  Particles.Manage();
  if (ManageSubDialogs()) return 0;
  GameScreen.CheckAchievements();
  TAchievementPopup::UpdateAll();
  ManageButtons();
  return 0;
}

void TLevelCompleteDialog::FlyStars() {
  if (!OutroAnim->Active) return;
  const SoundPtr sounds[] = {star1Snd, star2Snd, star3Snd};
  const int count = std::clamp(GameScreen.noOfBonusStars, 0, 3);
  for (int k = 0; k < count; ++k) {
    const auto slot = static_cast<size_t>(k);
    if (!startStars[slot]) continue;
    float& t = starTimer[slot];
    t += STAR_SPEED * Delta;
    if (t >= 1) {
      t = 1;
      if (!starSnd[slot]) Game.Channels.PlayGameSound(sounds[slot], nullptr, 1.0f);
      starSnd[slot] = 1;
    }
    TSprite& star = *starSprite[slot];
    star.ScaleX = star.ScaleY = SmoothLerpIn(0, 1, t);
    star.Rotation = SmoothLerpIn(0, 360, t);
    star.Alpha = SmoothLerpIn(0, 1, t);
    // The outer stars drop from the top, the middle one rises from the bottom.
    star.y = SmoothLerpIn(k == 1 ? static_cast<float>(ScreenHeight) : 0.0f, endYPosForStars, t);
    if (k + 1 < count && t > 0.5f) startStars[slot + 1] = 1;
  }
}

void TLevelCompleteDialog::OpenResultBox() {
  if (createStateComplete) {
    Game.Channels.PlayGameSound(SoundBank.Find("levelFinished"), nullptr, 1.0f);
    const std::string caption = ReplaceAll(Text.Find("LEVEL_COMPLETED"), "@1", currentStateName);
    const int stars = GameScreen.Player.SaveData.GetNoOfStarsForLevel(currentlevel);
    DialogOK = CreateDialogOK(
        caption, Text.Find("STARS_COLLECTED") + ": " + std::to_string(stars) + " / " + std::to_string(kStarsPerLevel),
        XLargeButtonFont.get());
    const float half = static_cast<float>(bigStarImage->w) / 2.0f * 0.5f;
    const int left = static_cast<int>(ScreenWidth / 2 - ScreenWidth / 4 + half);
    const int right = static_cast<int>(ScreenWidth / 2 + ScreenWidth / 4 - half);
    DialogOK->SetPicture(0, bigStarImage, static_cast<float>(left), ScreenHeight / 2.0f, 0.5f);
    DialogOK->SetPicture(1, bigStarImage, static_cast<float>(right), ScreenHeight / 2.0f, 0.5f);
  } else {
    DebugLog("creating failed dialog");
    FailedDialogOK = CreateFailedOK(Text.Find("DIDNT_COMPLETE_LEVEL"), "", nullptr);
  }
  Disabled = 1;
  CreateDialog = 0;
  Game.FlushInput();
}

int TLevelCompleteDialog::ManageSubDialogs() {
  const auto closed = [this] {
    // The tutorial and a result box can open together: while one is still up the dialog
    // stays switched off under it, or Enter would go to its OK instead of the box's.
    Disabled = TutorialDialog || DialogOK || FailedDialogOK ? 1 : 0;
    Menu->ManageNoSound(OffsetX, OffsetY);
  };
  if (DialogPowerUpSelect) {
    if (StillOpen(DialogPowerUpSelect)) return 1;
    Disabled = 0;
  }
  if (DialogYesNo && ManageConfirmation()) return 1;
  if (TutorialDialog) {
    if (StillOpen(TutorialDialog)) return 1;
    closed();
  }
  if (DialogOK) {
    if (StillOpen(DialogOK)) return 1;
    closed();
  }
  if (FailedDialogOK) {
    if (StillOpen(FailedDialogOK)) return 1;
    DebugLog("killing failed dialog");
    closed();
  }
  return 0;
}

int TLevelCompleteDialog::ManageConfirmation() {
  DialogYesNo->Manage();
  if (DialogYesNo->Active) {
    Menu->ManageFixedGlowOnly();
    return 1;
  }
  DebugLog("DialogYesNo.result = " + std::to_string(DialogYesNo->CloseResult));
  DialogYesNo->Kill();
  DialogYesNo = nullptr;
  Disabled = 0;
  Menu->ManageNoSound(OffsetX, OffsetY);
  Menu->ClearMouseClick();
  return 0;
}

void TLevelCompleteDialog::ManageButtons() {
  // Each test looks again: a button that left the round ends what this tick may start.
  if (!Leaving() && Menu->Clicked("SHOP")) LeaveForStore();
  if (!Leaving() && Menu->Clicked("ITEMS")) {
    DebugLog("ITEMS CLICKED!");
    DialogPowerUpSelect = ShowPowerUpSelectDialog();
    // Without a choice to wait for, the dialog must not stay switched off.
    if (DialogPowerUpSelect) Disabled = 1;
  }
  if (!Leaving() && (Menu->Clicked("OK") || GameScreen.testMode)) {
    DebugLog("OK CLICKED!");
    GameScreen.StopKill = 0;
    GameScreen.StopInit = 0;
    OkClick(0, restart);
  }
  if (!Leaving() && Menu->Clicked("RESTART")) {
    DebugLog("RESTART CLICKED!");
    DialogYesNo = AskFirst(Text.Find("AreYouSure"), "", "gui/dialogSmall.png", &TLevelCompleteDialog::RestartRound);
  }
  if (!Leaving() && Menu->Clicked("SKIP")) {
    DebugLog("SKIP CLICKED!");
    DialogYesNo = AskFirst(Text.Find("WARN_SKIP"), Text.Find("CONFIRM_SKIP"), "", &TLevelCompleteDialog::SkipRound);
    DialogYesNo->CaptionOffsetY += kSkipTextDrop;
    if (DialogYesNo->Header) DialogYesNo->Header->Y += kSkipTextDrop;
  }
}

std::shared_ptr<TMyDialogYesNo> TLevelCompleteDialog::AskFirst(const std::string& caption, const std::string& question,
                                                               const std::string& imageName, void (*yes)()) {
  std::shared_ptr<TMyDialogYesNo> ask = DialogYesNoFunc(caption, question, imageName);
  ask->RestoreEscape = 0;
  ask->YesFunc = yes;
  ask->SetTransitions(250, 150, 0.5f, 1, SLIDE_NONE, SLIDE_NONE);
  ask->SetShadow(0, 0, 0, 0);
  // Both confirmations switch the dialog off: its menu, managed first, would take the Enter
  // meant for the confirmation's "yes".
  Disabled = 1;
  return ask;
}

void TLevelCompleteDialog::LeaveForStore() {
  DebugLog("SHOP CLICKED!");
  // No animation under the fade: nothing in the dialog may be clicked on the way out.
  Game.GameFade.Init(Game.FadeTime, 1, nullptr, 0, 0, nullptr);
  GameScreen.StopInit = 1;
  GameScreen.StopKill = 1;
  Game.DestinationTScreen = &FindScreen("store");
  Game.DestinationTScreen->Destination = GameScreenPtr;
}
