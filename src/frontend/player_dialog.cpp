/*
 * Runs the dialog that starts or resumes play. Create builds it around one of two menus, picked by
 * whether the save data already has a game mode. Manage gives an open confirmation the whole tick;
 * otherwise it turns clicks and Escape into save-data changes and a close result, then fades the
 * mode hint. Draw lays the headings and the hint over the base dialog and puts the confirmation on
 * top.
 */
#include "frontend/player_dialog.h"

#include <algorithm>
#include <cmath>

#include "core/debug_log.h"
#include "core/dialog_background.h"
#include "core/fonts.h"
#include "core/game_text.h"
#include "core/menu_xml.h"
#include "core/profile_hooks.h"
#include "core/profile_prompts.h"
#include "core/session.h"
#include "platform/draw.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/profile.h"

namespace {

// The place in kModes gives the game mode: mode m is kModes[m - 1], so Hard, at index 2, is saved
// as 3. button names a menu button; the other three are keys for Text.Find.
struct GameModeTexts {
  const char* button;
  const char* name;
  const char* description;
  const char* kingAndAce;
};
// Game modes 1, 2 and 3.
const GameModeTexts kModes[] = {
    {"Casual", "CASUAL_MODE", "CASUAL_MODE_DESC", "KIND_2_ACE_ALLOWED"},
    {"Normal", "NORMAL_MODE", "NORMAL_MODE_DESC", "KIND_2_ACE_ALLOWED"},
    {"Hard", "HARD_MODE", "HARD_MODE_DESC", "KIND_2_ACE_NOT_ALLOWED"},
};
constexpr float kHintSpeed = 0.025f;
// Taken off textHintAlpha when drawing: at 0.025 per unit of Delta the hint stays invisible for
// the first 10 units and peaks at 0.75 after 40.
constexpr float kHintAlphaOffset = 0.25f;
constexpr float kHintGap = 8;
constexpr float kHintLineStep = 40;
const TColor kWhite(255, 255, 255, 1.0f);
const TShadow kBlackUnder(1, 1, 1.0f);

TSaveData& Data() { return Session.Player.SaveData; }

// Centred on the 1024-pixel width, snapped to a whole pixel, in black one pixel right and down
// and then in white.
void DrawCentredLine(const std::string& text, float y, float alpha) {
  // Adding 0.5 before the floor rounds to the nearest pixel: a text 301 wide gives 361.5 and
  // starts at 362.
  const float x = std::floor((1024 - TextWidth(text)) / 2.0f + 0.5f);
  DrawTextShadowed(text, x, y, 0, kWhite, kBlackUnder, alpha);
}

}  // namespace

std::shared_ptr<TPlayerDialog> TPlayerDialog::Create() {
  auto dialog = std::make_shared<TPlayerDialog>();
  dialog->Init("", LoadDialogBackground("gui/playernew.png"), 0, 0, 0, 0);
  dialog->MenuCreate(10);
  dialog->CaptionOffsetY = 30;
  dialog->SetTransitions(300, 250, 0.75f, 1, 0, 0);
  dialog->gameTooltip = ImageBank.Find("gameTooltip");
  // Fixed at creation: a click on a mode writes gameMode, and the headings must not switch to the
  // other layout while the dialog is still closing.
  if (Data().gameMode == 0) dialog->displayGameModeText = 1;
  return dialog;
}

int TPlayerDialog::MenuCreate(int) {
  Menu = LoadMenuXML(Data().gameMode == 0 ? "playerDialogNew.xml" : "playerDialogContinue.xml");
  if (Data().tutorial)
    if (ButtonPtr toggle = Menu->FindButton("tutorial")) toggle->checked = 1;
  MenuPosition();
  return 0;
}

int TPlayerDialog::ReloadToggleButton(TButton& button, int value, const std::string&) {
  button.checked = value ? 1 : 0;
  button.MouseOverSound = Menu->MouseOverSound;
  button.ClickSound = Menu->ClickSound;
  return 0;
}

int TPlayerDialog::ClickSound() {
  TDialog::ClickSound("back");
  return 0;
}

bool TPlayerDialog::ManageConfirmation() {
  DialogYesNo->Manage();
  if (DialogYesNo->Active) {
    Menu->ManageFixedGlowOnly();
    return true;
  }
  const int answer = DialogYesNo->CloseResult;
  DialogYesNo->Kill();
  DialogYesNo.reset();
  Menu->ManageNoSound(OffsetX, OffsetY);
  // Manage goes on to ManageButtons in this same tick, so the click that answered the question
  // must not also press a button of this menu.
  Menu->ClearMouseClick();
  if (answer == 1) StartNewGame();
  return false;
}

