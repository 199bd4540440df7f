#pragma once
// The card table: the one screen on which every round and every free-play game is dealt,
// played and drawn. One instance lives for the run (GameScreen); every entry deals afresh
// (Load, then Start), and other screens and dialogs reach into its fields directly.
//
// The operations live in files by concern: loading and the screen's life
// (game_screen_load.cpp, game_screen_life.cpp), the deal (game_screen_deal.cpp), the move
// rules (game_screen_rules.cpp), the tick (game_screen_tick.cpp), clicks
// (game_screen_input.cpp), drawing (game_screen_draw.cpp), scoring and the star bar
// (game_screen_scoring.cpp), coin and hat flights (game_screen_flights.cpp), pointer items and
// blockers (game_screen_blockers.cpp), sparkle trails (game_screen_trails.cpp), the round's
// end (game_screen_round_end.cpp, game_screen_end_effects.cpp), the level-complete dialog
// and the move on (game_screen_level_complete.cpp), achievements
// (game_screen_achievements.cpp), special cards in the deck (game_screen_specials.cpp) and
// leaving the discard pile (game_screen_leaving_specials.cpp), wild-card tokens
// (game_screen_tokens.cpp), the power-up bar (game_screen_inventory.cpp), undo
// (game_screen_undo.cpp), the in-game menu and the card sets the options choose
// (game_screen_menu.cpp).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/in_game_menu.h"
#include "core/session.h"
#include "core/snowy_screen.h"
#include "platform/animation.h"
#include "platform/game_image.h"
#include "platform/particle_list.h"
#include "platform/screen.h"
#include "platform/sine_counter.h"
#include "platform/sound.h"
#include "platform/sprite.h"
#include "platform/tlist.h"
#include "table/card.h"
#include "table/polygon.h"

class TLevel;
class THolder;
class TParticle;
class TLayout;
class TMenu;
class TTutorialDialog;
class TObjectiveDialog;
// Built by later parts of the game; the table only holds them.
class TInventory;
class TLevelCompleteDialog;
class TStoryScene;
class TAchievementDialog;
class TWildCard;
class TSlot;
class TSnowList;

class TGameScreen : public TScreen, public TSnowyScreen, public TInGameMenuHost {
 public:
  // The codes of the unblocker item on the pointer (mouseItem).
  static constexpr int MOUSE_UNBLOCKER1 = 4, MOUSE_UNBLOCKER2 = 2, MOUSE_UNBLOCKER3 = 1, MOUSE_UNBLOCKER4 = 3,
                       MOUSE_UNBLOCKER5 = 5;

  TGameScreen() : TScreen("game") {}
  // 1 for the store items that are power-ups (3, 5, 8, 9, 16, 20 and 21), 0 for the passive ones.
  static int IsPowerUp(int item) { return TSaveData::IsPowerUp(item); }

  // The screen's life.
  void Load() override;
  void Start() override;
  void CoreStart() override;
  void PostFadeIn() override;
  void Kill() override;
  void Logic() override;
  void Draw() override;

  SoundPtr GetMagicSound();
  int showAchievementDialog();
  int LoadLevelData();
  int LoadBackGround();
  int ApplyStoreItems();
  int CreateSnow();
  int SetupStory();
  int LoadInGameMenu();
  int LoadMiniGames();
  int LoadCards();
  int AddItemsToDeck();
  // Store items' cards for the deck: one playable on a free table card, on top; count random
  // ordinary cards flying in (kind and delay are not used).
  int AddFirstUsableCard();
  int AddCardsToDeck(int count, int kind, int delay);
  int CreateAnimations();
  int SetCardPoints();
  int IncreaseSlotPower(float x, float y);
  int CreateInventory();
  int LoadImages();
  virtual int CreateWildCards();
  int LoadSounds();
  int CreateMousePoly();
  int ClearCounters();
  // Called when the player starts to play, before the screen change: the profile's player.
  int GameStart();
  int StartIntro();
  int LevelStart();
  int SetNoOfStarsNeeded();
  int IntroCheck();
  int isTutOrObjShowing() const;
  int CheckMiniGamesActive() const;
  int MiniGamesLogic();

