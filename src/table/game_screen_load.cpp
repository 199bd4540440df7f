// Entering the table for a deal: the music, the layout of the play variant, the screen's
// images, sounds, menus and layouts, the story decision and the mini-games.
#include <algorithm>

#include "core/debug_log.h"
#include "core/layout.h"
#include "core/magic_sound.h"
#include "core/menu_xml.h"
#include "core/program_globals.h"
#include "core/resources.h"
#include "core/tester_names.h"
#include "platform/errors.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/loading_screen.h"
#include "platform/menu.h"
#include "platform/random.h"
#include "platform/screen_registry.h"
#include "platform/sound_bank.h"
#include "platform/strings.h"
#include "platform/xml.h"
#include "table/game_screen.h"
#include "table/level.h"

namespace {
constexpr int kCasual = 1, kNormal = 2, kHard = 3;

ImagePtr Bank(const std::string& name) { return ImageBank.Find(name, 0); }
SoundPtr Sound(const std::string& name) { return SoundBank.Find(name); }
ImagePtr TextImage(const std::string& file) { return TGameImage::Create(Game.ImagePath + "text\\" + file, -1, 1); }
}  // namespace

// Sets up the screen for one deal, and the order matters. The level must exist before its cards
// are counted for the blockers and the bar, and the layout's bar must be placed before LoadImages
// works out the star positions from it.
void TGameScreen::Load() {
  name = "game";
  DebugLog("Load " + name);
  testMode = IsTesterName(Player.Name, TesterRole::TestMode) ? 1 : 0;
  if (testMode) DebugLog("TEST MODE ACTIVIATED");
  dialogOKImage = LoadImageOrExit(Game.ImagePath + "gui/dialogError.png", -1);
  levelcompleteMenu = LoadMenuXML("levelComplete.xml");
  levelcompleteLayout = std::make_shared<TLayout>();
  levelcompleteLayout->LoadLayout("levelCompleteLayout.xml");

  outputdebugdraw = outputdebuglogic = 1;
  comboPitch = 1.0f;
  barGlowCounter.Speed = 0.75f;
  showObjectiveInd = 1;
  noOfBonusStars = 0;
  // CountBlockerLevels only ever raises these flags, so they must be cleared here or an earlier
  // deal's blockers would linger.
  blocker1Level = blocker2Level = blocker3Level = blocker4Level = blocker5Level = 0;
  // The screen outlives its deals: what a store item changed for the last deal goes back
  // before this deal's items apply, and no card of an old table is remembered.
  comboAmount = 6;
  firstCardCompareAgainst = nullptr;

  ChooseMusic();
  Game.FadeMusic = 1;
  LoadCards();

  level = std::make_shared<TLevel>();
  DebugLog("minigamemode = " + std::to_string(miniGameMode));
  LoadLevelFor(miniGameMode);
  if (miniGameMode > 0) {
    mainmenu = LoadMenuXML("minigameMenu.xml");
    mainmenu->SetAlpha(0);
  }
  CountBlockerLevels();
  LoadBackGround();
  doneGetFirstCard = 0;
  highestRunThisHand = 0;

  layout = std::make_shared<TLayout>();
  layout->LoadLayout("gameLayout.xml");
  for (const SpritePtr& picture : layout->layoutImagesList) picture->Alpha = 0;
  // LoadImages measures the star marks from this picture, so a layout without it stops the load
  // with a clear message.
  const SpritePtr bar = layout->layoutImages.Find("bar");
  if (!bar) throw RunTimeError("Layout file gameLayout.xml has no \"bar\" picture");
  barX = bar->x;
  barY = bar->y;

  CreateAnimations();
  LoadImages();
  LoadSounds();
  LoadAchievements();
  // Tokens and store items apply to the main game only. Variant 2 gets the deck items below but
  // not the other two steps.
  if (miniGameMode == 0) {
    RaiseWildCardTokens();
    AddItemsToDeck();
    ApplyStoreItems();
  }
  if (miniGameMode == 2) AddItemsToDeck();

  // After AddItemsToDeck, because the FINISH button is laid on whatever card is then at the bottom
  // of the deck.
  LoadInGameMenu();
  SetCardPoints();
  perfectThisRound = 0;
  CreateMousePoly();
  PointInGameMenuHere();
  InGameMenu().Load();
  LoadMiniGames();
  SetupStory();
  CreateSnow();
  ImageBank.Precache();
}

// Asked twice per deal: ChooseMusic loads a track on this answer and Start plays it. Both must get
// the same result, so loadMusic may not be cleared before Start has used it. A deal entered any
// other way keeps the music that is running.
bool TGameScreen::EntersWithNewMusic() const {
  const TScreen* from = Game.LastTScreen;
  const bool fromMap = from && from->name == "levelselect";
  const bool freePlayFromTitle = from && from->name == "title" && miniGameMode > 0;
  return fromMap || freePlayFromTitle || loadMusic;
}

