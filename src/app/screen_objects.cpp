/*
 * Builds the screens, owns them for the run and publishes each through its global pointer and the
 * screen registry, with the six mini-games also registered as panels. Make does the work for one
 * screen and fills two lists, which DestroyScreenObjects later empties. The globals are valid only
 * between those two calls.
 */
#include "app/screen_objects.h"

#include <functional>
#include <memory>
#include <vector>

#include "core/mini_game_panel.h"
#include "core/power_up_choice.h"
#include "frontend/credits_screen.h"
#include "frontend/game_menu.h"
#include "frontend/intro_screen.h"
#include "frontend/level_select_screen.h"
#include "frontend/outro_screen.h"
#include "frontend/store_screen.h"
#include "frontend/story_dialog.h"
#include "frontend/title_screen.h"
#include "minigames/hidden_object_screen.h"
#include "minigames/mini_assemble_snowman.h"
#include "minigames/mini_chocolate_game.h"
#include "minigames/mini_find_pudding.h"
#include "minigames/mini_holiday_puzzle.h"
#include "minigames/mini_match3.h"
#include "minigames/mini_match_them_up.h"
#include "platform/screen_registry.h"
#include "table/dialog_power_up_select.h"
#include "table/game_screen.h"

namespace {
// The owning list; the globals are plain pointers to the objects it holds.
std::vector<std::unique_ptr<TScreen>> screens;
std::vector<std::function<void()>> globalResets;

// Each screen is reached by its global inside its own layer and by its name from the others.
template <typename T>
void Make(T*& global) {
  auto screen = std::make_unique<T>();
  global = screen.get();
  RegisterScreen(*screen);
  // The parameter is itself a reference, so the capture binds to the caller's pointer variable and
  // stays valid after Make returns.
  globalResets.push_back([&global] { global = nullptr; });
  // The move empties the local pointer, so it comes after the lines that dereference it. The
  // object itself stays where it is, even when the vector grows.
  screens.push_back(std::move(screen));
}
}  // namespace

void CreateScreenObjects() {
  Make(IntroScreenPtr);
  Make(OutroScreenPtr);
  Make(TitleScreenPtr);
  Make(GameScreenPtr);
  Make(GameMenuPtr);
  Make(LevelSelectScreenPtr);
  Make(HiddenObjectScreenPtr);
  Make(StoreScreenPtr);
  Make(CreditsScreenPtr);
  Make(MiniMatch3Ptr);
  Make(MiniMatchThemUpPtr);
  Make(MiniFindPuddingPtr);
  Make(MiniAssembleSnowmanPtr);
  Make(MiniHolidayPuzzlePtr);
  Make(MiniChocolateGamePtr);
  SetStorySceneMaker(TStoryDialog::Create);
  // The table shows a mini-game by its name through the panel interface.
  for (TMiniGameScreen* game :
       {static_cast<TMiniGameScreen*>(MiniMatch3Ptr), static_cast<TMiniGameScreen*>(MiniMatchThemUpPtr),
        static_cast<TMiniGameScreen*>(MiniFindPuddingPtr), static_cast<TMiniGameScreen*>(MiniAssembleSnowmanPtr),
        static_cast<TMiniGameScreen*>(MiniHolidayPuzzlePtr), static_cast<TMiniGameScreen*>(MiniChocolateGamePtr)})
    RegisterMiniGamePanel(game->name, *game);
  SetPowerUpChoiceMaker(ShowPowerUpSelectDialog);
}

// Lookups are cleared first and the globals nulled next, so no global still points at a screen
// while the destructors run. With both lists empty the loop and the clears do nothing, as when
// ShutdownProgram follows a start that failed before the screens were made.
void DestroyScreenObjects() {
  ForgetScreens();
  ForgetMiniGamePanels();
  for (const auto& reset : globalResets) reset();
  globalResets.clear();
  screens.clear();
}