  // The tick and the clicks.
  int ShowHintArrow() const;
  virtual int ShowTutorial(int number, const std::string& text, const std::string& title);
  int ManageFade();
  int ManageMenu();
  int GetFirstCard();
  int MoveTopDeckCard(int spin);
  int MovingBackToOrigin() const;
  int InventoryControl();
  int Controls();
  int mainmenuManage();

  // The move rules.
  int SetGlow(TCard& card);
  int ResetGlow(TCard& card);
  virtual int IsMiniGameCard(const std::string& suit);
  // "wild", "pick", "money" or a mini-game card.
  bool IsSpecialSuit(const std::string& suit);
  int ValidCard(const CardPtr& card, const CardPtr& top);
  int CheckKingAce(const CardPtr& card, const CardPtr& top);

  // Drawing.
  int MiniGamesDraw();
  int DrawGUI();
  int StatusTextDraw();

  // What the piles and cards ask of the screen while cards fly and land.
  virtual int CreateCardScoreParticles(float x, float y, int points, int addToScore);
  virtual int CreateMovingCardParticles(float x, float y, const ImagePtr& image, float rotation, int pos);
  virtual int CreateMovingSpecialCardParticles(float x, float y, const ImagePtr& image, float rotation, int pos);
  // The rebuilt tray's token at that place starts below the screen and rises into it.
  virtual void RaiseWildCardToken(int slot);
  // The tray laid out afresh from the save data, every token rising from below the screen.
  void RaiseWildCardTokens();
  // The undo button was used: the discard pile's top card goes back where it came from.
  virtual int ManageUndo(TSlot& slot);

  // The round's end (game_screen_round_end.cpp, game_screen_end_effects.cpp): the end effects,
  // the level-complete dialog's start, and where the player goes once it has closed.
  virtual int MoveScreen();
  virtual int NextLevelEnd();
  virtual int LevelFailEndEffect();
  virtual int ScatterCard(const CardPtr& card, THolder& holder, int delay, float speed);
  virtual int LevelEndEffect();
  // The level-complete dialog's `levelcomplete` flag (the round was advanced); 0 without a dialog.
  virtual int LevelCompleteFlag() const;
  // Stores the power-up counts in the save data for the next deal.
  int SaveCharacterAmounts();
  bool Owns(int item) const;
  void RemoveCoveredCards();
  void ThrowOffTable(const CardPtr& card);
  // The table card tumbles off the bottom of the screen under `gravity`; it counts for the star
  // bar and the score as a played card does, without touching the run.
  void KnockCardOff(const CardPtr& card, float gravity);
  void TurnFaceDownCards();

  // The power-ups (game_screen_powerups.cpp): the slots' charge kept between deals, charging
  // by played cards, and the passive store items applied at the deal.
  int SetCharacterAmounts();
  int FadeParticleAndIncreaseSlots(TParticle& p);
  int ShowFaceUpCards(float fraction);
  // A chef hat on a card leaving the table flies to its counter.
  int CheckChefhat(const CardPtr& card);

  // True while the round-end animation runs (the close of the window is refused then).
  bool OutroAnimRunning() const { return OutroAnim && OutroAnim->Active; }
  // Every achievement tested against the round as the table and its result dialog see it now.
  void CheckAchievements();
  // The discard pile's top card, null when the pile is empty or there is no table.
  CardPtr DiscardTop() const;

  // The in-game menu over the table (game_screen_menu.cpp).
  TScreen& MenuHostScreen() override { return *this; }
  int MenuMayToggle() const override;
  int MenuFreePlay() const override { return miniGameMode; }
  void MenuRestorePointer() override { SetMouseIcon(); }
  int MenuResetCardImages() override { return ResetCardImages(); }
  // The card gets the bank's current back and the front for its kind.
  int SetImages(TCard& card);
  // Every card of the table, deck, discard pile and the cards in flight take the chosen front
  // and back at once; nothing without a table.
  int ResetCardImages();

