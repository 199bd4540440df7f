// The table's tick: which modal layer owns it (in-game menu, achievements, story, level-complete
// dialog, a mini-game, a tutorial), the count-down before play, the fades of the buttons and
// cards, the screen's menus, the tutorials asked for, the hint arrow, and everything that
// keeps moving on the table.
#include <algorithm>

#include "core/debug_log.h"
#include "core/tester_names.h"
#include "core/tutorial_dialog.h"
#include "core/tutorial_once.h"
#include "platform/game.h"
#include "platform/maths.h"
#include "platform/menu.h"
#include "platform/particle_list.h"
#include "platform/screen_registry.h"
#include "table/game_screen.h"
#include "table/level.h"
#include "table/memory_log.h"

namespace {
// Per unit of Delta, so a full fade from 0 to 1 takes 100 units.
constexpr float kFadeStep = 0.01f;

float Up(float value) { return std::min(1.0f, value + kFadeStep * Delta); }
float Down(float value) { return std::max(0.0f, value - kFadeStep * Delta); }
}  // namespace

// Each layer that returns early freezes all that stands below it, so the order of the calls is the
// order of precedence. Snow is moved before the first return and keeps falling under an open menu.
void TGameScreen::Logic() {
  if (IsTesterName(Player.Name, TesterRole::Cheats) && Game.ConsumeKeyHit(VK_DELETE)) {
    DebugLog("Count = " + std::to_string(level->deck->cards.Count()));
    RemoveTopDeckCards(10);
  }
  if (Player.SaveData.allowSnow) MoveSnow();
  // Plays the round out unattended: up to ten deck cards go each tick, so a deck of 25 is empty in
  // three.
  if (testMode) {
    RemoveTopDeckCards(10);
    if (const ButtonPtr finish = Menu->FindButton("FINISH")) finish->SimulateClick();
    endRoundButtonClicked = 1;
    fadeMenu = 2;
  }

  InGameMenu().Logic();
  if (InGameMenu().Active) return;
  // Runs once. The finished flag is set at the start of the scene, and ManageStoryDialog reads it
  // when the scene closes to begin the intro.
  if (showStoryAtStart) {
    StartStoryDialog();
    showStoryAtStart = 0;
    showStoryAtStartFinished = 1;
  }
  if (ManageAchievementDialog()) return;
  if (ManageStoryDialog()) return;
  // Placed ahead of the level-complete dialog so that fades go on while the dialog holds the tick.
  ManageFade();
  if (ManageLevelCompleteDialog()) return;
  // Comes before the playGame test, so play begins in the same tick the count runs out.
  CountDown();
  if (MiniGamesLogic()) return;
  MiniStarsUpdate();

  if (playGame == 1) {
    if (outputdebuglogic) {
      LogMemoryStatus("Gamescreen - logic");
      outputdebuglogic = 0;
    }
    if (scattering > 0) CheckScatter();
    // An open tutorial also stops the level, the cards and the particles further down, not just
    // the controls.
    if (ManageTutorialDialog()) return;
    if (miniGameMode > 0) mainmenuManage();
    AskForTutorials();
    // Tested again because AskForTutorials may have opened a dialog just now, and the controls
    // must not act beneath it.
    if (!tutorialDialog) {
      Controls();
      ManageMenu();
      ManageWildCards();
    }
    LevelCheck();
    UpdateStarBar();
    MoveHintArrow();
    hintArrow->ManageScale();
    // Only ticks that get this far count, so time under a menu, story or tutorial is not charged
    // to the player.
    if (!OutroAnimRunning()) Player.TimeTaken += Delta;
  }
  // During play ManageWildCards updates the tokens itself; this call lets them move before play
  // has started.
  if (playGame == 0) UpdateWildCardTokens();

  level->Manage();
  GetFirstCard();
  RevealCards();
  if (miniGameMode == 0) ManageAchievements();
  cardParticles.Move();
  SpecialcardParticles.Move();
  SparkleTrail(SpecialcardParticles);
  coinParticles.Manage();
  SparkleTrail(coinParticles);
  Particles.Manage();
  IntroCheck();
}

// Cards are numbered from 1, so Count() names the top one. Stops early when the deck runs out.
void TGameScreen::RemoveTopDeckCards(int count) {
  for (int i = 0; i < count && level->deck->cards.Count() > 0; ++i) level->deck->PullCard(level->deck->cards.Count());
}

