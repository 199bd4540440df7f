// The framework's player manager with the game's menu and call-backs: a taken name is refused
// in the game's red box, and a new player's file carries the whole save block.
#include "core/player_manager_hooks.h"

#include "core/profile_prompts.h"
#include "game_ui_fixture.h"
#include "platform/files.h"
#include "platform/player_manager.h"

namespace {

// The real player manager is driven with the game's hooks, starting from a single player, Bob.
// SetUp creates the manager, installs the hooks and starts it within one tick; from then on the
// tests set up a click or key and call Step, which runs Manage for one tick. Disabled is non-zero
// while a sub-dialog is open, and UntilNoSubDialog waits on it. Results are checked in the list,
// the current profile and the files on disk.
class GamePlayerManager : public GameUi {
 protected:
  PlayerManagerPtr manager;

  void SetUp() override {
    GameUi::SetUp();
    CreateProfile("Bob");
    Tick([&] {
      manager = TPlayerManager::Create(Text.Find("CHOOSE_PLAYER"), nullptr, 0, 0, 8);
      InstallPlayerManagerHooks(*manager);
      manager->Start();
    });
  }
  void Step() {
    Tick([&] { manager->Manage(); });
  }
  void ClickAction(const std::string& action) {
    ClickOn(*manager->Menu->FindButton(action));
    Step();
  }
  // Ticks until the manager has no sub-dialog open.
  void UntilNoSubDialog() {
    // The limit keeps a dialog that doesn't close from hanging the test; the checks that follow
    // fail instead.
    for (int i = 0; i < 400 && manager->Disabled; ++i) Step();
  }
};

TEST_F(GamePlayerManager, TheMenuIsTheGamesRowWithOk) {
  ASSERT_EQ(manager->Menu->Buttons.size(), 3u);
  for (const char* action : {"CREATE", "DELETE", "OK"}) EXPECT_TRUE(manager->Menu->FindButton(action)) << action;
  // The first and the last button share one y, so they stand side by side and not stacked.
  EXPECT_EQ(manager->Menu->Buttons[0]->y, manager->Menu->Buttons[2]->y);
  EXPECT_EQ(manager->Menu->FindButton("OK")->OKButton, 1);
  EXPECT_EQ(manager->Menu->Buttons[0]->Caption->Text, Text.Find("BTN_NEW_PLAYER"));
}

TEST_F(GamePlayerManager, ATakenNameIsRefusedAndANewPlayerGetsTheWholeSaveBlock) {
  std::shared_ptr<TMyDialogTextInput> prompt;
  // Still the game's own prompt, but the assignment keeps a pointer to it, so the test can look
  // inside the open dialog.
  manager->EnterNamePromptFunc = [&](int withCancel) { return prompt = CreateEnterNameDialog(withCancel); };
  ClickAction("CREATE");
  ASSERT_TRUE(prompt && prompt->Active) << "the game's name prompt is open";
  Type("bOB");
  Step();
  Press(VK_RETURN);
  Step();
  EXPECT_TRUE(prompt->Active) << "the prompt stays";
  ASSERT_TRUE(prompt->ErrorDialog);
  EXPECT_EQ(prompt->ErrorDialog->Caption->Text, Text.Find("PROFILE_ALREADY_EXISTS")) << "\"bOB\" is Bob";

  // Past the error box, a free name.
  for (int i = 0; i < 200 && prompt->ErrorDialog; ++i) {
    Press(VK_RETURN);
    Step();
  }
  ASSERT_FALSE(prompt->ErrorDialog);
  // The refused name is still in the field; three backspaces, one a tick, clear "bOB".
  for (int i = 0; i < 3; ++i) {
    Press(VK_BACK);
    Step();
  }
  Type("Holly");
  Step();
  Press(VK_RETURN);
  UntilNoSubDialog();
  EXPECT_EQ(manager->List.Names, (std::vector<std::string>{"Bob", "Holly"}));
  EXPECT_EQ(Game.CurrentProfile->Name, "Holly");
  // The size shows that the save block was written behind the header and not the header alone.
  EXPECT_EQ(ReadFileBytes(Game.ProfilePath + "Holly.dat").value_or("").size(),
            TProfile::kHeaderSize + TSaveData::BLOCK_SIZE);
}

TEST_F(GamePlayerManager, DeletingAPlayerAlsoRemovesTheirSaveMarker) {
  CreateProfile("Holly");
  WriteFileAtomic(Game.SubPath + "Holly.save", "x");
  // Holly was created behind the manager's back, so the list has to be read again before she can
  // be selected.
  manager->RefreshList();
  manager->List.Select("Holly");
  ClickAction("DELETE");
  ASSERT_EQ(manager->Disabled, 1) << "the game's yes/no box is open";
  for (int i = 0; i < 100; ++i) Step();
  Press('Y');
  UntilNoSubDialog();
  EXPECT_FALSE(FileExists(Game.ProfilePath + "Holly.dat"));
  EXPECT_FALSE(FileExists(Game.SubPath + "Holly.save"));
  // With the selected player gone, the one who is left becomes current.
  EXPECT_EQ(Game.CurrentProfile->Name, "Bob");
}

}  // namespace
