// The player manager on the recording back end: the list, creating through the prompt,
// deleting after the question, choosing, leaving with Esc, and the player limits.
#include "platform/player_manager.h"

#include <gtest/gtest.h>

#include "platform/dialog_ok.h"
#include "platform/dialog_yes_no.h"
#include "platform/files.h"
#include "platform/profile_names.h"
#include "ui_fixture.h"

namespace {

class PlayerManagerTest : public UiTest {
 protected:
  // Sub-dialogs and the manager's menu are built from these pictures, and the width of 100 is what
  // the row check in the first test counts on.
  PlayerManagerTest() {
    MenuPicture("button1", 100, 40);
    MenuPicture("button1MO", 100, 40);
  }

  // Profile files of these names; the last one becomes the current player, whose game block
  // is four bytes written by its save hook.
  void Players(std::initializer_list<const char*> names) {
    // The files are saved before any hook is set here. At least one name is needed, since the last
    // one is read from the end of the list.
    for (const char* name : names) TProfile::Create(name)->Save();
    MakeCurrent(*(names.end() - 1));
  }
  void MakeCurrent(const std::string& name) {
    // Only the profile in memory is set, not Game.ProfileName, so a test that finds the name there
    // knows that the manager wrote it.
    Game.CurrentProfile = TProfile::Create(name);
    Game.CurrentProfile->SaveUserFunction = [](TBinaryStream& out) {
      out.WriteInt(7);
      return 0;
    };
  }
  // A plain dialog with the named buttons.
  template <typename D>
  std::shared_ptr<D> Dialog(const std::string& caption, std::initializer_list<const char*> buttons) {
    auto d = std::make_shared<D>();
    d->Init(caption, nullptr, 400, 200, 0, 0);
    d->Menu = NewMenu(0, 10);
    for (const char* action : buttons) AddButton(*d->Menu, action, 80, 30);
    return d;
  }
  // Opens a manager that allows eight players. Its hooks note what it asks for in `prompts`,
  // `messages` and `removed` and hand back small dialogs that the tests answer by key. The hooks
  // hold the fixture's pointer, so the manager must not be used after the test.
  PlayerManagerPtr Open() {
    auto m = TPlayerManager::Create("Players", nullptr, 0, 0, 8);
    // With no transition times a test can expect the close in the very update that takes the key.
    m->SetTransitions(0, 0, 0, 0, 0, 0);
    m->TooManyPlayersText = "too many";
    m->TooFewPlayersText = "too few";
    m->ConfirmDeleteText = "sure?";
    m->EnterNamePromptFunc = [this](int withCancel) {
      prompts.push_back(withCancel);
      auto d = Dialog<TDialogTextInput>("Name", {"OK", "CANCEL"});
      // Marks OK as the button that the Return key presses, which is how Answer accepts a typed
      // name.
      d->Menu->FindButton("OK")->OKButton = 1;
      return d;
    };
    m->ErrorDialogFunc = [this](const std::string& text) {
      messages.push_back(text);
      return Dialog<TDialogOK>(text, {"OK"});
    };
    m->DialogYesNoFunc = [this](const std::string&, const std::string& question, const std::string&) {
      messages.push_back(question);
      return Dialog<TDialogYesNo>(question, {"Yes", "No"});
    };
    m->DeleteProfileUserFunction = [this](const std::string& name) {
      removed.push_back(name);
      return 0;
    };
    Tick([&] { m->Start(); });
    return m;
  }
  // Runs one update inside a tick and passes on its result, which is 1 once the manager has
  // closed.
  int Step(TPlayerManager& m) {
    int result = 0;
    Tick([&] { result = m.Manage(); });
    return result;
  }
  int Click(TPlayerManager& m, const std::string& action) {
    ButtonPtr b = m.Menu->FindButton(action);
    // A missing button is recorded as a failure and the click is given up, so the test goes on
    // without following a null pointer.
    EXPECT_TRUE(b) << action;
    if (!b) return 0;
    ClickAt(b->x + b->width / 2.0f, b->y + b->height / 2.0f);
    return Step(m);
  }
  // Answers the open sub-dialog with a key and lets the manager take the answer.
  void Answer(TPlayerManager& m, int vk) {
    Press(vk);
    Step(m);
    Step(m);
  }
  std::string Current() const { return Game.CurrentProfile ? Game.CurrentProfile->Name : "<none>"; }

