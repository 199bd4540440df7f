#pragma once
// The in-game menu: a pause menu over the table or the hidden-object scene. It dims its host,
// fades its buttons in and offers resume, the options, the achievements and, behind a
// confirmation, the map and the title screen. Esc opens and closes it on its hosts.
#include <functional>
#include <memory>
#include <string>

#include "core/in_game_menu.h"
#include "core/my_dialog_yes_no.h"
#include "platform/animation.h"
#include "platform/sound.h"

class TOptionsDialog;
class TAchievementDialog;

class TGameMenu : public TInGameMenu {
 public:
  static constexpr float kMaxDim = 0.5f;

  void SetHost(TInGameMenuHost* host) override { host_ = host; }
  // The menu from "gameMenu.xml", centred; in free play without its road to the map.
  void Load() override;
  void Kill() override;
  // 1, or 0 when a dialog, the confirmation or the fade-out took the tick.
  void Logic() override { LogicResult = Tick(); }
  void Draw() override;
  int Show(int playSound) override;
  int Hide() override;

  int showAchievementDialog();
  int showOptionsDialog();
  // Fade out with the music to the map; nothing is written.
  static void ShowMap();
  // Fade out with the music to the title screen, then the profile is written.
  static void ShowTitleScreen();

  int Tick();
  int LogicResult = 1;
  int MouseState = 0;
  SoundPtr ActivateSound;
  AnimationPtr FadeIn, FadeOut;
  std::shared_ptr<TOptionsDialog> optionsDialog;
  TScreen* creditScreenDestination = nullptr;
  std::shared_ptr<TAchievementDialog> achievementDialog;
  std::shared_ptr<TMyDialogYesNo> DialogYesNo;
  std::function<std::shared_ptr<TMyDialogYesNo>(const std::string& caption, const std::string& question,
                                                const std::string& image)>
      DialogYesNoFunc;

 private:
  // Each is true while its dialog still holds the tick.
  bool ManageConfirmation();
  bool ManageAchievementDialog();
  bool ManageOptionsDialog();
  void ManageEscape();
  void ManageButtons();
  void AskFirst(void (*yes)());
  float DimLevel() const;
  float MenuAlpha() const;

  TInGameMenuHost* host_ = nullptr;
};

// The one instance, created by the start-up; other layers reach it by its name.
inline TGameMenu* GameMenuPtr = nullptr;
#define GameMenu (*GameMenuPtr)
