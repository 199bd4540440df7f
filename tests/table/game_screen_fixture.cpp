/*
 * Builds a complete game for each test and drives its table from outside, one tick at a time. The
 * constructor points the engine's globals at the fixture's own banks and loads the data, and the
 * destructor undoes this. A round begins with Prepare, which fills in the player's state, then
 * Enter, which loads and starts the screen. TickUntilPlay and TickUntilIdle bring the table to
 * rest, after which Lay can swap in chosen cards and ClickTick can play them.
 */
#include "game_screen_fixture.h"

#include <filesystem>
#include <fstream>

#include "app/screen_objects.h"
#include "core/fonts.h"
#include "core/game_text.h"
#include "core/profile_hooks.h"
#include "core/profile_prompts.h"
#include "core/program_globals.h"
#include "core/resources.h"
#include "core/story_scene.h"
#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/input.h"
#include "platform/profile.h"
#include "table/level.h"

namespace fs = std::filesystem;

namespace {
const fs::path kData = fs::path(GLIMMER_TEST_DATA_DIR);

// `to` mirrors `from` by links, except along the way to each overlaid file.
void LinkTree(const fs::path& from, const fs::path& to, const std::map<std::string, std::string>& files,
              const fs::path& relative) {
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    const fs::path name = entry.path().filename();
    const std::string inner = (relative / name).generic_string();
    bool onTheWay = false;
    // With "levels/1-4.xml" overlaid, the folder "levels" matches by prefix and becomes a real
    // folder, while "levels/1-4.xml" matches exactly and is left out for OverlayData to write. A
    // link there would send that write through to the shared test data. The added slash stops
    // "level" from matching "levels/1-4.xml".
    for (const auto& [path, text] : files) onTheWay = onTheWay || path == inner || path.rfind(inner + "/", 0) == 0;
    if (!onTheWay)
      fs::create_symlink(entry.path(), to / name);
    else if (entry.is_directory())
      LinkTree(entry.path(), to / name, files, relative / name);
  }
}

void BootGameData() {
  ImageBank.Folder = Game.ImagePath;
  SoundBank.Folder = Game.SoundPath;
}
}  // namespace

// Order matters: the bank pointers come before the loaders that fill the banks, and the profile
// hook before CreateProfile.
GameScreenTest::GameScreenTest() {
  ImageBankPtr = &images;
  SoundBankPtr = &sounds;
  ParticlesPtr = &particles;
  StartedFlag = 1;
  // The start-up names the suits; without them the deck would be dealt empty.
  SuitNames = {"clubs", "diamonds", "hearts", "spades"};
  CreatedProfileHook = CreateProfileExtra;
  DefaultMidHandle = 1;
  BootGameData();
  // A font an earlier test drew with is gone with its tables; captions without a font of their
  // own would measure with it.
  SetImageFont(nullptr);
  LoadFonts();
  Text = LoadAllText();
  LoadSoundsXML(0);
  LoadImagesXML(0);
  Session.Reset();
  CreateScreenObjects();
  CreateProfile("Tester");
  Delta = 1.0f;
}

GameScreenTest::~GameScreenTest() {
  // The screen is killed while its profile and banks are still in place; the pointers are cleared
  // last.
  if (GameScreenPtr && Game.CurrentTScreen == GameScreenPtr) GameScreen.Kill();
  Game.CurrentTScreen = nullptr;
  Game.CurrentProfile = nullptr;
  DestroyScreenObjects();
  Session.Reset();
  CreatedProfileHook = nullptr;
  StartedFlag = 0;
  ParticlesPtr = nullptr;
  SoundBankPtr = nullptr;
  ImageBankPtr = nullptr;
  // remove_all deletes symbolic links without following them, so the linked test data stays.
  if (!overlay_.empty()) fs::remove_all(overlay_);
}

void GameScreenTest::OverlayData(const std::map<std::string, std::string>& files) {
  overlay_ = MakeTempFolder();
  LinkTree(kData, fs::path(overlay_) / "data", files, "");
  for (const auto& [path, text] : files) {
    const fs::path target = fs::path(overlay_) / "data" / path;
    fs::create_directories(target.parent_path());
    std::ofstream(target) << text;
  }
  PointGameAt(overlay_ + "/");
  BootGameData();
}

// The variant is set before GameStart runs; the other values go in afterwards, so GameStart cannot
// overwrite them. Tests may change more fields before calling Enter.
void GameScreenTest::Prepare(int levelNo, int round, int mode, int variant) {
  TGameScreen& s = GameScreen;
  s.miniGameMode = variant;
  s.GameStart();
  s.Player.Level = levelNo;
  s.Player.SaveData.round = round;
  s.Player.SaveData.gameMode = mode;
  s.Player.SaveData.tutorial = 0;
}

void GameScreenTest::Enter() {
  GameScreen.Load();
  GameScreen.Start();
}

int GameScreenTest::ReadThroughStory() {
  int ticks = 0;
  for (; ticks < 3000 && GameScreen.storyDialog && GameScreen.storyDialog->SceneActive(); ++ticks) {
    Game.Keys.Press(VK_RETURN, false);
    h.Ticks(1);
    Game.Keys.Release(VK_RETURN);
  }
  return ticks;
}

// Returns the ticks spent, story included: 40 story ticks and one more that starts play give 41.
// The result is at least 1, or -1 after a recorded failure.
int GameScreenTest::TickUntilPlay() {
  for (int tick = 1; tick <= 2000; ++tick) {
    tick += ReadThroughStory();
    h.Ticks(1);
    if (GameScreen.playGame == 1) return tick;
  }
  ADD_FAILURE() << "play never began";
  return -1;
}

void GameScreenTest::TickUntilIdle() {
  for (int tick = 0; tick < 2000; ++tick) {
    // Tested before ticking, so a table already at rest costs no tick.
    if (GameScreen.Player.canClick && !TLevel::CardsMoving(level()) && !level().movingPile->AnyMoving()) return;
    h.Ticks(1);
  }
  ADD_FAILURE() << "the table never came to rest";
}

void GameScreenTest::ClickAt(float x, float y) {
  Game.Mouse.MoveTo(x, y);
  Game.Mouse.Press(1);
}

// The button stays down through the tick, so the game sees the press, and is released for the next
// click.
void GameScreenTest::ClickTick(float x, float y) {
  ClickAt(x, y);
  h.Ticks(1);
  Game.Mouse.Release(1);
}

CardPtr GameScreenTest::Resting(const std::string& suit, int value, float x, float y, int z) {
  CardPtr card = TCard::CreateCard(suit, value, value - 1, ImageBank.Find("cards1"), ImageBank.Find("backcard"));
  card->SetPos(x, y);
  card->ox = card->firstPosX = x;
  card->oy = card->firstPosY = y;
  card->z = z;
  card->canClickOn = 1;
  return card;
}

// Replaces the table's cards but only adds to the discard pile, whose new top is a spade of
// topValue. The cards return in the order given, so tests can index them.
std::vector<CardPtr> GameScreenTest::Lay(const std::vector<std::pair<int, float>>& valuesAndX, int topValue, float y) {
  TGameCardPile& table = *level().gameCardPile;
  table.cards.Clear();
  std::vector<CardPtr> laid;
  for (const auto& [value, x] : valuesAndX) {
    laid.push_back(Resting("hearts", value, x, y));
    laid.back()->oldHolder = level().gameCardPile;
    table.PutCard(laid.back());
  }
  TDiscardPile& discard = *level().discardPile;
  discard.PutCard(Resting("spades", topValue, discard.x, discard.y));
  return laid;
}