// With a counter of 2 and a Delta of 1, play opens on the second tick; a counter already at zero
// opens it at once. Clearing playCounterStart makes this happen once per start.
void TGameScreen::CountDown() {
  if (!playCounterStart) return;
  level->enableCheckOverlapTimer = 1;
  if (playGameCounter > 0) playGameCounter -= Delta;
  if (playGameCounter <= 0) {
    playGame = 1;
    playCounterStart = 0;
    level->gameCardPile->checkOverlap = 1;
  }
}

// Returns 1 only while the dialog stays open. On the tick it closes the result is 0, so the table
// carries on without losing a tick.
int TGameScreen::ManageTutorialDialog() {
  if (!tutorialDialog) return 0;
  if (tutorialDialog->Manage() != 0) {
    tutorialDialog->Kill();
    tutorialDialog = nullptr;
    Menu->ManageNoSound(0, 0);
    return 0;
  }
  return tutorialDialog->Active ? 1 : 0;
}

void TGameScreen::AskForTutorials() {
  struct Asked {
    int number;
    const char* title;
  };
  static constexpr Asked kVariants[] = {
      {0, ""}, {17, "TUTORIAL_17_TITLE"}, {18, "TUTORIAL_18_TITLE"}, {19, "TUTORIAL_19_TITLE"}};
  // miniGameMode is the index into kVariants, so mode 2 asks for tutorial 18. The range test also
  // keeps the index inside the table.
  if (miniGameMode >= 0 && miniGameMode <= 3 && !isTutOrObjShowing())
    ShowTutorial(kVariants[miniGameMode].number, "", kVariants[miniGameMode].title);
  const std::pair<int, int> blockers[] = {
      {blocker1Level, 6}, {blocker2Level, 7}, {blocker3Level, 5}, {blocker4Level, 4}, {blocker5Level, 8}};
  // The showing test is repeated for each blocker, so the order of the list decides which tutorial
  // comes first when a level has several.
  for (const auto& [present, number] : blockers)
    if (present == 1 && !isTutOrObjShowing()) ShowTutorial(number, "", "");
}

// When ShowTutorialOnce gives no dialog, the one on screen is left alone.
int TGameScreen::ShowTutorial(int number, const std::string& text, const std::string& title) {
  std::shared_ptr<TTutorialDialog> dialog = ShowTutorialOnce(number, text, title, 1);
  if (!dialog) return 0;
  // A tutorial asked for while another shows takes its place.
  if (tutorialDialog) tutorialDialog->Kill();
  tutorialDialog = dialog;
  return 0;
}

// The arrow is for the very first round only, and only until that round has earned a star.
int TGameScreen::ShowHintArrow() const {
  const TSaveData& save = Player.SaveData;
  const int stars = save.roundNoOfStars[static_cast<size_t>(TSaveData::RoundIndex(Player.Level, save.round))];
  return noOfRestaurantsBought == 1 && save.round == 1 && miniGameMode == 0 && !OutroAnimRunning() && stars <= 0 ? 1
                                                                                                                 : 0;
}

// Runs while validFound is 1 and clears it on arrival, which ends the glide. The timer is capped
// at 1 first, so the last step does not overshoot the target.
void TGameScreen::MoveHintArrow() {
  if (Player.SaveData.tutorial == 0 || validFound != 1) return;
  TSprite& arrow = *hintArrow;
  arrow.tweenTimer += arrow.tweenTimerSpeed * Delta;
  if (arrow.tweenTimer >= 1) {
    arrow.tweenTimer = 1;
    validFound = 0;
  }
  arrow.x = SmoothLerp(arrow.ox, arrow.ex, arrow.tweenTimer);
  arrow.y = SmoothLerp(arrow.oy, arrow.ey, arrow.tweenTimer);
  arrow.Rotation = SmoothLerp(arrow.oldRotation, arrow.newRotation, arrow.tweenTimer);
}

// The flag is set only after a card has been moved, so with an empty deck the attempt is repeated
// on later ticks.
int TGameScreen::GetFirstCard() {
  if (doneGetFirstCard || level->deck->cards.Count() == 0) return 0;
  MoveTopDeckCard(0);
  Player.canClick = 0;
  doneGetFirstCard = 1;
  return 0;
}

