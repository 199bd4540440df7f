// glimmerdeck-driver SCRIPT [--seed N] [--data-home DIR] [--window]
// Boots the game on the offscreen back end with a virtual clock and runs a script against it
// (SCRIPT a file, or - for standard input). Each `dump` prints one JSON line on standard output;
// the exit code is non-zero when a command or an expectation fails. With --window the game opens
// its real window, and once the script has run it goes on in real time until it is closed, so a
// person can play on from where the script left off (for example a round the script started).
#include <unistd.h>

#include <ext/stdio_filebuf.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/front_end_script.h"
#include "app/main_program.h"
#include "app/store_script.h"
#include "core/snow_script.h"
#include "frontend/slide_show_script.h"
#include "minigames/hidden_object_script.h"
#include "minigames/minigame_script.h"
#include "platform/errors.h"
#include "platform/random.h"
#include "platform/script_driver.h"
#include "platform/strings.h"
#include "platform/timing.h"
#include "table/power_up_choice_script.h"
#include "table/powerups_script.h"
#include "table/specials_script.h"
#include "table/story_script.h"
#include "table/table_script.h"

namespace {
// The main loop in real time, until the window is closed or the game quits.
void PlayOn() {
  UseVirtualClock(false);
  Game.FixedRateLogic.Init();
  while (Game.MainLogicLoop() >= 0) {
    Game.ScreenDraw();
    SleepMs(1);
  }
}

int Usage() {
  std::cerr << "usage: glimmerdeck-driver SCRIPT|- [--seed N] [--data-home DIR] [--window]\n";
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  std::string scriptPath, dataHome;
  uint64_t seed = 1;
  bool window = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--seed" && i + 1 < argc)
      seed = static_cast<uint64_t>(StrToDouble(argv[++i]));
    else if (arg == "--data-home" && i + 1 < argc)
      dataHome = argv[++i];
    else if (arg == "--window")
      window = true;
    else if (scriptPath.empty())
      scriptPath = arg;
    else
      return Usage();
  }
  if (scriptPath.empty()) return Usage();

  std::ifstream file;
  if (scriptPath != "-") {
    file.open(scriptPath);
    if (!file) {
      std::cerr << "cannot read " << scriptPath << "\n";
      return 2;
    }
  }
  std::istream& script = scriptPath == "-" ? std::cin : file;

  bool ownHome = dataHome.empty();
  if (ownHome) {
    std::string pattern = (std::filesystem::temp_directory_path() / "glimmerdeck-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 2;
    dataHome = pattern;
  }
  setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
  // Scripts run side by side: each run holds its own single-instance lock.
  setenv("XDG_RUNTIME_DIR", dataHome.c_str(), 1);
  UseVirtualClock(true);
  SeedEngineRandom(seed);
  SeedCRandom(static_cast<uint32_t>(seed));

  // Standard output carries only the dumps: whatever the game itself prints goes to stderr.
  std::fflush(stdout);
  int dumpFd = dup(STDOUT_FILENO);
  dup2(STDERR_FILENO, STDOUT_FILENO);
  __gnu_cxx::stdio_filebuf<char> dumpBuffer(dumpFd, std::ios::out);
  std::ostream dumps(&dumpBuffer);

  int rc = 0;
  try {
    if (StartProgram({argv[0]}, window ? BackendKind::Window : BackendKind::Offscreen) == StartResult::Ready) {
      RegisterTableScript();
      RegisterSpecialsScript();
      RegisterPowerUpChoiceScript();
      RegisterPowerUpsScript();
      RegisterFrontEndScript();
      RegisterStoryScript();
      RegisterStoreScript();
      RegisterHiddenObjectScript();
      RegisterSnowScript();
      RegisterSlideShowScript();
      RegisterMiniGameScript();
      ScriptDriver driver;
      rc = driver.Run(script, dumps, std::cerr);
      if (window && rc == 0) PlayOn();
    }
  } catch (const std::exception& e) {
    // As the game does: the message reaches "ErrorLog.txt" as well.
    ReportException(e);
    std::cerr << "error: " << e.what() << "\n";
    rc = 1;
  }
  ShutdownProgram();
  if (ownHome) std::filesystem::remove_all(dataHome);
  return rc;
}
