#pragma once
// The options, from the title screen and from the in-game menu: the sound and music volumes,
// the display switches (full screen, wide screen, aspect), the system pointer, mini-games,
// snow on the table, the card front and back and the pointer set, and the road to the credits.
//
// Display and volume settings are the framework's and live in its settings file; the rest is
// the player's save data and reaches the disk when "ok" writes the profile. Everything takes
// effect at once; Esc keeps the changes in memory and writes nothing. However the dialog is
// left, the host it was opened over is released again, so a trip to the credits never leaves
// that screen held.
#include <memory>
#include <string>

#include "platform/dialog.h"
#include "platform/slider.h"
#include "platform/sound.h"

class TButton;
class TInGameMenuHost;
class TScreen;

class TOptionsDialog : public TDialog {
 public:
  static constexpr float kInputDelayMs = 450;
  static constexpr int kFrontSets = 3, kBackSets = 12, kPointerSets = 4;

  // Not started.
  static std::shared_ptr<TOptionsDialog> Create();
  int MenuCreate(int gap);
  // 0; CloseResult is 1 once the dialog has gone.
  int Manage() override;
  int Close(int result) override;
  void Draw() override;
  // Every card under the dialog takes the chosen front and back; nothing over the title.
  int ResetCardImages();
  // The "ok" button's click.
  int ClickSound();
  int ReloadToggleButton(TButton& button, int value, const std::string& name);

  SliderPtr SoundSlider, MusicSlider;
  ChannelPtr ChannelClick;
  TScreen* creditScreenDestination = nullptr;
  // The in-game menu's host, whose cards take a new front or back; none over the title.
  TInGameMenuHost* cardsHost = nullptr;
  int showAspectRatio = 0;
  float timer = 0;  // ticks of input still to ignore

 private:
  void PlaceWithoutAspectRatio();
  void SetToggles();
  void Refresh(const std::string& name, int value);
  void ShowCredits();
  void WriteAndClose();
  void ManageToggles();
  void ManageCardsAndPointers();
  void ManageSliders();
  // The slider row below the card choices, where the dialog now stands.
  void PlaceSliders();
  void DrawSliders();
  void DrawSelectionMark(const std::string& name);
};

// Created, styled as the title screen and the in-game menu show it, and started over `host`,
// to which the credits return; its input delay is running.
std::shared_ptr<TOptionsDialog> ShowOptionsDialog(TScreen* host);