void TGameScreen::ChooseMusic() {
  if (!EntersWithNewMusic()) return;
  Game.DrawLoading(1);
  // With no tracks there is nothing to load, and no name to show.
  if (MusicTrackCount > 0) {
    // Steps on before loading and wraps round after the last index, which is itself a valid track.
    // With a maximum of 3, index 2 gives 3, and index 3 gives 0.
    MusicTrackIndex = MusicTrackIndex + 1 > MusicTrackMaxIndex ? 0 : MusicTrackIndex + 1;
    DebugLog("loading music = " + MusicTracks[MusicTrackIndex]);
    Game.MusicLoad("game/" + MusicTracks[MusicTrackIndex] + ".ogg", 1);
  }
  if (loadMusic) Game.DrawLoading(1);
}

// Variants 1 and 3 have one fixed layout each, variant 2 draws a level and round at random, and
// any other value deals the player's own level and round.
int TGameScreen::LoadLevelFor(int variant) {
  if (variant == 1) {
    DebugLog("Loading Tripeaks...");
    level->LoadLevel("3peaks");
  } else if (variant == 2) {
    DebugLog("Loading FREE PLAY");
    // A fresh profile may have nothing unlocked or no round yet: the ranges start at 1.
    const int l = RandomInt(1, std::max(1, Player.Unlocked));
    // A level below the player's own may use all ten rounds; from the player's level up, only
    // rounds up to the saved one. With Player.Level 5 and round 4, level 3 draws from 1 to 10 and
    // level 5 from 1 to 4.
    const int r = Player.Level > l ? RandomInt(1, 10) : RandomInt(1, std::max(1, Player.SaveData.round));
    DebugLog("Loading level: " + std::to_string(l) + "-" + std::to_string(r));
    level->LoadLevel(std::to_string(l) + "-" + std::to_string(r));
    // Without the mark CheckChefhat returns at once, so no hats fly to the counter in free play.
    for (const CardPtr& card : level->gameCardPile->cards) card->chefHat = 0;
  } else if (variant == 3) {
    level->LoadLevel("5peaks");
  } else {
    LoadLevelData();
    const std::string name = std::to_string(Player.Level) + "-" + std::to_string(Player.SaveData.round);
    DebugLog("Loading level: " + name);
    level->LoadLevel(name);
  }
  return 0;
}

// Each flag tells whether a blocker kind is on the table at all, not how many cards carry it.
void TGameScreen::CountBlockerLevels() {
  for (const CardPtr& card : level->gameCardPile->cards) {
    if (card->blocker1) blocker1Level = 1;
    if (card->blocker2) blocker2Level = 1;
    if (card->blocker3) blocker3Level = 1;
    if (card->blocker4) blocker4Level = 1;
    if (card->blocker5) blocker5Level = 1;
  }
}

// Fetches the name of the player's level. A file that can't be parsed or has the wrong root
// element throws.
int TGameScreen::LoadLevelData() {
  const std::string path = Game.DataPrefix + "data/text/levels.xml";
  TxmlDoc doc;
  if (!doc.parseFile(path)) throw RunTimeError("Can not load levels file: " + path);
  const TxmlNode root = doc.getRootElement();
  if (LowerCase(root.getName()) != "levels") throw RunTimeError("Not a levels file!");
  // With no matching id levelName keeps its former value; if an id occurs twice, the last one
  // wins.
  for (const TxmlNode& node : root.getChildren())
    if (node.getName() == "level" && StrToInt(node.getAttribute("id")) == Player.Level) levelName = node.getContent();
  return 0;
}

// The picture follows Player.Level in every variant, so a free-play deal shows it even when
// another level's cards were drawn.
int TGameScreen::LoadBackGround() {
  Player.SaveData.lastBgVal = Player.Level;
  level->backgroundFileName = std::to_string(Player.Level) + ".jpg";
  level->backgroundImg = TGameImage::CreateFromImage(
      LoadImageOrExit(Game.ImagePath + "backgrounds/" + level->backgroundFileName, -1), level->backgroundFileName, 0);
  // The handle goes to the middle, in whole pixels: a width of 1365 gives 682.
  SetImageHandle(*level->backgroundImg, static_cast<float>(level->backgroundImg->w / 2),
                 static_cast<float>(level->backgroundImg->h / 2));
  return 0;
}

