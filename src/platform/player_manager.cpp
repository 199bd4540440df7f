// The player manager.
#include "platform/player_manager.h"

#include "platform/draw.h"
#include "platform/game.h"
#include "platform/log.h"
#include "platform/profile_names.h"
#include "platform/strings.h"

// Runs a dialog that lists player profiles and creates, deletes or switches between them. Start
// fills the list and makes the menu if there is none; Manage then polls the list, buttons and keys
// on each call. An action that needs an answer opens a sub-dialog and notes in pending_ what waits
// on it. While that dialog is open it takes over from the list and menu, and ManageSubDialog
// finishes the action once it closes.
std::shared_ptr<TPlayerManager> TPlayerManager::Create(const std::string& caption, ImagePtr background, int x, int y,
                                                       int playerLimit) {
  auto manager = std::make_shared<TPlayerManager>();
  manager->Init(caption, std::move(background), 0, 0, x, y);
  manager->PlayerLimit = playerLimit;
  return manager;
}

int TPlayerManager::MenuCreate() {
  Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 0);
  // Manage polls the menu by these exact action names, so a renamed one would no longer be
  // answered.
  for (const char* action : {"CREATE", "DELETE", "OK"}) {
    ButtonPtr button = Menu->AddNew(ButtonImage, ButtonImage + "MO", action);
    button->SetupCaption(action, nullptr, TColor{}, std::nullopt, TColor{}, 1);
  }
  LayOutMenuRow();
  return 1;
}

void TPlayerManager::LayOutMenuRow() {
  Menu->MakeRow(ButtonGap, 0);
  if (ButtonPtr ok = Menu->FindButton("OK"))
    ok->OKButton = 1;
  else
    PlatformLog("The player manager's menu has no OK button: Enter chooses the player");
  MenuPosition();
}

// Keeps the selection by name, since positions shift when profiles come or go. If that name is
// gone the current player is tried, then the first entry.
void TPlayerManager::RefreshList() {
  std::string selected = List.SelectedName();
  List.Clear();
  for (const std::string& name : ListProfiles()) List.Add(name);
  if (List.Select(selected) < 0 && List.Select(ListedCurrentName()) < 0 && !List.Names.empty()) List.Selected = 0;
}

// Returns the list's own spelling, which may differ in case from the profile's. It searches
// List.Names, so the answer is only as fresh as the last RefreshList.
std::string TPlayerManager::ListedCurrentName() const {
  if (!Game.CurrentProfile) return "";
  for (const std::string& name : List.Names)
    if (EqualsNoCase(name, Game.CurrentProfile->Name)) return name;
  return "";
}

// An empty hook never overwrites a remembered one, so a profile without hooks does not lose them
// for the next MakeCurrent.
void TPlayerManager::RememberProfileHooks() {
  if (!Game.CurrentProfile) return;
  if (Game.CurrentProfile->SaveUserFunction) saveHook_ = Game.CurrentProfile->SaveUserFunction;
  if (Game.CurrentProfile->LoadUserFunction) loadHook_ = Game.CurrentProfile->LoadUserFunction;
}

// Halving as float keeps the half pixel: x 100 and width 401 give a centre of 300.5.
void TPlayerManager::PlaceList() {
  List.CentreX = static_cast<float>(x) + static_cast<float>(width) / 2;
  List.Top = static_cast<float>(y + CaptionOffsetY + CaptionHeight() + List.BorderY);
}

void TPlayerManager::Start() {
  RememberProfileHooks();
  List.Selected = -1;
  RefreshList();
  if (!Menu) {
    if (MenuCreateFunc)
      MenuCreateFunc(*this);
    else
      MenuCreate();
  }
  TDialog::Start();
  PlaceList();
}

void TPlayerManager::MakeCurrent(const std::string& name) {
  auto profile = TProfile::Create(name);
  profile->SaveUserFunction = saveHook_;
  profile->LoadUserFunction = loadHook_;
  // The hooks and the current profile are set before Load, so code run by loading already finds
  // the new profile in place.
  Game.CurrentProfile = profile;
  profile->Load();
  Game.ProfileName = name;
  Game.IniUpdate(1);
}

void TPlayerManager::Open(DialogPtr dialog, Pending pending) {
  if (!dialog) return;
  if (!dialog->Active) dialog->Start();
  subDialog_ = std::move(dialog);
  pending_ = pending;
  Disabled = 1;
  Game.FixedRateLogic.Init();
}

void TPlayerManager::BeginCreate() {
  // With a limit of 8, seven listed players still get the prompt and eight get the message.
  if (static_cast<int>(List.Names.size()) >= PlayerLimit) {
    if (ErrorDialogFunc) Open(ErrorDialogFunc(TooManyPlayersText), Pending::Message);
    return;
  }
  if (!EnterNamePromptFunc) return;
  prompt_ = EnterNamePromptFunc(1);
  Open(prompt_, Pending::Create);
}

