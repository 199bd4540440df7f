// The title screen's side of the player: who plays after the first load, the pointer set and
// the player manager.
#include <algorithm>

#include "core/debug_log.h"
#include "core/dialog_background.h"
#include "core/fonts.h"
#include "core/game_text.h"
#include "core/player_manager_hooks.h"
#include "core/profile_hooks.h"
#include "core/profile_prompts.h"
#include "core/session.h"
#include "frontend/title_screen.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/game.h"
#include "platform/profile.h"
#include "platform/profile_names.h"
#include "platform/strings.h"

namespace {

constexpr int kPlayerLimit = 8;

// A profile file: any "*.dat" but the nameless ".dat" a profile without a name leaves behind.
bool IsProfileFile(const std::string& entry) { return entry != ".dat" && ExtractExtension(entry) == "dat"; }

struct PointerSet {
  const char* image;
  int frames;
};

PointerSet PointerSetOf(int mouseImage) {
  switch (mouseImage) {
    case 2:
      return {"gui\\pointer2", 3};
    case 3:
      return {"gui\\pointer3", 8};
    case 4:
      return {"gui\\pointer4", 8};
    default:
      return {"gui\\pointer", 8};
  }
}

}  // namespace

int TTitleScreen::PromptForName() {
  const std::string& folder = Game.ProfilePath;
  const auto entries = ListFolder(folder);
  if (!entries) {
    ccRunTimeError("Failed to read directory '" + folder + "'", 1);
    return 0;
  }
  if (std::none_of(entries->begin(), entries->end(), IsProfileFile)) {
    SetupPrompt();
  } else {
    // The settings file names the last player; a name that is no usable file name counts as
    // none. Without one the profile stays nameless and unread, and only carries the game's
    // hooks to the player manager, which cannot close before a player is chosen or made.
    const bool lastPlayer = IsValidProfileName(Game.ProfileName);
    Game.CurrentProfile = TProfile::Create(lastPlayer ? Game.ProfileName : "");
    Game.CurrentProfile->SaveUserFunction = SaveUserData;
    Game.CurrentProfile->LoadUserFunction = LoadUserData;
    if (lastPlayer) {
      Game.CurrentProfile->Load();
    } else {
      DebugLog("No last player to load: '" + Game.ProfileName + "'");
      DeleteFile(Game.ProfilePath + ".dat");
      ShowPlayerManager();
    }
  }
  // A first run gets the pointer set of a new player, so the drawn pointer is always a set's.
  if (Session.Player.SaveData.cursor == 1) {
    Game.Mouse.useSystemPointer = 1;
    Game.ShowSystemPointer(1);
  }
  SetMouseCursor();
  return 0;
}

int TTitleScreen::SetMouseCursor() {
  const PointerSet set = PointerSetOf(Session.Player.SaveData.mouseImage);
  Game.Mouse.LoadFrames(set.image, set.frames, 2);
  return 0;
}

int TTitleScreen::SetupPrompt() {
  firstEnterName = CreateEnterNameDialog(0);
  return 0;
}

int TTitleScreen::ShowPlayerManager() {
  playerManager =
      TPlayerManager::Create(Text.Find("CHOOSE_PLAYER"), LoadDialogBackground("gui/playerman.png"), 0, 0, kPlayerLimit);
  TPlayerManager& manager = *playerManager;
  InstallPlayerManagerHooks(manager);
  manager.ButtonImage = "button1";
  manager.ButtonGap = 0;
  manager.SetShadow(1, 3, 3, 0.7f);
  manager.DrawHighlight = 0;
  manager.SetupCaption(MainButtonFont.get(), TColor(255, 255, 0, 1.0f), TShadow(1, 1, 0.8f));
  manager.CaptionOffsetY = 25;
  manager.List.Font = MainButtonFont.get();
  manager.List.TextColour = TColor(255, 255, 255, 1.0f);
  manager.List.BoxColour = TColor(255, 255, 255, 0.0f);
  manager.List.HighlightColour = TColor(200, 200, 200, 0.25f);
  manager.List.BorderX = 100;
  manager.List.BorderY = 20;
  manager.DimAmount = 0.8f;
  manager.DimWhileActive = 1;
  manager.DimWhileDialogs = 1;
  manager.TooManyPlayersText = Text.Find("TOO_MANY_PLAYERS");
  manager.TooFewPlayersText = Text.Find("TOO_FEW_PLAYERS");
  manager.ConfirmDeleteText = Text.Find("ARE_YOU_SURE_DELETE_PLAYER");
  manager.SetTransitions(250, 500, 0, 1, 0, 0);
  manager.Start();
  // The row stands at the box's foot, inside it (at the screen's foot it stood below the box).
  if (ButtonPtr ok = manager.Menu->FindButton("OK"))
    manager.Menu->SetY(static_cast<float>(manager.y + manager.height - ok->height - 20));
  Game.FixedRateLogic.Init();
  return 0;
}