  // The fields, in the order the table declares them.
  TPlayer& Player = Session.Player;
  std::shared_ptr<TLevel> level;
  PolygonPtr mousePoly;
  int doneGetFirstCard = 0;
  ChannelPtr ChannelStatus;
  SoundPtr SoundLevelStart;
  AnimationPtr IntroAnim, OutroAnim, CardFadeAnim;
  int playGame = 0;
  SpritePtr Go, WellDone, nostars, perfect;
  int throwingCleaver = 0;
  int usingPepperGrinder = 0;
  CardPtr firstCardCompareAgainst;
  std::array<int, 25> usingStoreItem{};
  float playGameCounter = 0;
  int playCounterStart = 0;
  ImagePtr glowcard;
  TList<TWildCard> WildOverlapList;
  ImagePtr coinImg;
  ImagePtr cardObjectiveParticleImg;
  int removeDiscardCard = 0;
  float removeDiscardCounter = 0;
  float defaultRemoveDiscardCounter = 50.0f;
  int validFound = 0;
  std::array<ImagePtr, 32> particleImage{};
  float coinParticleCounter = 10.0f;
  float comboPitch = 1.0f;
  TParticleList cardParticles, SpecialcardParticles, coinParticles;
  int showCombo = 0, comboRunTotal = 0;
  PicturePtr levelcompleteImage;
  ImagePtr praise1Image, praise3Image, praise2Image, praise4Image;
  ImagePtr moneyFoundImage, wildCardFoundImage, pickFoundImage;
  int comboAmount = 6;
  int oldRunTotal = 0, highestRunThisHand = 0;
  int cardPoints = 2;
  int endRoundButtonClicked = 0;
  int& perfectThisRound = Session.perfectThisRound;
  std::shared_ptr<TLayout> layout;
  int gameCardPileCount = 0;
  int fadeMenu = 0;  // the buttons' fade: 0 idle, 1 in, 2 out
  float menuFadeAmount = 0;
  SpritePtr hintArrow;
  std::shared_ptr<TInventory> inventory;
  int& loadMusic = Session.loadMusic;
  int& miniGameMode = Session.miniGameMode;
  std::shared_ptr<TTutorialDialog> tutorialDialog;
  std::shared_ptr<TObjectiveDialog> objectiveDialog;
  std::shared_ptr<TLevelCompleteDialog> levelCompleteDialog;
  int levelCompleteDialogShown = 0;
  int showObjectiveInd = 0;
  int blocker1Level = 0, blocker2Level = 0, blocker3Level = 0, blocker4Level = 0, blocker5Level = 0;
  int noOfBonusStars = 0;
  std::shared_ptr<TMenu> mainmenu;
  ImagePtr suitBonusImg;
  SoundPtr pickedUpUnBlockerSound, comboSnd;
  std::array<SoundPtr, 4> whipSound{};
  SoundPtr cardSound, wildCardSound, coinCollectedSnd, unlockSnd, achievementSnd, magic1Snd, magic2Snd, magic3Snd,
      cardFoundSnd, coinsFallingSnd, comboBonusSoundSnd, star1Snd, star2Snd, star3Snd;
  SoundPtr blocker1Sound, blocker2Sound, blocker3Sound, blocker4Sound, blocker5Sound;
  SoundPtr unBlocker1Sound, unBlocker2Sound, unBlocker3Sound, unBlocker4Sound, unBlocker5Sound;
  SoundPtr usingStoreItem1Sound, thudSnd, spinningSnd, tadaSnd, levelFailedSnd, cardlandSnd, saleSnd, undoSnd,
      removeBlockerSnd;
  std::string levelName;
  int displayEndRoundButton = 0;
  int roundComplete = 0;
  ImagePtr emptyBar, fullBar;
  float barMeter = 0, barMovement = 0, barAmount = 0, barX = 0, barY = 0;
  float StartBarY = 0;
  float baramountmovement = 0;
  int barFilled = 0, barGlow = 0;
  float barbright = 0;
  TSineCounter barGlowCounter;
  ImagePtr starImage;
  int starFrame1 = 0, starFrame2 = 0, starFrame3 = 0;
  float starScale1 = 1.0f, starScale2 = 1.0f, starScale3 = 1.0f;
  float starRot1 = 0, starRot2 = 0, starRot3 = 0;
  int noOfStars = 0;
  int noOfStarsNeededToComplete = 0;
  float star1X = 0, star2X = 0, star3X = 0;
  int bonusIncrease = 0, defaultCardPoints = 0;
  int noOfChefHats = 0;
  int noOfStarsNeeded = 0;
  int mouseItem = 0;   // 0 nothing held, else a MOUSE_UNBLOCKER code
  int scattering = 0;  // the mix-up: 0 idle, 1 cards flying in, 2 flying back
  ImagePtr tick;
  int noOfRestaurantsBought = 0;
  int showStoryAtStart = 0, showStoryAtStartFinished = 0, showStoryAtEnd = 0, showStoryAtEndFinished = 0;
  std::shared_ptr<TStoryScene> storyDialog;
  // The focus hooks: the voice of the scene on show waits while the window is away.
  void PauseStoryVoice();
  void ResumeStoryVoice();
  int storyIndex = 0;
  float musicVol = 0, halfMusicVol = 0;
  int& rndBg = Session.rndBg;
  std::shared_ptr<TAchievementDialog> achievementDialog;
  std::shared_ptr<TWildCard> lastWild;
  std::shared_ptr<TSnowList> snowList;
  // The snow draws only while the player's option allows it.
  int SnowFlakesShown() const override;
  int outputdebugdraw = 0, outputdebuglogic = 0;
  int& testMode = Session.testMode;
  std::shared_ptr<TMenu> levelcompleteMenu;
  std::shared_ptr<TLayout> levelcompleteLayout;
  PicturePtr dialogOKImage;
  int amountOfDeckClicks = 0;
  int roundCredited = 0;  // the round's stars and time were added to the level's totals

