// The real game binary, headless: every quit ends with exit code 0 and a fatal error with exit
// code 1 after its "ErrorLog.txt", never with a signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "support/headless_game.h"
#include "support/xvfb_server.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
  bool exited = false;
  int code = -1;
  int signal = 0;
};

// How a run is ended from outside: once `after` has passed, `end` is called with the game's
// process; without `end` the run ends by itself.
struct Ending {
  std::chrono::seconds after{0};
  std::function<void(pid_t)> end;
};

// SDL reads a SIGTERM as the window's close button.
Ending CloseAfter(std::chrono::seconds after) {
  return {after, [](pid_t pid) { kill(pid, SIGTERM); }};
}

// Starts `binary` in a home of its own, headless, or in a window on the X `display` when given.
GameRun RunGame(const std::string& binary, const std::string& home, const Ending& ending,
                const std::string& display = "") {
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
    setenv("SDL_VIDEODRIVER", display.empty() ? "offscreen" : "x11", 1);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    // Under make sanitize: SDL unloads the system's GL driver before the exit, and LeakSanitizer
    // then reports that driver's own allocations with no frame left to tell them from ours.
    if (const char* asan = std::getenv("ASAN_OPTIONS"))
      setenv("ASAN_OPTIONS", (std::string(asan) + ":detect_leaks=0").c_str(), 1);
    // The game's own log lines, kept to tell why a window could not be opened.
    freopen((home + "/output.txt").c_str(), "w", stdout);
    dup2(fileno(stdout), fileno(stderr));
    execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  bool ended = !ending.end;
  const auto endAt = std::chrono::steady_clock::now() + ending.after;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    const auto now = std::chrono::steady_clock::now();
    if (!ended && now >= endAt) {
      ending.end(pid);
      ended = true;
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
  const GameRun run =
      RunGame(std::string(GLIMMER_BUILD_DIR) + "/glimmerdeck", home, CloseAfter(std::chrono::seconds(9)));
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
  const GameRun run = RunGame(game + "/glimmerdeck", home, CloseAfter(std::chrono::seconds(10)));
  EXPECT_TRUE(run.exited) << "ended by signal " << run.signal;
  EXPECT_EQ(run.code, 1);
  const auto log = ReadFileBytes(home + "/Quillmoor/Glimmerdeck/ErrorLog.txt");
  ASSERT_TRUE(log.has_value());
  EXPECT_NE(log->find("glowcard"), std::string::npos) << *log;
  fs::remove_all(game);
  fs::remove_all(home);
}

// A virtual X display of its own for one test; not started where Xvfb, xdotool or xkill is
// missing. The display number is picked here rather than by Xvfb's own search: two servers
// searching at once (parallel test runs) were seen to report a number a client then could not
// reach, or another test's server.
class VirtualDisplay {
 public:
  // `options` go to the server as they are ("-extension GLX" takes its GL away).
  explicit VirtualDisplay(std::vector<std::string> options = {}) : options_(std::move(options)) {
    if (std::system("{ command -v Xvfb && command -v xdotool && command -v xkill; } >/dev/null 2>&1") != 0) return;
    for (int attempt = 0; attempt < 20 && name_.empty(); ++attempt) {
      const int number = 100 + (static_cast<int>(getpid()) * 31 + attempt * 97) % 800;
      if (Start(number) && Answers()) continue;
      Stop();
      name_.clear();
    }
  }
  ~VirtualDisplay() { Stop(); }
  const std::string& name() const { return name_; }
  // `tool` (xdotool or xkill) with the arguments, on this display; its first line of output.
  std::string Run(const std::string& tool) const {
    FILE* out = popen(("DISPLAY=" + name_ + " " + tool + " 2>/dev/null").c_str(), "r");
    if (!out) return "";
    char line[64] = {};
    const bool read = std::fgets(line, sizeof line, out) != nullptr;
    pclose(out);
    std::string text = read ? line : "";
    return text.substr(0, text.find('\n'));
  }

 private:
  bool Start(int number) {
    if (!StartXvfb(number, "1280x800x24", pid_, options_)) return false;
    name_ = ":" + std::to_string(number);
    return true;
  }
  bool Answers() const { return std::system(("xdpyinfo -display " + name_ + " >/dev/null 2>&1").c_str()) == 0; }
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  std::vector<std::string> options_;
  pid_t pid_ = -1;
  std::string name_;
};

// Whether the game could not open its window at all on the virtual display (seen once under
// a heavily loaded machine): then there is no window to take away, and nothing to judge.
std::string NoWindowOpened(const std::string& home) {
  const auto log = ReadFileBytes(home + "/Quillmoor/Glimmerdeck/ErrorLog.txt");
  if (!log || log->find("Graphics driver could not be created") == std::string::npos) return "";
  return *log + ReadFileBytes(home + "/output.txt").value_or("");
}

// Waits (up to a minute) for the game's window, then ends it from outside with `tool` and its
// X window id.
Ending FromOutside(const VirtualDisplay& display, const std::string& tool) {
  return {std::chrono::seconds(0), [&display, tool](pid_t) {
            const std::string window = display.Run("timeout 60 xdotool search --sync --name Glimmerdeck");
            if (!window.empty()) display.Run(tool + " " + window);
          }};
}

TEST(ExitCode, AWindowDestroyedByAnotherProgramClosesTheGameWithZero) {
  const VirtualDisplay display;
  if (display.name().empty()) GTEST_SKIP() << "no Xvfb, xdotool or xkill";
  const std::string home = MakeTempFolder();
  const GameRun run = RunGame(std::string(GLIMMER_BUILD_DIR) + "/glimmerdeck", home,
                              FromOutside(display, "xdotool windowclose"), display.name());
  if (const std::string log = NoWindowOpened(home); !log.empty())
    GTEST_SKIP() << "the virtual display took no window: " << log;
  EXPECT_TRUE(run.exited) << "ended by signal " << run.signal;
  EXPECT_EQ(run.code, 0);
  EXPECT_TRUE(fs::exists(home + "/Quillmoor/Glimmerdeck/GoodExit.dat")) << "the orderly quit ran";
  fs::remove_all(home);
}

TEST(ExitCode, ADisplayWithoutGlStillGetsAWindow) {
  const VirtualDisplay display({"-extension", "GLX"});
  if (display.name().empty()) GTEST_SKIP() << "no Xvfb, xdotool or xkill";
  const std::string home = MakeTempFolder();
  // Had the window failed, the error box (named as the window is) would be the one closed.
  const GameRun run = RunGame(std::string(GLIMMER_BUILD_DIR) + "/glimmerdeck", home,
                              FromOutside(display, "xdotool windowclose"), display.name());
  EXPECT_EQ(NoWindowOpened(home), "");
  EXPECT_TRUE(run.exited) << "ended by signal " << run.signal;
  EXPECT_EQ(run.code, 0);
  fs::remove_all(home);
}

TEST(ExitCode, ALostDisplayEndsWithOneAfterTheErrorLog) {
  const VirtualDisplay display;
  if (display.name().empty()) GTEST_SKIP() << "no Xvfb, xdotool or xkill";
  const std::string home = MakeTempFolder();
  const GameRun run =
      RunGame(std::string(GLIMMER_BUILD_DIR) + "/glimmerdeck", home, FromOutside(display, "xkill -id"), display.name());
  if (const std::string log = NoWindowOpened(home); !log.empty())
    GTEST_SKIP() << "the virtual display took no window: " << log;
  EXPECT_TRUE(run.exited) << "ended by signal " << run.signal;
  EXPECT_EQ(run.code, 1);
  const auto log = ReadFileBytes(home + "/Quillmoor/Glimmerdeck/ErrorLog.txt");
  ASSERT_TRUE(log.has_value());
  EXPECT_NE(log->find("The connection to the display was lost."), std::string::npos) << *log;
  fs::remove_all(home);
}

}  // namespace
