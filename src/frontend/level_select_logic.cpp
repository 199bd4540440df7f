// The level-select map's tick: its dialogs, the markers under the mouse, the chosen round and
// the zoom into it.
#include <algorithm>

#include "core/debug_log.h"
#include "core/power_up_choice.h"
#include "core/session.h"
#include "core/tester_names.h"
#include "core/tutorial_dialog.h"
#include "frontend/level_select_screen.h"
#include "frontend/store_screen.h"
#include "frontend/title_screen.h"
#include "platform/files.h"
#include "platform/game.h"
#include "platform/particle_list.h"
#include "platform/screen_fade.h"
#include "platform/screen_registry.h"

namespace {

constexpr float kRingFadeSpeed = 0.01f;
constexpr float kRingTurnSpeed = 0.5f;
constexpr int kMapTutorial = 24;

TPlayer& Player() { return Session.Player; }

}  // namespace

void TLevelSelectScreen::OpenRoundSelect(const MarkerPtr& marker) {
  DialogRoundSelect = ShowRoundSelectDialog("", marker);
}

// Returns 1 while a dialog holds the tick, and Logic then goes no further. The blocks run in a
// fixed order, so a round dialog opened by the power-up block is managed in this same tick, while
// one opened by the buy block waits for the next.
int TLevelSelectScreen::ManageDialogs() {
  if (tutorialDialog) {
    if (tutorialDialog->Manage()) {
      tutorialDialog->Kill();
      tutorialDialog.reset();
      Menu->ManageNoSound();
    }
    if (isTutShowing()) return 1;
  }
  if (DialogPowerUpSelect) {
    if (const int result = DialogPowerUpSelect->Manage()) {
      DialogPowerUpSelect->Kill();
      DialogPowerUpSelect.reset();
      // -1 leads back to the rounds of the level. Any other result starts the zoom with the level
      // and round that SelectPowerUpSetUp has already recorded.
      if (result == -1)
        OpenRoundSelect(Coords[static_cast<size_t>(Player().Level - 1)]);
      else
        SetUpZoom(Player().Level, Player().SaveData.round);
    }
    if (DialogPowerUpSelect && DialogPowerUpSelect->Active) return 1;
  }
  if (DialogRoundSelect) {
    // Set on each tick the round dialog exists, so the ring round the current level fades out
    // behind it. It returns only on -1; after a chosen round it stays out for the zoom.
    fadeInCurrentLevel = 0;
    fadeOutCurrentLevel = 1;
    if (const int result = DialogRoundSelect->Manage()) {
      // Copied before the reset, which may destroy the dialog together with its own reference to
      // the marker.
      const MarkerPtr marker = DialogRoundSelect->item;
      DialogRoundSelect->Kill();
      DialogRoundSelect.reset();
      DebugLog("DialogRoundSelect result = " + std::to_string(result));
      if (result == -1) {
        fadeInCurrentLevel = 1;
        fadeOutCurrentLevel = 0;
      } else {
        LevelSelected(marker->level, result);
      }
    }
    if (DialogRoundSelect && DialogRoundSelect->Active) return 1;
  }
  if (DialogBuy) {
    if (const int result = DialogBuy->Manage()) {
      const MarkerPtr marker = DialogBuy->item;
      DebugLog("result = " + std::to_string(result));
      DialogBuy->Kill();
      DialogBuy.reset();
      // Only 3 leads on to the rounds; another non-zero result just closes the box.
      if (result == 3) {
        DebugLog("Making round select dialog...");
        OpenRoundSelect(marker);
      }
    }
    if (DialogBuy && DialogBuy->Active) return 1;
  }
  return 0;
}

// The slot must be a valid index into Coords. The marker's state decides: locked gives a sound
// only, opened leads to the rounds, and unlocked has to be bought first, except in slot 0.
void TLevelSelectScreen::ClickMarker(int slot) {
  const MarkerPtr& marker = Coords[static_cast<size_t>(slot)];
  switch (StateOf(marker->level)) {
    case LevelState::Locked:
      Audio.Channels.PlayGameSound(Invalid, nullptr, 1.0f);
      break;
    case LevelState::Opened:
      Menu->PlayClickSound("back");
      OpenRoundSelect(marker);
      break;
    case LevelState::Unlocked:
      DebugLog("Display buy state, i= " + std::to_string(slot));
      Menu->PlayClickSound("back");
      if (slot == 0) {
        // The first level is free: it opens on its first click.
        CreateSleeveParticle();
        Player().SaveData.levelBought[0] = 1;
        // Saved at once, so the opened level is kept even if the player backs out of the round
        // dialog.
        Player().WriteProfile(Game.CurrentProfile);
        OpenRoundSelect(marker);
      } else {
        DialogBuy = ShowBuyStateDialog("", marker);
      }
      break;
  }
}

void TLevelSelectScreen::ManageMarkers() {
  Glow.Manage();
  Angle += kRingTurnSpeed * Delta;
  // One subtraction is enough while a tick turns less than a full circle: 359.8 plus 0.5 is 360.3
  // and becomes 0.3.
  if (Angle >= 360) Angle -= 360;
  // Cleared each time, so a marker stops being lit as soon as the mouse leaves it.
  MOIndex = -1;
  const float mx = Game.Mouse.GetX(), my = Game.Mouse.GetY();
  for (int slot = 0; slot < static_cast<int>(Coords.size()); ++slot) {
    const TMarker& marker = *Coords[static_cast<size_t>(slot)];
    const float px = marker.X + ScrollX, py = marker.Y + ScrollY;
    // The box includes its left and top edges but not its right and bottom ones: with w2 30 a
    // marker at 200 is hit from 170 up to, but not at, 230.
    if (mx < px - Cursor->w2 || mx >= px + Cursor->w2 || my < py - Cursor->h2 || my >= py + Cursor->h2) continue;
    MOIndex = slot;
    if (Game.Mouse.MouseHit(1)) {
      sx = px;
      sy = py;
      ClickMarker(slot);
    }
    // The first hit ends the search, so where two markers overlap the lower slot gets the mouse,
    // and one click can't act on both.
    return;
  }
}

