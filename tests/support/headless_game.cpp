/*
 * Runs a whole game inside a unit test, with its home in a temporary folder and with the clock and
 * both random generators fixed so that runs repeat. Fatal errors become exceptions the test can
 * catch.
 */
#include "support/headless_game.h"

#include <cstdlib>
#include <filesystem>

#include "platform/errors.h"
#include "platform/random.h"
#include "platform/timing.h"

std::string MakeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "glimmer-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so `pattern` then holds the real folder name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

namespace {
[[noreturn]] void ThrowFatal(const std::string& message) { throw FatalErrorSeen(message); }
}  // namespace

void PointGameAt(const std::string& prefix) {
  Game.DataPrefix = prefix;
  Game.ImagePath = prefix + "Data/graphics/";
  Game.SoundPath = prefix + "Data/sound/";
  Game.MusicPath = prefix + "Data/music/";
  Game.MenuPath = prefix + "Data/menus/";
  Game.FontPath = prefix + "data/fonts/";
}

HeadlessGame::HeadlessGame(BackendKind backend) {
  home_ = MakeTempFolder();
  setenv("XDG_DATA_HOME", home_.c_str(), 1);
  OnFatalError = ThrowFatal;
  UseVirtualClock(true);
  SeedEngineRandom(1);
  SeedCRandom(1);
  GamePtr = nullptr;
  game_ = std::make_unique<TGame>();
  // Set before PointGameAt, which writes its paths through the global game.
  GamePtr = game_.get();
  PointGameAt(std::string(GLIMMER_BUILD_DIR) + "/");
  game_->Backend = backend;
  game_->SetSubPathWrapper("Quillmoor/Glimmerdeck");
  game_->Init(0, 0);
  game_->ChannelsCreate(16);
  game_->GraphicsCreate();
  DrawLog = &draws;
}

HeadlessGame::~HeadlessGame() {
  DrawLog = nullptr;
  Audio.Close();
  game_->GraphicsClose();
  // Cleared before the game is destroyed, so code that tests GamePtr no longer reaches it.
  GamePtr = nullptr;
  game_.reset();
  UseVirtualClock(false);
  OnFatalError = nullptr;
  std::filesystem::remove_all(home_);
}

void HeadlessGame::Ticks(int n, bool draw) {
  for (int i = 0; i < n; ++i) {
    // The clock moves first, so each tick sees 5 ms gone by.
    AdvanceVirtualClock(5.0);
    game_->RunTick(1.0f);
    if (draw) game_->ScreenDraw();
  }
}