  std::vector<int> prompts;
  std::vector<std::string> messages, removed;
};

TEST_F(PlayerManagerTest, ListsTheUsableProfilesWithTheCurrentPlayerSelected) {
  // Neither file can stand for a player: one has no name before the extension and the other's is
  // too long. Both must be left out of the list.
  WriteFileAtomic(Game.ProfilePath + ".dat", "");
  WriteFileAtomic(Game.ProfilePath + "much too long a name.dat", "");
  Players({"Holly", "bob", "Ivy"});
  auto m = Open();
  // Sorted without regard to case; by character code bob would come after the capitals.
  EXPECT_EQ(m->List.Names, (std::vector<std::string>{"bob", "Holly", "Ivy"}));
  EXPECT_EQ(m->List.SelectedName(), "Ivy");
  ASSERT_EQ(m->Menu->Buttons.size(), 3u);
  EXPECT_EQ(m->Menu->Buttons[1]->x, m->Menu->Buttons[0]->x + 100 + m->ButtonGap) << "one row";
  EXPECT_EQ(m->Menu->Buttons[1]->y, m->Menu->Buttons[0]->y);
  EXPECT_EQ(m->Menu->FindButton("OK")->OKButton, 1);
}

TEST_F(PlayerManagerTest, CreateAsksForANameAndMakesThatPlayerCurrentWithTheGameBlock) {
  Players({"Holly"});
  auto m = Open();
  Click(*m, "CREATE");
  ASSERT_EQ(prompts, std::vector<int>{1}) << "the prompt offers CANCEL";
  EXPECT_EQ(m->Disabled, 1);
  // The letters get an update of their own before Return is pressed, so the prompt holds the whole
  // name when it is accepted.
  TypeText("Juniper");
  Step(*m);
  Answer(*m, VK_RETURN);
  EXPECT_EQ(Current(), "Juniper");
  EXPECT_EQ(Game.ProfileName, "Juniper");
  // The four extra bytes are the integer written by the hook that MakeCurrent set on the previous
  // player, so the new profile must take that hook over before it is saved. A missing file reads
  // as empty and fails the check.
  EXPECT_EQ(ReadFileBytes(Game.ProfilePath + "Juniper.dat").value_or("").size(), TProfile::kHeaderSize + 4)
      << "the new player's file carries the game's block";
  EXPECT_EQ(m->List.Names, (std::vector<std::string>{"Holly", "Juniper"}));
  EXPECT_EQ(m->List.SelectedName(), "Juniper");
  EXPECT_EQ(m->Disabled, 0);
  EXPECT_TRUE(m->Active) << "creating does not close the manager";

  // A cancelled prompt makes nobody; with the game's hook the game makes the profile.
  Click(*m, "CREATE");
  Answer(*m, VK_ESCAPE);
  EXPECT_EQ(m->List.Names.size(), 2u);
  std::vector<std::string> made;
  // Once this is set the manager only hands over the name, and making the profile is up to the
  // function.
  m->CreateProfileFunc = [&](const std::string& name) {
    made.push_back(name);
    return 0;
  };
  Click(*m, "CREATE");
  TypeText("Sage");
  Step(*m);
  Answer(*m, VK_RETURN);
  EXPECT_EQ(made, std::vector<std::string>{"Sage"});
}

TEST_F(PlayerManagerTest, NoMoreThanTheLimitAndNeverTheLastPlayer) {
  Players({"a", "b", "c", "d", "e", "f", "g", "h"});
  auto m = Open();
  // Eight players are already the limit, so the click brings the message in place of the prompt.
  Click(*m, "CREATE");
  EXPECT_TRUE(prompts.empty());
  EXPECT_EQ(messages, std::vector<std::string>{"too many"});
  Answer(*m, VK_RETURN);
  EXPECT_EQ(m->Disabled, 0);

  // These files go without the manager's knowledge, so its list has to be refreshed before the
  // next click.
  for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) DeleteProfile(name);
  m->RefreshList();
  ASSERT_EQ(m->List.Names, std::vector<std::string>{"h"});
  Click(*m, "DELETE");
  EXPECT_EQ(messages.back(), "too few");
  Answer(*m, VK_RETURN);
  EXPECT_TRUE(ProfileExists("h"));
}

