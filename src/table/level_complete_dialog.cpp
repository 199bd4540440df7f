// Making the level-complete dialog for a deal, its menu and figures, its start at the round's
// end and its tear-down with the table.
#include "table/level_complete_dialog.h"

#include "core/achievement_popup.h"
#include "core/debug_log.h"
#include "core/layout.h"
#include "core/profile_prompts.h"
#include "core/program_globals.h"
#include "core/tutorial_once.h"
#include "platform/draw.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/menu.h"
#include "platform/sound_bank.h"
#include "table/game_screen.h"

namespace {
constexpr int kDialogX = 512, kDialogY = 350;
constexpr int kStartY = 20;
constexpr int kCaptionOffsetY = 30;

// The figures the dialog fills in; every other label of the layout is drawn as it is.
constexpr const char* kFigures[] = {"COINS",       "PERFECTS_THIS_LEVEL", "MULTIPLIER", "BIGGEST_COMBO",
                                    "ROUND_TOTAL", "TOTAL_CASH",          "STAR_BONUS", "AMOUNT_OF_STARS"};

float LayoutPictureY(const TLayout& layout, const std::string& id) {
  const SpritePtr picture = layout.layoutImages.Find(id);
  return picture ? picture->y : 0.0f;
}
}  // namespace

std::shared_ptr<TLevelCompleteDialog> TLevelCompleteDialog::Create() {
  DebugLog("TLevelCompleteDialog - Create");
  auto dialog = std::make_shared<TLevelCompleteDialog>();
  dialog->Init("", TGameImage::CreateFromImage(GameScreen.levelcompleteImage, "levelcomplete", 0), 0, 0, kDialogX,
               kDialogY);
  dialog->MenuCreate(80);
  dialog->DrawHighlight = 0;
  // The menu goes over the figures, so the dialog draws it itself.
  dialog->MenuShow = 0;
  dialog->x = kDialogX;
  dialog->y = kDialogY;
  dialog->CaptionOffsetY = kCaptionOffsetY;
  dialog->SetTransitions(300, 250, 0.25f, 1, SLIDE_NONE, SLIDE_TOP);
  DebugLog("d.x = " + std::to_string(dialog->x) + "," + std::to_string(dialog->y));
  DebugLog("TLevelCompleteDialog - Fin");
  return dialog;
}

float TLevelCompleteDialog::StarX(int k) const {
  const int w2 = bigStarImage->w2;
  if (k == 0) return static_cast<float>(ScreenWidth / 4 + w2);
  if (k == 1) return static_cast<float>(ScreenWidth / 2);
  return static_cast<float>(3 * (ScreenWidth / 4) - w2);
}

void TLevelCompleteDialog::LayOutStars() {
  for (int k = 0; k < 3; ++k) starSprite[static_cast<size_t>(k)]->x = StarX(k);
}

void TLevelCompleteDialog::MenuCreate(int) {
  DebugLog("Load - Levelcompletescreen");
  Menu = GameScreen.levelcompleteMenu;
  layout = GameScreen.levelcompleteLayout;
  bigStarImage = ImageBank.Find("star", 0);
  endYPosForStars = LayoutPictureY(*layout, "stars");
  for (SpritePtr& star : starSprite) {
    star = TSprite::Create(bigStarImage, 0, endYPosForStars, 0);
    star->Shadow = 1;
    star->Alpha = 0;
  }
  LayOutStars();
  star1Snd = SoundBank.Find("star1");
  star2Snd = SoundBank.Find("star2");
  star3Snd = SoundBank.Find("star3");
  AddValues();
  // Until a result picks a sign the dialog shows the layout's "well done" picture.
  const SpritePtr sign = layout->layoutImages.Find("welldone");
  WellDone = TSprite::Create(sign ? sign->image : GameScreen.WellDone->image, ScreenWidth / 2, ScreenHeight / 2, 0);
  WellDone->Shadow = 1;
  Menu->Precache();
}

void TLevelCompleteDialog::AddValues() {
  for (const char* figure : kFigures) {
    const LabelPtr label = layout->labels.Find(figure);
    if (!label) continue;
    label->Text = label->textStore + ": ";
    layout->AddLabel(std::string(figure) + "_VALUE", "", static_cast<int>(label->X), static_cast<int>(label->Y), 0,
                     label->Font, 1, 255, 255, 255);
  }
  for (const auto& [id, label] : layout->labels) label->RemoveShadow();
}

void TLevelCompleteDialog::Start() {
  TDialog::Start();
  Active = 1;
  Menu->ManageNoSound(OffsetX, OffsetY);
  increaselevel = 0;
  FailedDialogOK = nullptr;
  DialogYesNo = nullptr;
  DialogYesNoFunc = ShowYesNoDialog;

  OutroAnim = TAnimation::Create(1000, 1, 0, 0, 0);
  OutroAnim->AddPhase(2500);
  OutroAnim->AddPhase(250);
  startStars.fill(0);
  starTimer.fill(0);
  starSnd.fill(0);

  TGameScreen& screen = GameScreen;
  if (screen.roundComplete) {
    WellDone->Alpha = 1;
    // A won round with no star lit keeps the "well done" picture.
    const ImagePtr praise[] = {nullptr, screen.praise2Image, screen.praise3Image, screen.praise4Image};
    if (screen.noOfStars >= 1 && screen.noOfStars <= 3) WellDone->SetImage(praise[screen.noOfStars]);
    screen.noOfBonusStars = screen.noOfStars;
    LayOutStars();
  } else {
    WellDone = screen.nostars;
    WellDone->Alpha = 1;
  }
  WellDone->y = LayoutPictureY(*layout, "welldone");

  // A dialog settles one round: started again it shows the same result, never a second score.
  if (!settled_) CheckGameStatus();

  const int stars = screen.noOfBonusStars;
  if (stars == 2 || stars == 1) OutroAnim->Phases[1] = Game.CalcAnimLength(stars == 2 ? 1500.0f : 1300.0f);

  DebugLog(std::to_string(x) + "," + std::to_string(y));
  y = kStartY;
  fadeInComplete = 0;
  Game.FlushInput();
}

void TLevelCompleteDialog::ShowTutorial(int number) {
  if (TutorialDialog) return;
  TutorialDialog = ShowTutorialOnce(number, "", "", 0);
  if (!TutorialDialog) return;
  Game.FixedRateLogic.Init();
  // Switched off under the tip, or its menu would take the Enter that closes the tip.
  Disabled = 1;
}

void TLevelCompleteDialog::Kill() {
  DebugLog("KILLING LEVEL COMPLETE DIALOG!");
  TDialog::Kill();
  if (TutorialDialog) TutorialDialog->Kill();
  TutorialDialog = nullptr;
  if (DialogPowerUpSelect) DialogPowerUpSelect->Kill();
  DialogPowerUpSelect = nullptr;
  ApplyRoundResets();
  OutroAnim = nullptr;
  TAchievementPopup::KillAll();
  SetClsColor(0, 0, 0);
  SetAlpha(1);
  SetColor(255, 255, 255);
}