void TPlayerManager::BeginDelete() {
  // The name is kept now because the answer comes in a later Manage call.
  pendingName_ = List.SelectedName();
  if (pendingName_.empty()) return;
  if (List.Names.size() <= 1) {
    if (ErrorDialogFunc) Open(ErrorDialogFunc(TooFewPlayersText), Pending::Message);
    return;
  }
  if (DialogYesNoFunc) Open(DialogYesNoFunc("", ConfirmDeleteText, ""), Pending::Delete);
}

void TPlayerManager::FinishCreate(const std::string& name) {
  // A refused name ends the action silently: no player is made and the list stays as it was.
  if (!IsValidProfileName(name)) return;
  if (CreateProfileFunc)
    CreateProfileFunc(name);
  else
    MakeCurrent(name);
  // A profile made by the game carries the game's save hooks; later choices keep them.
  RememberProfileHooks();
  RefreshList();
  List.Select(name);
}

void TPlayerManager::FinishDelete() {
  // Must be worked out before the deletion and refresh, because ListedCurrentName finds nothing
  // once the name has left the list.
  bool wasCurrent = !ListedCurrentName().empty() && EqualsNoCase(ListedCurrentName(), pendingName_);
  DeleteProfile(pendingName_);
  if (DeleteProfileUserFunction) DeleteProfileUserFunction(pendingName_);
  List.Selected = -1;
  RefreshList();
  if (wasCurrent && !List.Names.empty()) MakeCurrent(List.Names.front());
  List.Select(ListedCurrentName());
}

void TPlayerManager::ManageSubDialog() {
  subDialog_->Manage();
  if (subDialog_->Active) return;
  // Result, text and pending action are copied out before the dialog is released, and the state is
  // cleared before the finishing step runs. A result other than 1 drops the action.
  int result = subDialog_->CloseResult;
  std::string entered = prompt_ ? prompt_->Text : "";
  Pending pending = pending_;
  subDialog_->Kill();
  subDialog_.reset();
  prompt_.reset();
  pending_ = Pending::None;
  Disabled = 0;
  if (Menu) Menu->ManageNoSound(OffsetX, OffsetY);
  if (result != 1) return;
  if (pending == Pending::Create) FinishCreate(entered);
  if (pending == Pending::Delete) FinishDelete();
}

void TPlayerManager::Choose() {
  std::string selected = List.SelectedName();
  if (selected.empty()) {
    // Nobody to choose yet: the only way on is a new player.
    BeginCreate();
    return;
  }
  // Choosing the player who is already current keeps the profile in memory as it is.
  if (!EqualsNoCase(selected, ListedCurrentName())) MakeCurrent(selected);
  Close(1);
}

void TPlayerManager::Leave() {
  // Leaving without a listed current player would leave the game with no usable profile.
  if (ListedCurrentName().empty()) {
    // Here Esc acts like OK: the selected player becomes current, or with none selected a new one
    // is begun.
    Choose();
    return;
  }
  Close(-1);
}

int TPlayerManager::Manage() {
  if (!Active) return 1;
  TDialog::Manage();
  // The base update may have closed the dialog, so Active is checked again.
  if (!Active) return 1;
  if (subDialog_) {
    ManageSubDialog();
    return 0;
  }
  if (!TakesInput()) return 0;
  List.Manage(OffsetX, OffsetY);
  if (Menu && Menu->Clicked("CREATE"))
    BeginCreate();
  else if (Menu && Menu->Clicked("DELETE"))
    BeginDelete();
  else if ((Menu && Menu->Clicked("OK")) || Game.ConsumeKeyHit(VK_RETURN))
    Choose();
  else if (Game.ConsumeKeyHit(VK_ESCAPE))
    Leave();
  return Active ? 0 : 1;
}

void TPlayerManager::DrawContent() { List.Draw(OffsetX, OffsetY, Alpha); }

// Paints back to front: veil, manager, second veil, sub-dialog. The veils fade with the dialog:
// 0.8 at Alpha 0.5 gives 0.4.
void TPlayerManager::Draw() {
  if (!Active) return;
  if (DimWhileActive) DrawDimmedBackdrop(DimAmount * Alpha);
  TDialog::Draw();
  if (!subDialog_) return;
  if (DimWhileDialogs) DrawDimmedBackdrop(DimAmount * Alpha);
  subDialog_->Draw();
}

void TPlayerManager::Kill() {
  if (subDialog_) subDialog_->Kill();
  subDialog_.reset();
  // For a name prompt both pointers share one dialog, so both must let go of it.
  prompt_.reset();
  TDialog::Kill();
}