// Besides fetching pictures, this resets the progress bar and places its star marks, so it needs
// the dealt table and barX from the layout.
int TGameScreen::LoadImages() {
  levelcompleteImage = LoadImageOrExit(Game.ImagePath + "gui/levelcomplete.png", -1);
  emptyBar = Bank("bar_empty");
  fullBar = Bank("bar_full");
  barGlowCounter.Speed = 0.75f;
  barMeter = 0;
  barMovement = 0;
  // Unblocker cards charge nothing when played, so only the others share the bar and clearing
  // the table fills it exactly. A layout that deals no such card has no shares to hand out.
  int tableCards = 0;
  for (const CardPtr& card : level->gameCardPile->cards)
    if (card->specialCard == 0) ++tableCards;
  // Divided as floats to keep the fraction: a bar 400 wide shared by 32 cards gives 12.5 each.
  // Whole numbers would give 12 and leave the full table 16 short.
  barAmount = tableCards > 0 ? static_cast<float>(fullBar->w) / static_cast<float>(tableCards) : 0.0f;
  baramountmovement = 0.6f;
  Go = TSprite::Create(Bank("GO"), 0, 0, 1);
  Go->Shadow = 1;
  // Starts at the same spot below the screen where FindHintTarget parks it, so the first hint
  // glides in from there.
  hintArrow = TSprite::CreateFromFile("gui/arrow", ScreenWidth / 2, ScreenHeight + 50, 1, -1);
  hintArrow->ox = hintArrow->x;
  hintArrow->oy = hintArrow->y;
  hintArrow->SetupScale(0.003f, 0.003f, 500, 1);
  suitBonusImg = Bank("suitBonus");
  praise1Image = TextImage("praise1.png");
  praise2Image = TextImage("praise2.png");
  praise3Image = TextImage("praise3.png");
  praise4Image = TextImage("praise4.png");
  moneyFoundImage = TextImage("chefbonus.png");
  wildCardFoundImage = TextImage("wildfound.png");
  pickFoundImage = TextImage("pickfound.png");
  WellDone = TSprite::CreateFromFile("text/welldone", 0, 0, 1, -1);
  nostars = TSprite::CreateFromFile("text/nostars", 0, 0, 1, -1);
  for (const SpritePtr& banner : {WellDone, nostars}) {
    banner->Shadow = 1;
    banner->y = ScreenHeight / 2;
  }
  perfect = TSprite::CreateFromFile("text/perfect", 0, 0, 1, -1);
  perfect->Shadow = 1;
  perfect->x = ScreenWidth / 2;
  perfect->y = ScreenHeight / 2;
  tick = Bank("tick");
  glowcard = Bank("glowcard");
  coinImg = Bank("coins");
  cardObjectiveParticleImg = Bank("cardObjectiveParticle");
  CreateInventory();
  starImage = Bank("stars");
  starFrame1 = starFrame2 = starFrame3 = 0;
  starScale1 = starScale2 = starScale3 = 1.0f;
  starRot1 = starRot2 = starRot3 = 0;

  const int w = fullBar->w, quarter = w / 4;
  const int mode = Player.SaveData.gameMode;
  // A harder mode moves all three marks to the right, so more of the bar must be filled. For a bar
  // 800 wide they lie at 200, 400 and 600 without an offset, at 300, 500 and 700 for kNormal, and
  // at 360, 560 and 760 for kHard. Even the last stays inside the bar.
  const int offset = mode == kNormal ? w / 8 : mode == kHard ? w / 5 : 0;
  const float left = barX - static_cast<float>(fullBar->w2);
  star1X = left + static_cast<float>(1 * quarter + offset);
  star2X = left + static_cast<float>(2 * quarter + offset);
  star3X = left + static_cast<float>(3 * quarter + offset);
  return 0;
}

int TGameScreen::LoadSounds() {
  SoundLevelStart = Sound("levelstart");
  pickedUpUnBlockerSound = Sound("pickedUpUnBlockerSound");
  comboSnd = Sound("combo");
  wildCardSound = Sound("wildCardSound");
  cardSound = Sound("card");
  for (int i = 0; i < 4; ++i) whipSound[i] = Sound("whip" + std::to_string(i + 1));
  saleSnd = Sound("sale");
  comboBonusSoundSnd = Sound("comboBonusSound");
  // A sound keeps the pitch last set on it, so this one is put back for the new deal.
  comboBonusSoundSnd->pitch = 1.0f;
  coinCollectedSnd = Sound("coin-collected");
  unlockSnd = Sound("unlock");
  achievementSnd = Sound("achievement");
  // The session gets the same sound object, so it has to be handed over after the lookup above.
  Session.achievementSound = achievementSnd;
  magic1Snd = Sound("magic1");
  magic2Snd = Sound("magic2");
  magic3Snd = Sound("magic3");
  removeBlockerSnd = Sound("removeBlocker");
  star1Snd = Sound("star1");
  star2Snd = Sound("star2");
  star3Snd = Sound("star3");
  blocker1Sound = Sound("blocker1");
  blocker2Sound = Sound("blocker2");
  blocker3Sound = Sound("blocker3");
  blocker4Sound = Sound("blocker4");
  blocker5Sound = Sound("blocker5");
  unBlocker1Sound = Sound("unblocker1");
  unBlocker2Sound = Sound("unblocker2");
  unBlocker3Sound = Sound("unblocker3");
  unBlocker4Sound = Sound("unblocker4");
  unBlocker5Sound = Sound("unblocker5");
  usingStoreItem1Sound = Sound("storeItem1");
  thudSnd = Sound("thud");
  spinningSnd = Sound("spinning_sound");
  cardFoundSnd = Sound("foundCard");
  coinsFallingSnd = Sound("coinsfalling");
  tadaSnd = Sound("tada");
  levelFailedSnd = Sound("levelFailed");
  cardlandSnd = Sound("cardland");
  undoSnd = Sound("undo");
  return 0;
}

