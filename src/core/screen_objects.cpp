/*
 * Builds the game's screens in one go and publishes each through a global pointer of its own type.
 * CreateScreenObjects makes them in a fixed order; a private list owns them and the globals merely
 * borrow, so they can be used only between the create and DestroyScreenObjects.
 */
#include "core/screen_objects.h"

#include <memory>

#include "core/in_game_menu.h"
#include "frontend/credits_screen.h"
#include "frontend/game_menu.h"
#include "frontend/intro_screen.h"
#include "frontend/level_select_screen.h"
#include "frontend/outro_screen.h"
#include "frontend/store_screen.h"
#include "frontend/title_screen.h"
#include "minigames/hidden_object_screen.h"
#include "minigames/mini_assemble_snowman.h"
#include "minigames/mini_chocolate_game.h"
#include "minigames/mini_find_pudding.h"
#include "minigames/mini_holiday_puzzle.h"
#include "minigames/mini_match3.h"
#include "minigames/mini_match_them_up.h"
#include "table/game_screen.h"

TIntroScreen* IntroScreenPtr = nullptr;
TOutroScreen* OutroScreenPtr = nullptr;
TTitleScreen* TitleScreenPtr = nullptr;
TGameScreen* GameScreenPtr = nullptr;
TGameMenu* GameMenuPtr = nullptr;
TLevelSelectScreen* LevelSelectScreenPtr = nullptr;
THiddenObjectScreen* HiddenObjectScreenPtr = nullptr;
TStoreScreen* StoreScreenPtr = nullptr;
TCreditsScreen* CreditsScreenPtr = nullptr;
TMiniMatch3* MiniMatch3Ptr = nullptr;
TMiniMatchThemUp* MiniMatchThemUpPtr = nullptr;
TMiniFindPudding* MiniFindPuddingPtr = nullptr;
TMiniAssembleSnowman* MiniAssembleSnowmanPtr = nullptr;
TMiniHolidayPuzzle* MiniHolidayPuzzlePtr = nullptr;
TMiniChocolateGame* MiniChocolateGamePtr = nullptr;

namespace {
// Holds a pointer per screen, so when the vector grows the screens stay where the globals point.
std::vector<std::unique_ptr<TScreen>> screens;

template <typename T>
void Make(T*& global) {
  // The global is set before the move, which leaves the local pointer null.
  auto screen = std::make_unique<T>();
  global = screen.get();
  screens.push_back(std::move(screen));
}
}  // namespace

void CreateScreenObjects() {
  Make(IntroScreenPtr);
  Make(OutroScreenPtr);
  Make(TitleScreenPtr);
  Make(GameScreenPtr);
  Make(GameMenuPtr);
  // Follows the Make above, since an earlier copy would still be null.
  InGameMenuPtr = GameMenuPtr;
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
}

// A vector may destroy its elements in either order, so a screen's destructor must not count on
// another screen.
void DestroyScreenObjects() { screens.clear(); }
