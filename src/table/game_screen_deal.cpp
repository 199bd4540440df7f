// Preparing a deal: the chosen card faces and back, the deal's timers, the pointer outline,
// the points per card and stars needed by mode and level, the round's counters, and their
// clean-up when the table is left.
#include "core/debug_log.h"
#include "core/resources.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/particle_list.h"
#include "table/game_screen.h"
#include "table/level.h"

namespace {
constexpr int kNormal = 2, kHard = 3;
}

int TGameScreen::LoadCards() {
  const TSaveData& save = Player.SaveData;
  // Whichever set is chosen, every card finds its faces under "cards1".
  LoadSparrowAtlas(ImageBank, "cards/cards" + std::to_string(save.cardsImage) + ".xml", 1, 1, "cards1");
  ImageBank.Load("cards\\backcard" + std::to_string(save.backcardImage), "backcard", -1, 1);
  return 0;
}

int TGameScreen::CreateAnimations() {
  IntroAnim = TAnimation::Create(500, 0, 0, 0, 0);
  IntroAnim->AddPhase(250);
  IntroAnim->AddPhase(550);
  OutroAnim = TAnimation::Create(1000, 1, 0, 0, 0);
  OutroAnim->AddPhase(250);
  OutroAnim->AddPhase(1500);
  OutroAnim->AddPhase(250);
  CardFadeAnim = TAnimation::Create(1500, 1, 0, 0, 0);
  return 0;
}

int TGameScreen::CreateMousePoly() {
  mousePoly = TPolygon::CreateByVectorList(
      {TMyVector::Create(0, 0), TMyVector::Create(1, 0), TMyVector::Create(1, 1), TMyVector::Create(0, 1)});
  return 0;
}

int TGameScreen::SetCardPoints() {
  bonusIncrease = 5;
  // A mode other than Normal and Hard (a profile before its mode is chosen) scores as Casual.
  const int mode = Player.SaveData.gameMode;
  defaultCardPoints = mode == kNormal || mode == kHard ? 5 : 10;
  cardPoints = defaultCardPoints;
  return 0;
}

int TGameScreen::SetNoOfStarsNeeded() {
  noOfStarsNeeded = 3;
  if (Player.Level < 16) noOfStarsNeeded = 2;
  if (Player.Level < 6) noOfStarsNeeded = 1;
  return 0;
}

int TGameScreen::LevelStart() {
  DebugLog("level start...");
  noOfStars = 0;
  roundComplete = 0;
  barGlow = 0;
  showCombo = 0;
  endRoundButtonClicked = 0;
  DebugLog("Clearing particles...");
  Particles.Clear();
  cardParticles.Clear();
  SpecialcardParticles.Clear();
  coinParticles.Clear();
  oldRunTotal = 0;
  comboRunTotal = 0;
  Player.NewLevelStats();
  removeDiscardCard = 0;
  removeDiscardCounter = defaultRemoveDiscardCounter;
  noOfBonusStars = 0;
  roundCredited = 0;
  DebugLog("Counting hats");
  noOfChefHats = 0;
  if (level && level->gameCardPile)
    for (const CardPtr& card : level->gameCardPile->cards)
      if (card->chefHat != 0) ++noOfChefHats;
  DebugLog("noOfChefHats = " + std::to_string(noOfChefHats));
  SetNoOfStarsNeeded();
  // No star is lit before the bar's first update.
  noOfStarsNeededToComplete = noOfStarsNeeded;
  ClearAchievementPopups();
  HideSlots();
  Game.FixedRateLogic.Init();
  DebugLog("Fin LevelStart");
  return 0;
}

int TGameScreen::ClearCounters() {
  for (const AnimationPtr& anim : {IntroAnim, OutroAnim, CardFadeAnim})
    if (anim) anim->Clear();
  Particles.Clear();
  coinParticles.Clear();
  ClearAchievementPopups();
  return 0;
}
