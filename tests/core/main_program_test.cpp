// Start-up decisions: the screen shape, the caption, the log switch and the single instance.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "app/main_program.h"
#include "core/debug_log.h"
#include "platform/files.h"
#include "platform/single_instance.h"
#include "support/headless_game.h"

namespace {

// The start-up decisions are called directly with chosen inputs and checked through the globals
// they set: Title, WindowTitle and LogEnabled. The single-instance rule needs two processes, so
// there the test itself holds the instance while RunGame starts the built program with its own
// data folder. Since the globals outlive a test, each test sets the ones it relies on first.
TEST(WideScreen, OnlyFourByThreeAndFiveByFourDesktopsKeepTheNarrowLayout) {
  // 1280x1024 is 5:4 and 1600x1200, 1280x960 and 1024x768 are 4:3, so these four give 0. 1440x900
  // is 16:10 and already counts as wide.
  const struct {
    int w, h, wide;
  } cases[] = {{1920, 1080, 1}, {1366, 768, 1}, {2560, 1080, 1}, {1280, 1024, 0},
               {1600, 1200, 0}, {1280, 960, 0}, {1024, 768, 0},  {1440, 900, 1}};
  for (const auto& c : cases) EXPECT_EQ(IsWideDesktop(c.w, c.h), c.wide) << c.w << "x" << c.h;
}

TEST(Caption, TheTitleFileReplacesTheBuiltInTitleWhole) {
  HeadlessGame h;
  Game.DataPrefix = h.home() + "/";
  std::filesystem::create_directories(h.home() + "/data/text");
  Title = "Gamename";
  WindowTitle = "Gamename v1.00 - a Quillmoor game";
  SetGameTitle();
  EXPECT_EQ(WindowTitle, "Gamename v1.00 - a Quillmoor game") << "no file: the caption keeps its first text";
  WriteFileAtomic(h.home() + "/data/text/gameName.txt", "Frost Cards\n");
  SetGameTitle();
  EXPECT_EQ(Title, "Frost Cards\n") << "nothing is trimmed";
  // Only the "Gamename" part of the caption is exchanged, line break included; the version and the
  // rest stay behind it.
  EXPECT_EQ(WindowTitle, "Frost Cards\n v1.00 - a Quillmoor game");
  EXPECT_EQ(Game.Title, WindowTitle);
}

// The command goes through the shell unquoted, so the folders must not contain spaces. The
// offscreen and dummy drivers let it run without a display or sound card. -1 means there was no
// normal exit and so no exit code.
int RunGame(const std::string& args, const std::string& runtimeDir, const std::string& home) {
  std::string command = "env XDG_RUNTIME_DIR=" + runtimeDir + " XDG_DATA_HOME=" + home +
                        " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(GLIMMER_BUILD_DIR) +
                        "/glimmerdeck " + args + " >/dev/null 2>&1";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SingleInstance, ASecondCopyEndsAtOnceWithExitCodeZeroAndNoWindow) {
  std::string runtime = MakeTempFolder(), home = MakeTempFolder();
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  ASSERT_TRUE(AcquireSingleInstance("Glimmerdeck"));  // this test process is the first copy
  EXPECT_EQ(RunGame("", runtime, home), 0);
  // Exit code 0 would also fit a copy that ran and quit normally; the absent settings file tells
  // the two apart.
  EXPECT_FALSE(std::filesystem::exists(home + "/Quillmoor/Glimmerdeck/settings.ini"))
      << "the second copy stops before it sets anything up";
  std::filesystem::remove_all(runtime);
  std::filesystem::remove_all(home);
}

TEST(LogArgument, OnlyTheWordLogInAnyCaseSwitchesTheLogOn) {
  const std::pair<const char*, int> cases[] = {{"log", 1}, {"Log", 1}, {"LOG", 1}, {"-log", 0}, {"logs", 0}};
  for (const auto& [arg, on] : cases) {
    // Cleared for each case, or the 1 from "LOG" would still be there when "-log" is tried.
    LogEnabled = 0;
    testing::internal::CaptureStdout();
    ApplyProgramArguments({"glimmerdeck", arg});
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(LogEnabled, on) << arg;
    EXPECT_NE(out.find(std::string("AppArgs = ") + arg + "\n"), std::string::npos) << out;
  }
  LogEnabled = 0;
}

}  // namespace
