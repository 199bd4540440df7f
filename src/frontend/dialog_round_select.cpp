/*
 * Lets the player pick a round of one level by rewriting a menu that belongs to the map screen.
 * ShowRoundSelectDialog builds the dialog through Create, then styles and starts it. MenuCreate
 * turns the save data into captions, clickability and stars, and Manage maps clicks on those
 * buttons back to round numbers. As the menu is shared, each opening must overwrite whatever the
 * last level left on it.
 */
#include "frontend/dialog_round_select.h"

#include "core/debug_log.h"
#include "core/fonts.h"
#include "core/session.h"
#include "frontend/level_select_screen.h"
#include "frontend/slide_up_dialog.h"
#include "platform/draw.h"
#include "platform/image_bank.h"
#include "platform/strings.h"

namespace {

constexpr int kRounds = TSaveData::ROUNDS_PER_LEVEL;
const TColor kWhite(255, 255, 255, 1.0f);

// The round a button stands for: its name "1" to "10"; 0 for any other button.
int RoundOfButton(const TButton& button) {
  // The whole name must match, so "BACK" gives 0 and MenuCreate leaves that button's caption and
  // picture alone.
  for (int round = 1; round <= kRounds; ++round)
    if (button.name == std::to_string(round)) return round;
  return 0;
}

void ShowRound(TButton& button, int index) {
  DebugLog("round Unlocked..." + std::to_string(index));
  if (button.Caption) {
    button.Caption->Text = button.name;
    button.Caption->Shadow = TShadow(1, 1, 1);
  }
  button.CaptionColour = kWhite;
  button.InverseColour = kWhite;
  button.Disabled = 0;
}

void HideRound(TButton& button, int index) {
  DebugLog("round locked..." + std::to_string(index));
  // Blanking loses nothing: ShowRound takes the text from the button's name, which must therefore
  // stay untouched.
  if (button.Caption) button.Caption->Text = "";
  button.Disabled = 1;
  button.ClickDisabled = 0;
}

// The stars won under the button: frame 0 to 3, or 4 for a perfect round.
void HangStars(TButton& button, int index) {
  const TSaveData& data = Session.Player.SaveData;
  DebugLog("nofstars = " + std::to_string(data.roundNoOfStars[index]));
  button.SecondImage = ImageBank.Find("roundstars");
  button.SecondImageX = static_cast<float>(button.width / 2);
  button.SecondImageY = static_cast<float>(button.height);
  button.SecondImageScaleX = button.SecondImageScaleY = 1;
  // A perfect flag of 1 wins over the star count: a round with 3 stars shows frame 4 when perfect
  // and frame 3 otherwise.
  button.SecondImageFrame = data.levelPerfect[index] == 1 ? 4 : data.roundNoOfStars[index];
}

}  // namespace

std::shared_ptr<TDialogRoundSelect> TDialogRoundSelect::Create(const std::string& caption, const MarkerPtr& marker,
                                                               ImagePtr background, int w, int h, int px,
                                                               int withMenu) {
  auto dialog = std::make_shared<TDialogRoundSelect>();
  // MenuCreate reads the level and name from item, so the marker has to be in place before it
  // runs.
  dialog->item = marker;
  dialog->Init(caption, std::move(background), w, h, px, 0);
  if (withMenu) dialog->MenuCreate(dialog->ButtonGap);
  return dialog;
}

void TDialogRoundSelect::MenuCreate(int) {
  killMenuBoolean = 0;
  Menu = LevelSelectScreen.RoundSelectMenu;
  DebugLog("Menu Create");
  DebugLog("item level " + std::to_string(item->level));
  DebugLog("item name " + item->name);
  const TSaveData& data = Session.Player.SaveData;
  for (const ButtonPtr& button : Menu->Buttons) {
    DebugLog(button->name + " " + (button->Caption ? button->Caption->Text : ""));
    const int round = RoundOfButton(*button);
    if (round == 0) continue;
    const int index = TSaveData::RoundIndex(item->level, round);
    // The first round of a level is always open.
    if (data.roundUnlocked[index] == 1 || round == 1)
      ShowRound(*button, index);
    else
      HideRound(*button, index);
    // Locked rounds get their picture too, so no star frame from another level stays on the shared
    // button.
    HangStars(*button, index);
  }
  if (ButtonPtr back = Menu->FindButton("BACK")) back->Disabled = 0;
}

void TDialogRoundSelect::MenuPosition() { PlaceSlideUpMenu(*this); }

int TDialogRoundSelect::Manage() {
  if (!TDialog::Manage()) return 0;
  if (!Active) return CloseResult;
  // Clicks are read only when the dialog is neither closed nor sliding, so no round can be picked
  // in mid-transition.
  if (Transitioning) return 0;
  for (int round = 1; round <= kRounds; ++round)
    if (Menu->Clicked(std::to_string(round))) return Close(round);
  if (Menu->Clicked("Back")) return Close(-1);
  return 0;
}

void TDialogRoundSelect::Draw() {
  TDialog::Draw();
  if (!Active) return;
  SetColor(255, 255, 255);
  SetAlpha(Alpha);
  SetImageFont(XLargeButtonFont.get());
  // The inner cast drops the fraction before 40 is added: an OffsetY of -55.5 gives 124.5, then
  // 124, and the name is drawn at 164.
  DrawTextAligned(item->name, 1024 / 2.0f, static_cast<float>(static_cast<int>(180 + OffsetY) + 40), 1, 1);
  SetColor(255, 255, 255);
  SetAlpha(1);
}

std::shared_ptr<TDialogRoundSelect> ShowRoundSelectDialog(const std::string& caption, const MarkerPtr& marker) {
  auto dialog = TDialogRoundSelect::Create(caption, marker, LevelSelectScreen.roundSelectImage, 350, 0, 0, 1);
  StyleSlideUpDialog(*dialog, TColor(40, 105, 105, 1.0f), -55);
  StartSlideUpDialog(*dialog, 250);
  Session.rndBg = 1;
  return dialog;
}
