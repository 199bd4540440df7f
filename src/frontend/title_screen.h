#pragma once
// The title screen, the hub of the front end: the title picture, the logo fading in, the
// greeting with the player's name and the title menu. It settles the player on the first
// load (the first-run name prompt, or the last player, or the player manager) and hosts the
// dialogs that start play: "play" leads through the new-game and continue dialog to the map,
// "minigames" through the free-play dialog to the table; "OPTIONS" opens the options.
#include <memory>
#include <string>

#include "core/my_dialog_text_input.h"
#include "core/snow_list.h"
#include "core/snowy_screen.h"
#include "frontend/player_dialog.h"
#include "platform/label.h"
#include "platform/player_manager.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/sprite.h"

class TOptionsDialog;
class TMiniGamesDialog;

class TTitleScreen : public TScreen, public TSnowyScreen {
 public:
  TTitleScreen() : TScreen("title") {}

  void Load() override;
  void Prefetch() override;
  void Start() override;
  // Only after the credits, which hold the title as it was.
  void CoreStart() override;
  void Kill() override;
  void Logic() override;
  void Draw() override;

  // The greeting label; 0 when no profile is loaded.
  int SetupWelcome();
  // The greeting voice, once for each newly greeted profile.
  int PlayGreetingSound();
  int UpdateLogo();
  // Leaves for play: 0 the level-select map, any other value the table.
  int StartGame(int where);
  int ShowPlayerDialog();
  int ShowOptionsDialog();
  int ShowMiniGamesDialog();
  int ManageMenu();
  int DrawLogo();
  // The first load's player: the name prompt on a first run, else the last player, else the
  // player manager.
  int PromptForName();
  // The pointer set of the save data's mouseImage.
  static int SetMouseCursor();
  // The first-run name prompt, without a cancel button; not started.
  int SetupPrompt();
  int ShowPlayerManager();

  std::shared_ptr<TMyDialogTextInput> firstEnterName;
  PlayerManagerPtr playerManager;
  LabelPtr welcome;
  std::shared_ptr<TOptionsDialog> optionsDialog;
  std::shared_ptr<TPlayerDialog> playerDialog;
  std::shared_ptr<TMiniGamesDialog> minigamesDialog;
  SpritePtr logo_main;
  float timer = 0;
  float timerSpeed = 0;
  int stage = 0;  // the logo: 0 fading in, 2 done
  int fadeMenu = 1;
  float menuAlpha = 0;
  ImagePtr welcomeBackground;
  SoundPtr greetingSound;
  std::shared_ptr<TSnowList> snowList;
  int SnowFlakesShown() const override { return snowList ? snowList->VisibleFlakes() : 0; }
  std::string oldProfile;

 private:
  // The dialogs' ticks, in the order they are served; each is true while its dialog holds the
  // tick.
  bool ManagePrompt();
  bool ManagePlayerManager();
  bool ManagePlayerDialog();
  bool ManageOptionsDialog();
  // Sends the player to the table for the variant chosen.
  bool ManageMiniGamesDialog();
  void ManageTesterKeys();
  void ManageMenuFade();
  // The title menu's step with its sounds off, after a dialog closed over it.
  void MenuStepWithoutSound();
  // Fades out to the destination; with the music, the music channel fades with it.
  void LeaveFor(TScreen* destination, bool withMusic);
};

// The one instance, created by the start-up; other layers reach it by its name.
inline TTitleScreen* TitleScreenPtr = nullptr;
#define TitleScreen (*TitleScreenPtr)