  // The power-ups acting on the table (game_screen_reveal.cpp, game_screen_mix_up.cpp): the
  // removal and reveal once play has begun, the mix-up's burst and its deal back.
  int RevealCards();
  int ScatterFX();
  int CheckScatter();
  // The home each of n mixed cards is dealt back to: a shuffle of 0 .. n-1.
  static std::vector<int> MixUpOrder(int n);

 private:
  // Loading.
  void ChooseMusic();
  bool EntersWithNewMusic() const;
  int LoadLevelFor(int variant);
  void CountBlockerLevels();
  void KillMiniGames();
  // A mini-game's screen by its place in the list of names: looked up once per load, as the
  // table asks for each of them several times a tick.
  TScreen& MiniGame(int which) const;
  std::array<TScreen*, 6> miniGames{};  // null before a load and after a kill
  TInGameMenu* inGameMenu = nullptr;    // the same for the in-game menu, found as the load points it here
  // The tick's steps and the click road.
  void RemoveTopDeckCards(int count);
  void CountDown();
  int ManageTutorialDialog();
  void AskForTutorials();
  void MoveHintArrow();
  void AimHintArrow(float x, float y, float rotation);
  void FindHintTarget();
  void VisitTable(int hit);
  void PlayCard(const CardPtr& card, const CardPtr& top);
  void PlayUnblockerCard(const CardPtr& card);
  void DrawFromDeck(const CardPtr& card);
  void VisitDeck(int hit);
  void ManageFinishButton();
  void SetButtonAlphas(float alpha, bool withFinish);
  void FadeCardsIn();