// ManageUndo raises this flag on the card it sends home.
int TGameScreen::MovingBackToOrigin() const {
  for (const CardPtr& card : level->gameCardPile->cards)
    if (card->moveBackToOrigin != 0) return 1;
  return 0;
}

// While clicks are locked the whole menu is skipped and silenced, including the fading of the
// FINISH button.
int TGameScreen::ManageMenu() {
  if (!Player.canClick) {
    Menu->NoSound = 1;
    return 0;
  }
  Menu->NoSound = 0;
  ManageFinishButton();
  if (!OutroAnimRunning()) TScreen::Logic();
  if (Menu->Clicked("MENU") && !TLevel::CardsMoving(*level)) OpenInGameMenu();
  if (Menu->Clicked("ACHIEVEMENTS")) showAchievementDialog();
  // FINISH counts only with an empty deck and no item held by the mouse. Setting fadeMenu to 2
  // makes ManageFade begin the fade-out.
  if (Menu->Clicked("FINISH") && Player.canClick && mouseItem == 0 && level->deck->cards.Count() == 0) {
    endRoundButtonClicked = 1;
    fadeMenu = 2;
  }
  return 0;
}

// FINISH follows the deck, not the menu fade: it fades in once the deck is empty and out again if
// cards are added.
void TGameScreen::ManageFinishButton() {
  const ButtonPtr finish = Menu->FindButton("FINISH");
  if (level->deck->cards.Count() == 0) {
    finish->Active = 1;
    finish->Disabled = 0;
    finish->Alpha = Up(finish->Alpha);
  } else {
    finish->AlwaysDraw = 1;
    finish->Active = 0;
    finish->Disabled = 1;
    finish->Alpha = Down(finish->Alpha);
  }
}

void TGameScreen::SetButtonAlphas(float alpha, bool withFinish) {
  for (const ButtonPtr& button : Menu->Buttons)
    if (withFinish || button->name != "FINISH") button->Alpha = alpha;
}

// fadeMenu is 1 for a fade in, 2 for a fade out and returns to 0 when the amount reaches its end.
// FINISH is left out of the fade in, and joins the fade out only with an empty deck, when it can
// be visible.
int TGameScreen::ManageFade() {
  if (fadeMenu == 1) {
    menuFadeAmount = Up(menuFadeAmount);
    if (menuFadeAmount >= 1) fadeMenu = 0;
    SetButtonAlphas(menuFadeAmount, false);
    FadeSlotsIn();
    FadeCardsIn();
    if (mainmenu) mainmenu->SetAlpha(menuFadeAmount);
  } else if (fadeMenu == 2) {
    FadeSlotsOut();
    menuFadeAmount = Down(menuFadeAmount);
    if (menuFadeAmount <= 0) fadeMenu = 0;
    SetButtonAlphas(menuFadeAmount, level->deck->cards.Count() == 0);
    if (mainmenu) mainmenu->SetAlpha(menuFadeAmount);
  }
  return 0;
}

// Each card climbs from its own alpha, so one that is already opaque stays so.
void TGameScreen::FadeCardsIn() {
  const std::shared_ptr<THolder> piles[] = {level->deck, level->gameCardPile, level->discardPile, level->movingPile};
  for (const std::shared_ptr<THolder>& pile : piles)
    for (const CardPtr& card : pile->cards) card->Alpha = Up(card->Alpha);
}

int TGameScreen::mainmenuManage() {
  // Only a free-play deal loads this menu.
  if (!mainmenu) return 0;
  mainmenu->Manage(0, 0);
  if (mainmenu->Clicked("reset")) {
    Game.FlushInput();
    // Left and entered again with a new deal of the same variant.
    Game.DestinationTScreen = this;
    Game.GameFade.Init(Game.FadeTime, 1, Game.MusicChannel(), 1, 0, nullptr);
    Game.MusicStop();
    loadMusic = 1;
  }
  if (mainmenu->Clicked("menu")) {
    Game.FlushInput();
    Game.DestinationTScreen = &FindScreen("title");
    Game.GameFade.Init(Game.FadeTime, 1, Game.MusicChannel(), 1, 0, nullptr);
  }
  return 0;
}