TEST_F(PlayerManagerTest, DeleteAsksFirstAndTheNextPlayerTakesOverFromADeletedCurrentOne) {
  Players({"Holly", "Ivy", "bob"});
  auto m = Open();
  // Selecting moves only the mark in the list; bob stays the current player, which lets a deletion
  // of somebody else be tested first.
  m->List.Select("Holly");
  Click(*m, "DELETE");
  EXPECT_EQ(messages, std::vector<std::string>{"sure?"});
  Answer(*m, 'N');
  EXPECT_TRUE(ProfileExists("Holly")) << "No keeps the player";
  Click(*m, "DELETE");
  Answer(*m, 'Y');
  EXPECT_FALSE(ProfileExists("Holly"));
  EXPECT_EQ(removed, std::vector<std::string>{"Holly"});
  EXPECT_EQ(m->List.Names, (std::vector<std::string>{"bob", "Ivy"}));
  EXPECT_EQ(Current(), "bob") << "the current player was not the one deleted";

  Click(*m, "DELETE");  // bob, the current player, is selected
  Answer(*m, 'Y');
  EXPECT_EQ(m->List.Names, std::vector<std::string>{"Ivy"});
  // With bob gone the only one left takes over, and the game's stored name has to follow along
  // with the profile.
  EXPECT_EQ(Current(), "Ivy");
  EXPECT_EQ(Game.ProfileName, "Ivy");
  EXPECT_EQ(m->List.SelectedName(), "Ivy");
}

TEST_F(PlayerManagerTest, OkChoosesTheSelectedPlayerAndEscLeavesThePlayerAsTheyWere) {
  Players({"Holly", "Ivy"});
  // Keeps the object itself, so the checks below compare identity: a profile loaded again under
  // the same name would not pass.
  auto before = Game.CurrentProfile;
  {
    auto m = Open();
    m->List.Select("Holly");
    Press(VK_ESCAPE);
    EXPECT_EQ(Step(*m), 1);
    EXPECT_EQ(Game.CurrentProfile, before);
    EXPECT_EQ(m->CloseResult, -1);
  }
  {
    auto m = Open();
    Click(*m, "OK");
    EXPECT_EQ(Game.CurrentProfile, before) << "choosing the current player keeps the profile in memory";
    EXPECT_FALSE(m->Active);
  }
  {
    auto m = Open();
    // The name is found whatever its case, but the player then gets the spelling of the file,
    // Holly.
    m->List.Select("holly");
    Press(VK_RETURN);
    EXPECT_EQ(Step(*m), 1);
    EXPECT_EQ(Current(), "Holly");
    EXPECT_EQ(Game.ProfileName, "Holly");
    TSettings written;
    // Read back from the disk, to show that the choice was saved and does not live only in memory.
    ASSERT_TRUE(written.Load(Game.SettingsPath()));
    EXPECT_EQ(written.ProfileName, "Holly");
    EXPECT_EQ(Step(*m), 1) << "a closed manager keeps saying so";
  }
}

TEST_F(PlayerManagerTest, WithoutAListedCurrentPlayerEscChoosesAndAnEmptyListAsksForAName) {
  Players({"Holly"});
  // The current profile is not one of those listed, so there is no player for Esc to go back to
  // and it has to act as a choice.
  Game.CurrentProfile = TProfile::Create("");
  auto m = Open();
  Press(VK_ESCAPE);
  Step(*m);
  EXPECT_EQ(Current(), "Holly") << "the game is never left without a usable player";

  DeleteProfile("Holly");
  auto empty = Open();
  Click(*empty, "OK");
  EXPECT_EQ(prompts.size(), 1u) << "nobody to choose: a new player is asked for";
  // The manager has to stay open behind the prompt, as nobody has been chosen yet.
  EXPECT_TRUE(empty->Active);
}

}  // namespace
