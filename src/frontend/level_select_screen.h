#pragma once
// The level-select map: a marker per level of "data/text/levels.xml", locked, unlocked or
// opened; clicking an opened level offers its rounds, an unlocked one first asks to open it for
// stars (the first level opens free); a chosen round zooms into its marker and the screen fades
// to the table. Back and Esc lead to the title screen.
#include <memory>
#include <string>
#include <vector>

#include "frontend/dialog_buy_state.h"
#include "frontend/dialog_round_select.h"
#include "frontend/marker.h"
#include "platform/animation.h"
#include "platform/image_bank.h"
#include "platform/menu.h"
#include "platform/screen.h"
#include "platform/sine_counter.h"
#include "platform/sound.h"

class TTutorialDialog;

class TLevelSelectScreen : public TScreen {
 public:
  TLevelSelectScreen() : TScreen("levelselect") {}

  void Load() override;
  void Start() override;
  void PostFadeIn() override {}
  void Kill() override;
  void Logic() override;
  void Draw() override;
  void SetEscDestination() override;

  // Tutorial pop-up `number`, once per profile and only with the tutorials on.
  int ShowTutorial(int number, const std::string& text);
  int isTutShowing() const;
  // The markers of the level list, read afresh.
  int FillCoords();
  int KillCoords();
  // The sleeve that flies off a level as it opens, at (sx, sy).
  int CreateSleeveParticle();
  // The zoom term: 0 before the zoom, falling to -1 at its end (final: the end value).
  float CalcScale(int final) const;
  // Once a round is chosen: the power-up choice when the player owns a power-up, else the zoom.
  int LevelSelected(int level, int round);
  int SelectPowerUpSetUp(int level, int round);
  // Records the level and round, writes the profile and starts the zoom into the marker.
  int SetUpZoom(int level, int round);
  int CalcScrollCoords();
  int DrawCurrentLevelImage(float x, float y);

  // How many levels the map draws: every per-level slot of the save data but the last.
  static int Capacity();
  // The marker of a level counted from 1; null for a level the map does not hold.
  MarkerPtr MarkerOf(int level) const;
  // How a level looks on the map.
  enum class LevelState { Locked, Unlocked, Opened };
  static LevelState StateOf(int level);

  float ScrollX = 0, ScrollY = 0;
  ImagePtr Cursor, CursorMO, CurrentLevel;
  float currentlevelAlpha = 1;
  int fadeInCurrentLevel = 1, fadeOutCurrentLevel = 0;
  ImagePtr OpenGI, levelLocked;
  SoundPtr ZoomInSound, Invalid;
  TSineCounter Glow;
  AnimationPtr Zoom;
  int ZoomIn = 1;  // 0 while zooming into the chosen marker
  float Angle = 0;
  int MOIndex = -1;
  int ClickedIndex = -1;
  float Scale = 0;
  int LastX = 0, LastY = 0;
  // One marker per level of the list, in order: slot n holds level n + 1.
  std::vector<MarkerPtr> Coords;
  ImagePtr titleBar;
  std::shared_ptr<TDialogRoundSelect> DialogRoundSelect;
  DialogPtr DialogPowerUpSelect;  // the power-up choice, a dialog of the table
  std::shared_ptr<TDialogBuyState> DialogBuy;
  std::shared_ptr<TTutorialDialog> tutorialDialog;
  float sx = 0, sy = 0;
  SoundPtr slideSnd;
  // Shared by every round-select dialog; it belongs to the map.
  MenuPtr RoundSelectMenu;
  ImagePtr roundSelectImage, buyDialogImage;
  std::unique_ptr<TImageBank> mapImages;

 private:
  void ResetMapState();
  void ManageMarkers();
  void ClickMarker(int slot);
  void OpenRoundSelect(const MarkerPtr& marker);
  void ManageMenuButtons();
  int ManageDialogs();
  void DrawMarkers();
  void DrawMarker(int slot, float px, float py, bool zoomView);
  // The chosen level and round become the player's; another level forgets the one in progress.
  void RecordChoice(int level, int round, const std::string& logLabel);
};

// The one instance, created by the start-up; other layers reach it by its name.
inline TLevelSelectScreen* LevelSelectScreenPtr = nullptr;
#define LevelSelectScreen (*LevelSelectScreenPtr)
