#pragma once
// The hidden-object scenes: the level map sends round 1 of a level with a scene file here; the
// player clicks the scene's marked items until none is left (or skips), then the table follows.
#include <memory>
#include <string>

#include "core/in_game_menu.h"
#include "minigames/hidden_object.h"
#include "minigames/ho_dialog.h"
#include "minigames/special_button.h"
#include "platform/animation.h"
#include "platform/label.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/sprite.h"

class THiddenObjectScreen : public TScreen, public TInGameMenuHost {
 public:
  THiddenObjectScreen() : TScreen("hidden") {}

  // The in-game menu over the scene.
  TScreen& MenuHostScreen() override { return *this; }
  int MenuMayToggle() const override;
  int MenuFreePlay() const override { return 0; }
  void MenuRestorePointer() override {}
  TInGameMenu& InGameMenu() const;

  void Load() override;
  void Start() override;
  void CoreStart() override;
  void Kill() override;
  void Logic() override;
  void Draw() override;

  int LoadSpecialButtons();
  int LoadHiddenObject(const std::string& fileName);
  int ShowDialog();
  int ChangeScreen();

  std::shared_ptr<TLabel> textLabel;
  std::shared_ptr<THiddenObject> hObject;
  ImagePtr hudImg;
  TList<TSpecialButton> specialButtonList;
  std::string stageTextKey;
  int changingScreen = 0;
  int backgroundY = 0;
  std::shared_ptr<THODialog> HODialog;
  int showDialogInd = 0;
  SpritePtr WellDone;
  std::shared_ptr<TAnimation> OutroAnim;
  SoundPtr HOFoundSnd;
  ImagePtr backgroundImg;
  std::string backgroundName;
  SoundPtr completedSound;

  // The particles that fly from the button to a random collectable item.
  void GiveHint(TSpecialButton& button);
  // The item leaves the scene with a rising copy, sparkles and the found sound.
  void FindItem(const HOSpritePtr& item);
  // Another track than the one played last; with one track that one, with none -1 (no music).
  int ChooseMusicTrack() const;

 private:
  void ManageSpecialButtons(float mx, float my, int hit);
  void DrawItems() const;
  void DrawWellDone();
};

// The one instance, created by the start-up; other layers reach it by its name.
inline THiddenObjectScreen* HiddenObjectScreenPtr = nullptr;
#define HiddenObjectScreen (*HiddenObjectScreenPtr)
