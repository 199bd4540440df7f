// The real game binary, headless: every quit ends with exit code 0 and a fatal error with exit
// code 1 after its "ErrorLog.txt", never with a signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/files.h"
#include "support/headless_game.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
  bool exited = false;
  int code = -1;
  int signal = 0;
};

// Starts `binary` in a home of its own; with `closeAfter` the window is closed (SDL reads a
// SIGTERM as the close button) once that much time has passed, else the run ends by itself.
GameRun RunGame(const std::string& binary, const std::string& home, std::chrono::seconds closeAfter) {
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    // Under make sanitize: SDL unloads the system's GL driver before the exit, and LeakSanitizer
    // then reports that driver's own allocations with no frame left to tell them from ours.
    if (const char* asan = std::getenv("ASAN_OPTIONS"))
      setenv("ASAN_OPTIONS", (std::string(asan) + ":detect_leaks=0").c_str(), 1);
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  bool closed = closeAfter.count() == 0;
  const auto closeAt = std::chrono::steady_clock::now() + closeAfter;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    const auto now = std::chrono::steady_clock::now();
    if (!closed && now >= closeAt) {
      kill(pid, SIGTERM);
      closed = true;
    }
    if (now >= deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  GameRun run;
  run.exited = WIFEXITED(status);
  if (run.exited) run.code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

TEST(ExitCode, ClosingTheWindowOnTheTitleEndsWithZero) {
  const std::string home = MakeTempFolder();
  const GameRun run = RunGame(std::string(GLIMMER_BUILD_DIR) + "/glimmerdeck", home, std::chrono::seconds(9));
  EXPECT_TRUE(run.exited) << "ended by signal " << run.signal;
  EXPECT_EQ(run.code, 0);
  EXPECT_TRUE(fs::exists(home + "/Quillmoor/Glimmerdeck/GoodExit.dat")) << "the orderly quit ran";
  fs::remove_all(home);
}

TEST(ExitCode, AMissingPictureEndsWithOneAfterTheErrorLog) {
  // A copy of the game beside a data folder that lacks a picture the loader needs.
  const std::string game = MakeTempFolder(), home = MakeTempFolder();
  fs::copy(std::string(GLIMMER_BUILD_DIR) + "/glimmerdeck", game + "/glimmerdeck");
  fs::copy(GLIMMER_TEST_DATA_DIR, game + "/data", fs::copy_options::recursive);
  fs::remove(game + "/data/graphics/table/glowcard.png");
  // The error box waits for a key; the window's close button dismisses it as well.
  const GameRun run = RunGame(game + "/glimmerdeck", home, std::chrono::seconds(10));
  EXPECT_TRUE(run.exited) << "ended by signal " << run.signal;
  EXPECT_EQ(run.code, 1);
  const auto log = ReadFileBytes(home + "/Quillmoor/Glimmerdeck/ErrorLog.txt");
  ASSERT_TRUE(log.has_value());
  EXPECT_NE(log->find("glowcard"), std::string::npos) << *log;
  fs::remove_all(game);
  fs::remove_all(home);
}

}  // namespace
