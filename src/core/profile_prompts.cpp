/*
 * Supplies the dialogs and file actions behind profile handling: asking for a name, checking it,
 * creating the profile, reporting errors, confirming and deleting. The name dialog carries
 * CheckProfileName and ProfileErrorDialog as its callbacks, and CreateProfile tests the name once
 * more before using it. The three dialogs share one style, and each function that builds one calls
 * Game.FixedRateLogic.Init just before returning it.
 */
#include "core/profile_prompts.h"

#include "core/debug_log.h"
#include "core/dialog_background.h"
#include "core/fonts.h"
#include "core/game_text.h"
#include "core/profile_hooks.h"
#include "platform/file_name_safe.h"
#include "platform/files.h"
#include "platform/game.h"
#include "platform/profile.h"
#include "platform/profile_names.h"

namespace {

const TColor kWhite(255, 255, 255, 1.0f);
const TShadow kTextShadow(1, 1, 0.6f);

// The look every profile dialog shares: a soft shadow under the picture and no highlight.
void StyleProfileDialog(TDialog& dialog) {
  dialog.SetShadow(1, 3, 3, 0.4f);
  dialog.DrawHighlight = 0;
}

}  // namespace

std::shared_ptr<TMyDialogTextInput> CreateEnterNameDialog(int withCancel) {
  DebugLog("ENTER NAME PROMPT > " + std::to_string(withCancel));
  Game.FixedRateLogic.Init();
  auto dialog = TMyDialogTextInput::CreateSpecial(Text.Find("ENTER_NAME"), "", static_cast<int>(kMaxProfileNameLength),
                                                  LoadDialogBackground("gui/dialogEnterName.png"), 0, 0, 0, 0);
  dialog->Input.Filter = MakeCharsFileNameSafe;
  dialog->InputGap = 30;
  dialog->MenuCreate(withCancel, 50);
  StyleProfileDialog(*dialog);
  dialog->SetupCaption(MainButtonFont.get(), TColor(255, 255, 0, 1.0f), std::nullopt);
  dialog->SetupText(MainButtonFont.get(), kWhite, kTextShadow);
  // The typed name starts inside the field, and the caption sits below the box's snowy edge
  // with the field under it.
  dialog->BoxBorderX = 90;
  // Needs BoxBorderX set first. With the input label at x 100, the text starts at 100 + 90 + 12 =
  // 202; the casts drop a fraction so the text sits on whole pixels.
  dialog->TextX = static_cast<float>(static_cast<int>(dialog->InputLabel->X + dialog->BoxBorderX + 12));
  dialog->TextY = static_cast<float>(static_cast<int>(dialog->InputLabel->Y + 75));
  // Measured from TextY, so it must come after it: a label at y 200 puts the text at 275 and the
  // caption at 213.
  dialog->Caption->Y = dialog->TextY - 62;
  dialog->ErrorCheckFunc = CheckProfileName;
  dialog->ErrorDialogFunc = [](const std::string& error) { return ProfileErrorDialog(error); };
  Game.FixedRateLogic.Init();
  return dialog;
}

int CreateProfile(const std::string& name) {
  DebugLog("Create Profile..............................................");
  // Tested before Game is touched, so a refused name leaves the current profile and its name as
  // they were.
  if (!IsValidProfileName(name)) {
    DebugLog("Create Profile refused the name '" + name + "'");
    return 0;
  }
  Game.ProfileName = name;
  Game.CurrentProfile = TProfile::Create(name);
  Game.CurrentProfile->SaveUserFunction = SaveUserData;
  Game.CurrentProfile->LoadUserFunction = LoadUserData;
  // Both stream hooks have to be in place by now, because the save data in the file is read
  // through LoadUserData.
  Game.CurrentProfile->Load();
  Game.IniUpdate(1);
  return 0;
}

int CheckProfileName(const std::string& name, std::string& error) {
  error.clear();
  // Validity is settled first, so ProfileExists is asked only about names that could be used. The
  // error text is filled exactly when the result is -1.
  if (!IsValidProfileName(name)) {
    error = Text.Find("PROFILE_NAME_NOT_ALLOWED");
    return -1;
  }
  if (ProfileExists(name)) {
    error = Text.Find("PROFILE_ALREADY_EXISTS");
    return -1;
  }
  return 1;
}

std::shared_ptr<TMyDialogOK> ProfileErrorDialog(const std::string& text) {
  auto dialog = TMyDialogOK::Create(text, nullptr, 0, 0, 0);
  StyleProfileDialog(*dialog);
  dialog->SetupCaption(MainButtonFont.get(), TColor(255, 0, 0, 1.0f), kTextShadow);
  // The dialog was created without a picture, and this supplies it.
  dialog->SetBackground("gui/dialogError.png");
  dialog->Start();
  dialog->CaptionOffsetY += 30;
  // The button goes down by the same 30 as the caption, which keeps the distance between them.
  if (ButtonPtr ok = dialog->Menu->FindButton("OK")) ok->MoveBy(0, 30);
  Game.FixedRateLogic.Init();
  return dialog;
}

std::shared_ptr<TMyDialogYesNo> ShowYesNoDialog(const std::string& caption, const std::string& question,
                                                const std::string& pictureName) {
  auto dialog = TMyDialogYesNo::CreateSpecial(caption, nullptr, 0, 0, 0, 1, question);
  StyleProfileDialog(*dialog);
  dialog->SetupCaption(MainButtonFont.get(), kWhite, std::nullopt);
  dialog->SetBackground(pictureName.empty() ? "gui/dialogYesNo.png" : pictureName);
  dialog->Start();
  // Comes on top of the 30 that CreateSpecial adds, so the caption is lowered by 110 in all.
  dialog->CaptionOffsetY += 80;
  dialog->Menu->MoveBy(0, -15);
  Game.FixedRateLogic.Init();
  return dialog;
}

int DeleteSaveFile(const std::string& name) {
  // The name becomes part of a path, so one that fails the check deletes nothing. The result is 0
  // either way.
  if (IsValidProfileName(name)) DeleteFile(Game.SubPath + name + ".save");
  return 0;
}