void TLevelSelectScreen::ManageMenuButtons() {
  // While the zoom runs the round is already chosen and written: the menu waits for the table.
  if (Zoom->Active) return;
  if (Menu->Clicked("back")) {
    StopInit = StopKill = 0;
    FadeOutTo(TitleScreen, true);
  }
  if (Menu->Clicked("SHOP")) {
    // The map stays loaded and its music plays on while the player shops.
    StopInit = StopKill = 1;
    StoreScreen.Destination = this;
    FadeOutTo(StoreScreen, false);
  }
}

void TLevelSelectScreen::Logic() {
  Particles.Manage();
  // At 0.01 per unit of Delta a full fade takes 100 units. It stands before ManageDialogs so that
  // the ring goes on fading while a dialog is open.
  if (fadeInCurrentLevel) currentlevelAlpha = std::min(1.0f, currentlevelAlpha + kRingFadeSpeed * Delta);
  if (fadeOutCurrentLevel) currentlevelAlpha = std::max(0.0f, currentlevelAlpha - kRingFadeSpeed * Delta);
  if (IsTesterName(Player().Name, TesterRole::Cheats)) {
    if (Game.ConsumeKeyHit('1')) Player().SaveData.UnlockAllRestaurants();
    if (Game.ConsumeKeyHit('2')) Player().SaveData.CompleteAllRestaurants();
    if (Game.ConsumeKeyHit('3')) Player().SaveData.UnlockAllLevels();
  }
  if (ManageDialogs()) return;
  Menu->Manage();
  if (!isTutShowing()) ShowTutorial(kMapTutorial, "");
  // Manage is called first so that the animation advances on every tick that gets here. The fading
  // test keeps a second fade from being started while the first is still running.
  if (Zoom->Manage() && ZoomIn == 0 && !Game.Fading()) {
    const std::string hiddenObjectScene = Game.DataPrefix + "data/holevels/" + std::to_string(Player().Level) + ".xml";
    // Only round 1 can lead to a hidden-object scene, and only if the level has a file for it:
    // level 3 looks for "data/holevels/3.xml" after the prefix. Otherwise the table comes next.
    const bool hiddenObjects = Player().SaveData.round == 1 && FileExists(hiddenObjectScene);
    FadeOutTo(hiddenObjects ? "hidden" : "game", true);
  }
  // Markers can't be clicked during the zoom, so the chosen level can't change under it. Scale is
  // refreshed here for Draw instead.
  if (!Zoom->Active)
    ManageMarkers();
  else
    Scale = CalcScale(0);
  ManageMenuButtons();
}

int TLevelSelectScreen::LevelSelected(int level, int round) {
  DebugLog("LevelSelected = " + std::to_string(level));
  const auto& items = Player().SaveData.storeItem;
  // One power-up in stock is enough to offer the choice; with none the zoom starts straight away.
  for (int item = 0; item < TSaveData::NO_OF_STORE_ITEMS; ++item)
    if (items[static_cast<size_t>(item)] != 0 && TSaveData::IsPowerUp(item)) return SelectPowerUpSetUp(level, round);
  return SetUpZoom(level, round);
}

void TLevelSelectScreen::RecordChoice(int level, int round, const std::string& logLabel) {
  // Compared before Level is overwritten, or a change would never be noticed. Another round of the
  // same level keeps the player's values; a different level resets them.
  if (Player().Level != level) {
    Player().resetValues();
    Player().resetLevel(level);
  }
  Player().Level = level;
  DebugLog(logLabel + std::to_string(level));
  DebugLog(logLabel + std::to_string(round));
  Player().SaveData.round = round;
}

int TLevelSelectScreen::SelectPowerUpSetUp(int level, int round) {
  // Recorded before the dialog opens, because ManageDialogs reads the level and round back from
  // the player when it closes.
  RecordChoice(level, round, "SelectPowerUpSetUp Session.Player.level  = ");
  DialogPowerUpSelect = MakePowerUpChoice();
  // Without the table's dialog registered (a front end on its own) the round starts at once.
  if (!DialogPowerUpSelect) return SetUpZoom(level, round);
  return 0;
}

int TLevelSelectScreen::SetUpZoom(int level, int round) {
  Audio.Channels.PlayGameSound(ZoomInSound, nullptr, 1.0f);
  Zoom = TAnimation::Create(750, 1);
  Zoom->Start();
  // CalcScale, CalcScrollCoords and the fade in Logic all wait for this 0.
  ZoomIn = 0;
  ClickedIndex = level - 1;
  // The starting point for CalcScrollCoords, cut to whole pixels: -12.7 becomes -12.
  LastX = static_cast<int>(ScrollX);
  LastY = static_cast<int>(ScrollY);
  // Undoes the 1 that a visit to the shop leaves, so the map no longer stays loaded when it is
  // left.
  StopInit = StopKill = 0;
  // Written on both sides of RecordChoice: first the player as he stands before a change of level
  // resets his values, then the new level and round.
  Player().WriteProfile(Game.CurrentProfile);
  RecordChoice(level, round, "Session.Player.level  = ");
  Player().WriteProfile(Game.CurrentProfile);
  Game.DestinationTScreen = &FindScreen("game");
  Game.DestinationTScreen->StopInit = Game.DestinationTScreen->StopKill = 0;
  return 0;
}