void TPlayerDialog::StartNewGame() {
  if (!Game.CurrentProfile) return;
  TSaveData& data = Data();
  // data refers to the same object that the created-profile hook resets, so the choices to keep
  // are copied out first and written back after Create. gameMode is not among them and keeps the
  // value the hook leaves.
  const int cardsImage = data.cardsImage, backcardImage = data.backcardImage, tutorial = data.tutorial,
            playHO = data.playHO, showBlurEffect = data.showBlurEffect;
  DebugLog("Creating new profile!!!!!!!!!!!!!!!");
  const std::string name = Game.CurrentProfile->Name;
  // Making the profile runs the created-profile hook, which gives the save data a new
  // player's values.
  Game.CurrentProfile = TProfile::Create(name);
  Game.CurrentProfile->SaveUserFunction = SaveUserData;
  Game.CurrentProfile->LoadUserFunction = LoadUserData;
  data.cardsImage = cardsImage;
  data.backcardImage = backcardImage;
  data.tutorial = tutorial;
  data.playHO = playHO;
  data.showBlurEffect = showBlurEffect;
  DeleteSaveFile(name);
  Close(2);
}

void TPlayerDialog::ManageButtons() {
  TSaveData& data = Data();
  // The tests form one chain, so a tick carries out at most one action. With no DialogYesNoFunc
  // set, New Game does nothing.
  if (Menu->Clicked("New Game")) {
    if (!DialogYesNoFunc) return;
    DialogYesNo = DialogYesNoFunc(Text.Find("CREATE_NEW_GAME?"), "", "");
    DialogYesNo->RestoreEscape = 0;
  } else if (Menu->Clicked("tutorial")) {
    data.tutorial = data.tutorial ? 0 : 1;
    if (ButtonPtr toggle = Menu->FindButton("tutorial")) ReloadToggleButton(*toggle, data.tutorial, "tutorial");
  } else if (Menu->Clicked("Continue")) {
    Close(1);
  } else if (Game.ConsumeKeyHit(VK_ESCAPE)) {
    ClickSound();
    Close(-1);
  } else if (Menu->Clicked("Back")) {
    Close(-1);
  } else {
    for (int mode = 1; mode <= 3; ++mode)
      if (Menu->Clicked(kModes[mode - 1].button)) {
        data.gameMode = mode;
        Close(1);
        return;
      }
  }
}

void TPlayerDialog::ManageHint() {
  showhintText = 0;
  // The texts are replaced only while a mode button is under the pointer, so the last rules stay
  // readable as the hint fades out.
  for (const GameModeTexts& mode : kModes)
    if (Menu->MouseOver(mode.button)) {
      hintText = Text.Find(mode.description);
      hintText2 = Text.Find(mode.kingAndAce);
      showhintText = 1;
    }
  // While Transitioning is 2 the hint fades out even with the pointer on a button.
  if (showhintText && Transitioning != 2)
    textHintAlpha = std::min(1.0f, textHintAlpha + kHintSpeed * Delta);
  else
    textHintAlpha = std::max(0.0f, textHintAlpha - kHintSpeed * Delta);
}

int TPlayerDialog::Manage() {
  // A confirmation that is still open ends the tick here, so this dialog's own buttons cannot be
  // pressed behind it.
  if (DialogYesNo && ManageConfirmation()) return 0;
  TDialog::Manage();
  if (!Active) return 0;
  ManageButtons();
  ManageHint();
  return 0;
}

void TPlayerDialog::DrawTitles() {
  const float menuY = Menu->Top() + OffsetY;
  const bool choosing = displayGameModeText != 0;
  SetImageFont(XLargeButtonFont.get());
  DrawCentredLine(Text.Find("STARTUP_OPTIONS"), menuY - (choosing ? 80 : 90), Alpha);
  SetImageFont(MainButtonFont.get());
  if (choosing) {
    DrawCentredLine(Text.Find("CHOOSE_GAME_MODE"), menuY - 45, Alpha);
    return;
  }
  // A mode outside 1 to 3 has no table entry and draws an empty line.
  const int mode = Data().gameMode;
  DrawCentredLine(mode >= 1 && mode <= 3 ? Text.Find(kModes[mode - 1].name) : "", menuY - 50, Alpha);
}

void TPlayerDialog::DrawHint() {
  const float alpha = std::max(textHintAlpha - kHintAlphaOffset, 0.0f);
  if (alpha <= 0) return;
  // Under the dialog's box, where it covers none of the buttons (below the pointer it hid
  // the modes under the one pointed at), with its two lines centred inside its frame.
  const float top = static_cast<float>(y) + OffsetY + static_cast<float>(height) + kHintGap;
  SetColor(255, 255, 255);
  SetAlpha(alpha);
  DrawImage(*gameTooltip, 512, top + static_cast<float>(gameTooltip->h2));
  SetImageFont(MainButtonFont.get());
  // Both lines count as one block: with a font 24 high it is 40 + 24 = 64, so in a picture 120
  // high the first line starts 28 below top.
  const float lines = kHintLineStep + static_cast<float>(MainButtonFont->Height());
  const float first = std::floor(top + (static_cast<float>(gameTooltip->h) - lines) / 2);
  DrawTextShadowed(hintText, 512, first, 1, kWhite, kBlackUnder, alpha);
  DrawTextShadowed(hintText2, 512, first + kHintLineStep, 1, kWhite, kBlackUnder, alpha);
}

void TPlayerDialog::Draw() {
  TDialog::Draw();
  if (!Active) return;
  DrawTitles();
  DrawHint();
  SetAlpha(1);
  SetColor(255, 255, 255);
  if (DialogYesNo) DialogYesNo->Draw();
}