SoundPtr TGameScreen::GetMagicSound() { return MagicSound(); }

// Falls back on the registered screen when this one holds no menu of its own, as after Kill. That
// lets Kill run twice. A registered screen of another type makes the cast throw.
TInGameMenu& TGameScreen::InGameMenu() const {
  return inGameMenu ? *inGameMenu : dynamic_cast<TInGameMenu&>(FindScreen("gamemenu"));
}

int TGameScreen::LoadInGameMenu() {
  Menu = LoadMenuXML("inGameMenu.xml");
  const ButtonPtr finish = Menu->FindButton("FINISH");
  if (!finish) throw RunTimeError("Menu file inGameMenu.xml has no \"FINISH\" button");
  // On the deck's bottom card, or where the deck lies when every card went to the table.
  const CardPtr bottom = level->deck->cards.First();
  const float x = bottom ? bottom->x : level->deck->x, y = bottom ? bottom->y : level->deck->y;
  // MoveTo takes the button's corner, so half its size comes off to centre it: a card at 500, 700
  // and a button with halves 40 and 20 give 460, 680.
  finish->MoveTo(x - static_cast<float>(finish->w2), y - static_cast<float>(finish->h2));
  // Starts out disabled and, through the alphas below, invisible.
  finish->Disabled = 1;
  fadeMenu = 1;
  SetButtonAlphas(0, true);
  menuFadeAmount = 0;
  return 0;
}

// Decides whether a story opens or closes this round and builds its dialog in advance, then makes
// the level-complete dialog. StartIntro holds the intro back while showStoryAtStart is set, so the
// flag may stay up only if a story really exists.
int TGameScreen::SetupStory() {
  TSaveData& save = Player.SaveData;
  musicVol = static_cast<float>(Game.MusicVolume) / 100.0f;
  // Two fifths of the normal volume, not half: a setting of 60 gives 0.6 and 0.24.
  halfMusicVol = musicVol / 2.5f;
  showStoryAtStart = showStoryAtStartFinished = showStoryAtEnd = showStoryAtEndFinished = 0;
  // The first round and rounds from 10 on exclude each other, so at most one of the two flags is
  // set.
  if (save.round == 1) showStoryAtStart = 1;
  if (save.round >= 10) showStoryAtEnd = 1;
  if (showStoryAtStart || showStoryAtEnd) storyIndex = Player.Level;
  // Test mode skips the opening story only; the one at the end still plays.
  if (testMode) showStoryAtStart = 0;
  DebugLog("showStoryAtStart= " + std::to_string(showStoryAtStart));
  DebugLog("showStoryAtEnd  = " + std::to_string(showStoryAtEnd));
  DebugLog("storyIndex = " + std::to_string(storyIndex));
  DebugLog("Player.SaveData.round = " + std::to_string(save.round));
  // Stories belong to the main game, so every other variant drops both flags before a dialog is
  // made.
  if (miniGameMode != 0) showStoryAtStart = showStoryAtEnd = 0;
  if (showStoryAtStart || showStoryAtEnd) {
    // Later rounds share the story of round 10: round 12 looks up 10.
    const int round = std::min(save.round, 10);
    DebugLog("Creating TStoryDialog = " + std::to_string(save.round));
    if (!CreateStoryDialog(storyIndex, round)) {
      DebugLog("No story for level and round = storyIndex =" + std::to_string(storyIndex) +
               " r=" + std::to_string(round));
      storyDialog = nullptr;
      // With both flags down the intro starts at once and the level-complete dialog moves on
      // without waiting.
      showStoryAtStart = showStoryAtEnd = 0;
    }
  }
  DebugLog("Creating levelCompleteDialog");
  CreateLevelCompleteDialog();
  // Lets StartLevelCompleteDialog open the new dialog once in this deal.
  levelCompleteDialogShown = 0;
  DebugLog("Finished SetupStory");
  return 0;
}