  // Scoring and the star bar (game_screen_scoring.cpp).
  void ScorePlay(const CardPtr& card, const CardPtr& top);
  void CountRun();
  int CalcBonus();
  int PlayCardMovementSound();
  int CheckBarAmount(float meter, float starX) const;
  int StarLocationEffect();
  int MiniStarsUpdate();
  void UpdateStarBar();
  int DrawBar();
  int CreateStarBarParticle(float x, float y);
  // The coin and hat flights (game_screen_flights.cpp): a particle in coinParticles from the
  // card to the layout picture `counter`, null when the layout has none.
  ParticlePtr FlyToCounter(const CardPtr& card, const ImagePtr& image, const std::string& counter, float speed,
                           float endScale);
  void FlyPeakCoin(const CardPtr& card);
  int CoinCollected(TParticle& p);
  int HatCollected(TParticle& p);
  // Pointer items and blockers (game_screen_blockers.cpp).
  int AddItemToMouse(const CardPtr& card);
  void UseHeldItemOn(const CardPtr& card);
  int SetMouseIcon();
  int ResetMouseItem();
  int RemoveBlocker(const CardPtr& card, const SoundPtr& sound);
  void DropUnusableItem();
  // Sparkle trails (game_screen_trails.cpp).
  void SparkleTrail(TParticleList& list);
  // The round's end (game_screen_round_end.cpp, game_screen_end_effects.cpp).
  int LevelCheck();
  int NextLevel();
  int NextLevelManage();
  void FillBarAndTakeHats();
  void EndClearedRound();
  void CountPerfectRound();
  void SettleStarBar();
  void AddOutroSnowflake();
  // The level-complete dialog (game_screen_level_complete.cpp).
  void CreateLevelCompleteDialog();
  int LevelCompleteDialogActive() const;
  void StartLevelCompleteDialog();
  int ManageLevelCompleteDialog();
  void KillLevelCompleteDialog();
  void DrawLevelCompleteDialog();
  // Achievements (game_screen_achievements.cpp).
  void LoadAchievements();
  void ManageAchievements();
  int ManageAchievementDialog();
  void ClearAchievementPopups();
  void DrawAchievementPopups();
  void DrawAchievementDialog();
  // Drawing (game_screen_draw.cpp).
  void DrawDialogs();

  // Story scenes (game_screen_story.cpp).
  int CreateStoryDialog(int level, int round);
  void StartStoryDialog();
  int ManageStoryDialog();
  int StoryDialogActive() const;
  void DrawStoryDialog();
  // The in-game menu (game_screen_menu.cpp), a screen of the front end the table hosts over
  // itself.
  void OpenInGameMenu();
  TInGameMenu& InGameMenu() const;
  void PointInGameMenuHere();
  // Falling snow (game_screen_snow.cpp).
  void MoveSnow();
  void DrawSnow();
  // The mini-game a mini-game card opens when it leaves the discard pile.
  void ShowMiniGameOf(const std::string& suit);

  // Special cards in the deal (game_screen_specials.cpp) and leaving the discard pile
  // (game_screen_leaving_specials.cpp).
  void PutSpecialCard(const std::string& suit, const std::string& face);
  // The special cards that are taken off the discard pile: all but "pick".
  bool LeavesDiscardPile(const TCard& card);
  int RemoveTheDiscardCard();
  // The wild-card tokens (game_screen_tokens.cpp).
  int ManageWildCards();
  void ManageWildCard(const std::shared_ptr<TWildCard>& token);
  // The card a token becomes on the discard pile.
  void PlayWildCardToken(const TWildCard& token);
  void UpdateWildCardTokens();
  // Every token falls off the screen while the round's end plays.
  void DropWildCardTokens();
  void DrawWildCardTokens();
  // The power-up bar (game_screen_inventory.cpp).
  void HideSlots();
  void FadeSlotsOut();
  void FadeSlotsIn();
  void FadeSlotTipsOut();
  void DrawInventory();
  void DrawInventoryTips();
};

// The snowflakes' motion at a successful round end: they fall and wobble about their centre.
int SnowParticleMove(TParticle& p);

// The one instance, created by the start-up; other layers reach it by its name.
inline TGameScreen* GameScreenPtr = nullptr;
#define GameScreen (*GameScreenPtr)
