#pragma once
// The list of players with create, delete and choose. The game gives it its look and its
// dialogs through the hooks; without the hooks for dialogs, the matching actions do nothing.
//
// The menu's actions are "CREATE" (a new player through the name prompt), "DELETE" (the
// selected player, after a yes/no question) and "OK" (or Enter: the selected player becomes
// current and the manager closes). Esc closes without changing the player. Names become file
// names, so every name passes IsValidProfileName before it is used.
#include <functional>
#include <memory>
#include <string>

#include "platform/dialog.h"
#include "platform/dialog_text_input.h"
#include "platform/list_box.h"
#include "platform/profile.h"

class TPlayerManager : public TDialog {
 public:
  // Takes the background's size; at most playerLimit players can be made.
  static std::shared_ptr<TPlayerManager> Create(const std::string& caption, ImagePtr background, int x, int y,
                                                int playerLimit);

  // Lists the profiles with the current player selected, makes the menu when there is none
  // yet (MenuCreateFunc, else the built-in row), and opens.
  void Start() override;
  // 0 while open, 1 once the manager has closed.
  int Manage() override;
  void Draw() override;
  void Kill() override;

  // The built-in menu: one row of ButtonImage buttons, captioned with their actions.
  int MenuCreate();
  // The menu laid out in one row ButtonGap apart, "OK" the Enter-key button, then placed.
  void LayOutMenuRow();
  void RefreshList();

  int PlayerLimit = 8;
  std::string ButtonImage = "button1";
  TListBox List;
  // A black veil over what lies behind the manager, and another between it and its dialogs.
  float DimAmount = 0.8f;
  int DimWhileActive = 1;
  int DimWhileDialogs = 1;
  std::string TooManyPlayersText, TooFewPlayersText, ConfirmDeleteText;

  std::function<int(TPlayerManager&)> MenuCreateFunc;
  std::function<std::shared_ptr<TDialogTextInput>(int withCancel)> EnterNamePromptFunc;
  // Makes the named profile current (loading or writing its file); without it the manager
  // does so itself.
  std::function<int(const std::string& name)> CreateProfileFunc;
  std::function<DialogPtr(const std::string& text)> ErrorDialogFunc;
  std::function<DialogPtr(const std::string& caption, const std::string& question, const std::string& picture)>
      DialogYesNoFunc;
  // Called after a player's profile file was removed.
  std::function<int(const std::string& name)> DeleteProfileUserFunction;

 protected:
  void DrawContent() override;

 private:
  enum class Pending { None, Message, Create, Delete };
  void Open(DialogPtr dialog, Pending pending);
  void ManageSubDialog();
  void BeginCreate();
  void BeginDelete();
  void FinishCreate(const std::string& name);
  void FinishDelete();
  void Choose();
  void Leave();
  // The current player's name when the profiles folder holds it, else "".
  std::string ListedCurrentName() const;
  void MakeCurrent(const std::string& name);
  void RememberProfileHooks();
  void PlaceList();

  DialogPtr subDialog_;
  std::shared_ptr<TDialogTextInput> prompt_;
  Pending pending_ = Pending::None;
  std::string pendingName_;
  std::function<int(TBinaryStream&)> saveHook_, loadHook_;
};
using PlayerManagerPtr = std::shared_ptr<TPlayerManager>;
