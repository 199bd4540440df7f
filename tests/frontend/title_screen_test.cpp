// The title screen: who plays after the first load, the greeting, the menu, the new-game and
// continue dialog and where play leads.
#include <algorithm>
#include <filesystem>

#include "core/fonts.h"
#include "core/game_text.h"
#include "core/profile_hooks.h"
#include "front_end_fixture.h"
#include "platform/files.h"
#include "platform/picture_cache.h"
#include "platform/strings.h"
#include "platform/support/fatal_message.h"

namespace {

constexpr int kMenuLive = 100;   // ticks until the title menu has faded in far enough to click
constexpr int kTransition = 61;  // a dialog's fade in or out, and one tick more

// The tests share the title, intro and map screens of the fixture and the global Game. A test
// writes its player files and sets Game.ProfileName before EnterTitle, because the loads in there
// settle who plays.
class Title : public FrontEnd {
 protected:
  // The loader's first load settles the player; the intro then hands over to the title.
  void EnterTitle() {
    title->Load();
    // Current and last screen are both the intro before the second Load, so that Load and Start
    // run as they do when the intro hands over, while the first Load above ran without it.
    Game.CurrentTScreen = &intro;
    Game.LastTScreen = &intro;
    title->Load();
    title->Start();
  }
  void OpenPlayerDialog() {
    // The menu ignores clicks until it has faded in, so the ticks must come before the click.
    Run(kMenuLive);
    ClickButton(*title->Menu, "play");
    // ASSERT_TRUE returns from the function it stands in, so this helper has to return void.
    ASSERT_TRUE(title->playerDialog) << "play opens the dialog";
    Run(kTransition);
  }
  void OpenPlayerManager() {
    Run(kMenuLive);
    ClickButton(*title->Menu, "changeplayer");
    ASSERT_TRUE(title->playerManager);
    Run(kTransition);
  }
  void ClickInDialog(const std::string& name) {
    // A dialog's buttons are placed relative to the dialog, so its offset has to be added to hit
    // them on the screen.
    ClickButton(*title->playerDialog->Menu, name, title->playerDialog->OffsetX, title->playerDialog->OffsetY);
  }
  // The save data as the player's file holds it.
  TSaveData Reread(const std::string& name) {
    // The load goes through LoadUserData into the same save data that data() gives, so the values
    // in memory are replaced by those of the file. Check data() before calling this; the result is
    // a copy.
    auto profile = TProfile::Create(name);
    profile->LoadUserFunction = LoadUserData;
    profile->Load();
    return data();
  }
  // The presence of this file is what marks a saved round; the tests write a mere "x" into it.
  std::string SaveMarker(const std::string& name) const { return Game.SubPath + name + ".save"; }
};

// The title loads once inside the loading, its pictures decoded ahead: its first load takes
// each one queued (a picture left queued would be held for the whole run).
TEST_F(Title, ItsFirstLoadTakesThePicturesDecodedAhead) {
  const std::pair<std::string, int> pictures[] = {{"gui/titlescreen.jpg", FILTEREDIMAGE}, {"logo/logo.png", -1}};
  auto taken = [&](const std::pair<std::string, int>& picture) {
    Pixmap pixels;
    bool ok = false;
    return TakePrefetched(ResolvePath(Game.ImagePath + picture.first), picture.second, pixels, ok) && ok;
  };
  title->Prefetch();
  for (const auto& picture : pictures) EXPECT_TRUE(taken(picture)) << picture.first << " is queued";
  // The checks above took the pictures out of the queue, so they are queued once more for Load to
  // take.
  title->Prefetch();
  title->Load();
  for (const auto& picture : pictures) EXPECT_FALSE(taken(picture)) << picture.first << " is left queued";
}

TEST_F(Title, AFirstRunAsksForANameAndNothingButAValidNameGetsPast) {
  EnterTitle();
  ASSERT_TRUE(title->firstEnterName);
  EXPECT_TRUE(title->firstEnterName->Active);
  EXPECT_FALSE(title->firstEnterName->Menu->FindButton("CANCEL")) << "no way out but a name";
  Run(kTransition);
  Key(VK_ESCAPE);
  Key(VK_RETURN);
  Run(kMenuLive);
  // The pointer is tested first because a prompt that has closed is reset to null.
  EXPECT_TRUE(title->firstEnterName && title->firstEnterName->Active) << "Esc and an empty name leave it open";
  EXPECT_EQ(title->menuAlpha, 0) << "the menu stays hidden behind the prompt";
  // The menu has had its full kMenuLive ticks by now, yet its alpha is still 0 behind the prompt,
  // so this click must do nothing.
  ClickButton(*title->Menu, "play");
  EXPECT_FALSE(title->playerDialog);
  EXPECT_FALSE(Game.CurrentProfile);

  Type("Holly");
  Run();
  Key(VK_RETURN);
  Run(kTransition);
  EXPECT_FALSE(title->firstEnterName);
  ASSERT_TRUE(Game.CurrentProfile);
  EXPECT_EQ(Game.CurrentProfile->Name, "Holly");
  EXPECT_TRUE(FileExists(PathOf("Holly")));
  ASSERT_TRUE(title->welcome);
  EXPECT_EQ(title->welcome->Text, Text.Find("WELCOME") + " Holly!");
  // The greeting stands 50 pixels above the menu's top, and the cast cuts a fraction just as a
  // whole-pixel position would.
  EXPECT_EQ(title->welcome->Y, static_cast<int>(title->Menu->Top() - 50));
  // The voice is checked through oldProfile: it takes the name of a player just entered, and stays
  // empty for one who returns or is chosen in the player manager.
  EXPECT_EQ(title->oldProfile, "Holly") << "the greeting voice played for the new player";
}

TEST_F(Title, APromptClosedAnyOtherWayComesBackUntilThereIsAPlayer) {
  EnterTitle();
  Run(kTransition);
  // Closed directly, without a name, the prompt yields no player, so one transition later an
  // active prompt has to be there again.
  title->firstEnterName->Close(-1);
  Run(kTransition);
  ASSERT_TRUE(title->firstEnterName);
  EXPECT_TRUE(title->firstEnterName->Active);
  EXPECT_FALSE(Game.CurrentProfile);
}

TEST_F(Title, WithNoUsableLastPlayerTheStrayFileGoesAndThePlayerManagerOpens) {
  // Bob's file is there in each pass, so the title has somebody to list and opens the player
  // manager instead of asking for a first name.
  for (const char* lastPlayer : {"", "../escape", "a/b"}) {
    SCOPED_TRACE(lastPlayer);
    SavedPlayer("Bob", [](TSaveData& d, TProfile&) { d.gameMode = 2; });
    WriteFileAtomic(Game.ProfilePath + ".dat", "stray");
    Game.ProfileName = lastPlayer;
    // The assignment destroys the title of the pass before, so TitleScreenPtr has to be moved to
    // the new one at once.
    title = std::make_unique<TTitleScreen>();
    TitleScreenPtr = title.get();
    // EnterTitle left the intro as the current screen in the pass before; cleared, the first Load
    // again starts from no screen.
    Game.CurrentTScreen = nullptr;
    EnterTitle();
    EXPECT_TRUE(title->playerManager && title->playerManager->Active);
    EXPECT_FALSE(title->firstEnterName);
    // Here a profile exists and has no name, whereas on a first run CurrentProfile stays null
    // until a name is entered.
    EXPECT_EQ(Game.CurrentProfile->Name, "") << "nobody is made up";
    EXPECT_FALSE(FileExists(Game.ProfilePath + ".dat"));
    // Joined to the folder, "../escape" would name a file beside the profiles, so this looks
    // outside the folder for one.
    EXPECT_FALSE(std::filesystem::exists(Game.ProfilePath + "../escape.dat"));
    Run(kTransition);
    Key(VK_ESCAPE);
    Run(120);
    ASSERT_FALSE(title->playerManager) << "Esc without a player chooses the listed one";
    EXPECT_FALSE(Game.Fading()) << "and does not leave the game";
    EXPECT_EQ(Game.CurrentProfile->Name, "Bob");
    EXPECT_EQ(data().gameMode, 2) << "with the game's save data";
    // Saving what is in memory and reading it back shows that choosing Bob loaded his game data:
    // had it not, the save would have written another mode over the 2.
    Game.CurrentProfile->Save();
    EXPECT_EQ(Reread("Bob").gameMode, 2) << "and the game's block still in the file";
  }
}

TEST_F(Title, AFileNamedJustDatIsNoPlayer) {
  // No other player is saved, so if this file counted as one the player manager would open in
  // place of the name prompt.
  WriteFileAtomic(Game.ProfilePath + ".dat", "stray");
  EnterTitle();
  EXPECT_TRUE(title->firstEnterName) << "a first run";
}

TEST_F(Title, AnUnreadableProfilesFolderIsFatal) {
  // The folder itself has to go, since a folder that merely holds no player is an ordinary first
  // run.
  std::filesystem::remove_all(Game.ProfilePath);
  EXPECT_EQ(FatalMessage([&] { title->Load(); }), "Failed to read directory '" + Game.ProfilePath + "'");
}

TEST_F(Title, AReturningPlayerIsGreetedAndTheMenuWaitsForItsFadeIn) {
  SavedPlayer("Bob", [](TSaveData& d, TProfile&) { d.gameMode = 2; });
  Game.ProfileName = "Bob";
  EnterTitle();
  EXPECT_FALSE(title->firstEnterName);
  EXPECT_FALSE(title->playerManager);
  ASSERT_TRUE(Game.CurrentProfile);
  EXPECT_EQ(data().gameMode, 2) << "the save data came with the profile";
  EXPECT_EQ(title->welcome->Text, Text.Find("WELCOME") + " Bob!");
  EXPECT_EQ(title->oldProfile, "") << "no greeting voice for a returning player";

  // 60 ticks fall short of kMenuLive, so the first click is ignored; the 40 that follow bring the
  // total to exactly 100 and the same click works.
  Run(60);
  ClickButton(*title->Menu, "play");
  EXPECT_FALSE(title->playerDialog) << "the menu is still fading in";
  Run(kMenuLive - 60);
  ClickButton(*title->Menu, "play");
  ASSERT_TRUE(title->playerDialog);
  // The dialog has two forms: a stored mode, here 2, gives Continue, and a player without a mode
  // gets the three mode buttons.
  EXPECT_TRUE(title->playerDialog->Menu->FindButton("Continue")) << "a player with a mode continues";
  EXPECT_FALSE(title->playerDialog->Menu->FindButton("Casual"));
}

TEST_F(Title, ContinueGoesToTheMapOrWithASavedRoundToTheTable) {
  for (bool savedRound : {false, true}) {
    SCOPED_TRACE(savedRound);
    SavedPlayer("Bob", [](TSaveData& d, TProfile&) { d.gameMode = 2; });
    if (savedRound) WriteFileAtomic(SaveMarker("Bob"), "x");
    Game.ProfileName = "Bob";
    title = std::make_unique<TTitleScreen>();
    TitleScreenPtr = title.get();
    Game.CurrentTScreen = nullptr;
    // The pass before ended with the game fading out; left alone, that fade would satisfy the
    // Fading check below without this pass having done anything.
    Game.GameFade = TGameFade{};
    // Put back to 0 so that the 1 expected below comes from this pass.
    GameScreen.loadMusic = 0;
    EnterTitle();
    OpenPlayerDialog();
    ClickInDialog("Continue");
    Run(kTransition);
    EXPECT_FALSE(title->playerDialog);
    EXPECT_TRUE(Game.Fading());
    // Pointers to two different screen classes have no common type for the conditional, so one
    // side is cast to the base.
    EXPECT_EQ(Game.DestinationTScreen, savedRound ? static_cast<TScreen*>(&GameScreen) : map.get());
    EXPECT_EQ(GameScreen.loadMusic, 1);
    EXPECT_EQ(GameScreen.miniGameMode, 0);
    // The table's player is filled in both passes, also when the map is the destination.
    EXPECT_EQ(GameScreen.Player.Name, "Bob") << "the table read the player";
    EXPECT_EQ(GameScreen.Player.Level, 1);
    EXPECT_TRUE(FileExists(SaveMarker("Bob")) == savedRound) << "the marker is only looked at";
    // In the pass without a marker there is nothing to delete, and remove then just returns false.
    std::filesystem::remove(SaveMarker("Bob"));
  }
}

// Each parameter pairs the name of a mode button with the gameMode it has to store.
class NewGameModes : public Title, public ::testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(NewGameModes, AModeButtonSetsTheModeWritesItAndLeavesForTheMap) {
  const auto [button, mode] = GetParam();
  // Saved without a mode, Ann gets the mode buttons; a stored mode would show Continue and leave
  // none of them to click.
  SavedPlayer("Ann");
  Game.ProfileName = "Ann";
  EnterTitle();
  OpenPlayerDialog();
  EXPECT_EQ(title->playerDialog->displayGameModeText, 1);
  ClickInDialog(button);
  Run(kTransition);
  // The value in memory is checked first, because Reread below loads the file over it.
  EXPECT_EQ(data().gameMode, mode);
  EXPECT_EQ(Game.DestinationTScreen, map.get());
  EXPECT_TRUE(Game.Fading());
  EXPECT_EQ(Reread("Ann").gameMode, mode) << "written when the dialog closed";
}

// The mode 0 is no button's value: it is what a wiped player has, and it brings the mode choice
// back.
INSTANTIATE_TEST_SUITE_P(Modes, NewGameModes,
                         ::testing::Values(std::make_pair("Casual", 1), std::make_pair("Normal", 2),
                                           std::make_pair("Hard", 3)));

// Brings Bob, who has a mode, progress and a saved round, up to the question that New Game asks.
// Each test then answers it, and compares with the values saved here.
class NewGame : public Title {
 protected:
  void SetUp() override {
    Title::SetUp();
    // The values fall in two groups. Cards 3, back 7 and the three zeros for tutorial, playHO and
    // showBlurEffect must survive a new game. The others must change, such as mouseImage from 3 to
    // 1 and allowSnow from 0 to 1, so each is saved different from what the wipe leaves.
    SavedPlayer("Bob", [](TSaveData& d, TProfile& p) {
      d.gameMode = 2;
      d.cardsImage = 3;
      d.backcardImage = 7;
      d.tutorial = 0;
      d.playHO = 0;
      d.showBlurEffect = 0;
      d.mouseImage = 3;
      d.allowSnow = 0;
      d.levelBought.fill(1);
      d.roundNoOfStars[0] = 3;
      d.storeItem[3] = 2;
      // The hints belong to the profile and not to the save data, so they show whether the profile
      // was renewed too.
      p.HintsShown[24] = 1;
    });
    WriteFileAtomic(SaveMarker("Bob"), "x");
    Game.ProfileName = "Bob";
    EnterTitle();
    OpenPlayerDialog();
    ClickInDialog("New Game");
    confirm = title->playerDialog->DialogYesNo;
    EXPECT_TRUE(confirm);
    Run(kTransition);
  }
  // Shared ownership keeps the question usable after the player dialog lets go of it.
  std::shared_ptr<TMyDialogYesNo> confirm;
};

TEST_F(NewGame, YesWipesTheProgressKeepsTheLookAndOffersTheModesAgain) {
  ClickButton(*confirm->Menu, "Yes", confirm->OffsetX, confirm->OffsetY);
  // Time for two fades, as the old dialog has to go before the new one is up.
  Run(2 * kTransition);
  ASSERT_TRUE(title->playerDialog) << "the dialog opened again";
  EXPECT_TRUE(title->playerDialog->Menu->FindButton("Casual")) << "now with the mode choice";
  EXPECT_FALSE(Game.Fading());
  // The list is evaluated from left to right, so the copy of data() is taken before Reread loads
  // the file over it. Memory and file must agree.
  for (const TSaveData& d : {data(), Reread("Bob")}) {
    EXPECT_EQ(d.gameMode, 0);
    EXPECT_EQ(std::make_tuple(d.cardsImage, d.backcardImage, d.tutorial, d.playHO, d.showBlurEffect),
              std::make_tuple(3, 7, 0, 0, 0))
        << "the look the player chose is kept";
    EXPECT_EQ(d.mouseImage, 1);
    EXPECT_EQ(d.allowSnow, 1) << "a new player's snow is on";
    EXPECT_EQ(d.levelBought[0], 0);
    EXPECT_EQ(d.GetNoOfStars(), 0);
    EXPECT_EQ(d.storeItem[3], 0);
  }
  EXPECT_EQ(Game.CurrentProfile->HintsShown[24], 0) << "a fresh profile";
  EXPECT_FALSE(FileExists(SaveMarker("Bob")));
  EXPECT_FALSE(title->playerDialog->Menu->FindButton("tutorial")->checked) << "the kept switch, off";
}

TEST_F(NewGame, NoChangesNothing) {
  // The key is meant for the question, but the player dialog is open beneath it and must not react
  // as well.
  Key('N');
  Run(kTransition);
  EXPECT_FALSE(title->playerDialog->DialogYesNo);
  ASSERT_TRUE(title->playerDialog && title->playerDialog->Active) << "the N did not close the dialog too";
  EXPECT_TRUE(title->playerDialog->Menu->FindButton("Continue"));
  EXPECT_EQ(data().gameMode, 2);
  EXPECT_EQ(data().levelBought[0], 1);
  EXPECT_TRUE(FileExists(SaveMarker("Bob")));
}

TEST_F(Title, TheTutorialSwitchFollowsTheSaveDataAndBackOrEscLeaveNothingStarted) {
  SavedPlayer("Bob", [](TSaveData& d, TProfile&) { d.gameMode = 1; });
  Game.ProfileName = "Bob";
  EnterTitle();
  OpenPlayerDialog();
  const ButtonPtr toggle = title->playerDialog->Menu->FindButton("tutorial");
  EXPECT_EQ(toggle->checked, 1) << "tutorials are on for a new player";
  ClickInDialog("tutorial");
  // The switch and the stored value are compared as a pair, so neither can turn without the other:
  // 1 and 1, then 0 and 0, then 1 and 1.
  EXPECT_EQ(std::make_pair(data().tutorial, toggle->checked), std::make_pair(0, 0));
  ClickInDialog("tutorial");
  EXPECT_EQ(std::make_pair(data().tutorial, toggle->checked), std::make_pair(1, 1));

  ClickInDialog("Back");
  Run(kTransition);
  EXPECT_FALSE(title->playerDialog);
  // No wait for the menu here: it had faded in before the dialog first opened.
  ClickButton(*title->Menu, "play");
  Run(kTransition);
  Key(VK_ESCAPE);
  Run(kTransition);
  EXPECT_FALSE(title->playerDialog);
  EXPECT_FALSE(Game.Fading()) << "back is back to the title, not out of it";
}

TEST_F(Title, TheModeUnderThePointerShowsItsRules) {
  SavedPlayer("Ann");
  Game.ProfileName = "Ann";
  EnterTitle();
  OpenPlayerDialog();
  TPlayerDialog& dialog = *title->playerDialog;
  // Away from the mode buttons, so that the hint starts from an alpha of exactly 0 and the steps
  // can be counted.
  Game.Mouse.MoveTo(5, 5);
  Run(kTransition);
  ASSERT_EQ(dialog.textHintAlpha, 0);
  const ButtonPtr hard = dialog.Menu->FindButton("Hard");
  Game.Mouse.MoveTo(hard->x + 10, hard->y + 10);
  Run(40);
  EXPECT_EQ(dialog.hintText, Text.Find("HARD_MODE_DESC"));
  EXPECT_EQ(dialog.hintText2, Text.Find("KIND_2_ACE_NOT_ALLOWED"));
  EXPECT_LT(dialog.textHintAlpha, 1.0f) << "40 steps of 0.025f fall just short";
  // The 41st step would carry the sum past 1, so the exact 1.0f shows that it is capped.
  Run();
  EXPECT_EQ(dialog.textHintAlpha, 1.0f);
  const ButtonPtr casual = dialog.Menu->FindButton("Casual");
  Game.Mouse.MoveTo(casual->x + 10, casual->y + 10);
  // One tick suffices for the text: moving from mode to mode swaps it without fading out first.
  Run();
  EXPECT_EQ(dialog.hintText2, Text.Find("KIND_2_ACE_ALLOWED"));
  Game.Mouse.MoveTo(5, 5);
  Run(30);
  // Thirty steps of 0.025 take the alpha from 1 down to 0.25, and 0.001 allows for rounding. The
  // check has no lower bound, so a quicker fade passes as well.
  EXPECT_LT(dialog.textHintAlpha - 0.25f, 0.001f) << "gone from sight after 30 ticks";
}

// Drawn under the pointer, the tip covered the modes below the one pointed at, the tips switch
// and Back, with its first line on the tip's own border.
TEST_F(Title, TheModeTipCoversNoButtonAndHoldsItsLinesInsideItsFrame) {
  SavedPlayer("Ann");
  Game.ProfileName = "Ann";
  EnterTitle();
  OpenPlayerDialog();
  TPlayerDialog& dialog = *title->playerDialog;
  Run(kTransition);
  for (const char* mode : {"Casual", "Normal", "Hard"}) {
    SCOPED_TRACE(mode);
    const ButtonPtr pointed = dialog.Menu->FindButton(mode);
    Game.Mouse.MoveTo(pointed->x + 10, pointed->y + 10);
    // More than the 41 ticks the hint needs to reach full alpha.
    Run(60);
    // Emptied right before the single Draw, so the log holds the records of one picture only.
    h.draws.clear();
    dialog.Draw();
    const auto tip = std::find_if(h.draws.begin(), h.draws.end(), [](const DrawRecord& r) {
      return r.op == "image" && UpperCase(r.image) == "GAMETOOLTIP";
    });
    ASSERT_NE(tip, h.draws.end());
    // An image record gives the centre, so the edges lie half the height above and below it.
    const float top = tip->y - tip->h / 2, bottom = tip->y + tip->h / 2;
    for (const ButtonPtr& button : dialog.Menu->Buttons) {
      const float by = button->y + dialog.OffsetY;
      // Only heights are compared: a button must end above the tip or begin below it, and one
      // standing beside it at the same height fails too.
      EXPECT_TRUE(by + button->height <= top || by >= bottom) << button->name << " lies under the tip";
    }
    std::vector<float> lines;
    for (const DrawRecord& r : h.draws)
      if (r.op == "text" && (r.text == dialog.hintText || r.text == dialog.hintText2)) lines.push_back(r.y);
    ASSERT_FALSE(lines.empty());
    EXPECT_GE(*std::min_element(lines.begin(), lines.end()), top + 10) << "clear of the frame's top";
    // A text record gives the line's top, so the font height is added to reach the foot of the
    // lowest line.
    EXPECT_LE(*std::max_element(lines.begin(), lines.end()) + MainButtonFont->Height(), bottom - 10);
  }
}

TEST_F(Title, ThePlayerManagersButtonsStandInsideItsBox) {
  SavedPlayer("Ann");
  Game.ProfileName = "Ann";
  EnterTitle();
  OpenPlayerManager();
  const TPlayerManager& manager = *title->playerManager;
  // The count is fixed first, as the loop below would pass on an empty menu.
  ASSERT_EQ(manager.Menu->Buttons.size(), 3u);
  for (const ButtonPtr& button : manager.Menu->Buttons) {
    EXPECT_GE(button->x, manager.x) << button->name;
    EXPECT_LE(button->x + button->width, manager.x + manager.width) << button->name;
    EXPECT_GE(button->y, manager.y) << button->name;
    EXPECT_LE(button->y + button->height, manager.y + manager.height - 10) << button->name << " below the box";
  }
}

TEST_F(Title, ChangingThePlayerGreetsTheNewOneWithoutTheVoice) {
  SavedPlayer("Ann");
  SavedPlayer("Bob");
  Game.ProfileName = "Ann";
  EnterTitle();
  OpenPlayerManager();
  // The row is selected directly in the list; the player changes only through the OK click that
  // follows.
  title->playerManager->List.Select("Bob");
  ClickButton(*title->playerManager->Menu, "OK", title->playerManager->OffsetX, title->playerManager->OffsetY);
  Run(120);
  EXPECT_FALSE(title->playerManager);
  EXPECT_EQ(Game.CurrentProfile->Name, "Bob");
  EXPECT_EQ(title->welcome->Text, Text.Find("WELCOME") + " Bob!");
  EXPECT_EQ(title->oldProfile, "");
}

TEST_F(Title, TesterKeysNeedTheTesterNameAndExitLeavesTheGame) {
  for (const char* name : {"Bob", "MapleTub"}) {
    SCOPED_TRACE(name);
    SavedPlayer(name);
    Game.ProfileName = name;
    title = std::make_unique<TTitleScreen>();
    TitleScreenPtr = title.get();
    Game.CurrentTScreen = nullptr;
    EnterTitle();
    Run(kMenuLive);
    Key('1');
    // Fading() is compared with 0 to get a bool that can be set against the name test.
    EXPECT_EQ(Game.Fading() != 0, std::string(name) == "MapleTub");
    if (Game.Fading()) {
      EXPECT_EQ(Game.DestinationTScreen, &intro);
    }
    // Ended by hand, so that neither the next pass nor the exit check after the loop sees a fade
    // left from the key.
    Game.GameFade = TGameFade{};
  }
  // This uses the title of the last pass, whose menu has already faded in.
  ClickButton(*title->Menu, "exitgame");
  EXPECT_TRUE(Game.Fading());
  EXPECT_EQ(Game.DestinationTScreen, &Game.ExitScreen);
}

}  // namespace
