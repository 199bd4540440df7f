// The game from launch to the title in a real window: a private Xvfb (1280x1024) with openbox,
// Mesa's software GL and OpenAL's null device, a fresh data home for each of three runs. The
// window's pixels are read every 3 ms through X to see the splash, the loading, the intro and
// the title appear; Space is sent 700 ms after the intro's first frame. Every figure is the
// median of the three runs:
//   toSplashMs        launch to the splash's first visible frame
//   splashToLoadingMs the splash gone black to the loading's first frame
//   loadingMs         the loading's first frame to the start of its 0.3 s fade
//   loadingToIntroMs  the loading faded to black to the intro's first frame
//   keyToTitleMs      Space to the title's first frame, less the intro's 0.3 s fade
//   workMs            launch to the title beyond the fixed 5 s splash and the two fades: the
//                     intro's first frame less 5.3 s, plus keyToTitleMs
// A frame counts as seen when it reaches the X server, so a frame's drawing and the poll's
// 3 ms are inside every figure.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/xvfb_server.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// GLIMMER_WINDOW_GAME names another build of the game beside the same data folder (an older
// binary copied into the build folder, to compare the two in turn).
const std::string kGame = std::getenv("GLIMMER_WINDOW_GAME")
                              ? std::string(std::getenv("GLIMMER_WINDOW_GAME"))
                              : fs::path(GLIMMER_TEST_DATA_DIR).parent_path().string() + "/glimmerdeck";
constexpr auto kPoll = std::chrono::milliseconds(3);
constexpr double kSplashMs = 5000, kFadeMs = 300;
constexpr double kKeyAfterIntroMs = 700;
// Rows of the 1024x768 window read at each poll: across the splash picture, the loading's text
// and bar (668 is the bar, below everything the splash shows) and the screens after them.
constexpr std::array<int, 7> kRows = {60, 200, 300, 336, 420, 520, 668};
constexpr int kBarRow = 668;
// A fade's last frames and the first of a fade-in are nearly black: a screen counts as gone
// below this, and the title, which fades in from black, as shown above it.
constexpr int kDark = 8;

bool HasTool(const char* name) {
  return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

pid_t Spawn(const std::function<void()>& child) {
  const pid_t pid = fork();
  if (pid == 0) {
    child();
    _exit(127);
  }
  return pid;
}

void Stop(pid_t& pid, int signal = SIGTERM) {
  if (pid <= 0) return;
  kill(pid, signal);
  waitpid(pid, nullptr, 0);
  pid = -1;
}

// Requests that name a window not yet mapped, or one already gone, fail; the poll just sees
// nothing that time.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// Xvfb on a display number of its own and openbox on it, which gives the window its focus.
class PrivateDisplay {
 public:
  PrivateDisplay() {
    for (int attempt = 0; attempt < 20 && !display_; ++attempt) {
      const int number = 100 + (static_cast<int>(getpid()) * 37 + attempt * 101) % 800;
      if (StartServer(number)) display_ = XOpenDisplay(name_.c_str());
      if (!display_) Stop(server_);
    }
    if (!display_) return;
    XSetErrorHandler(IgnoreXError);
    wm_ = Spawn([this] {
      setenv("DISPLAY", name_.c_str(), 1);
      freopen("/dev/null", "w", stdout);
      freopen("/dev/null", "w", stderr);
      execlp("openbox", "openbox", static_cast<char*>(nullptr));
    });
    // openbox names itself on the root window once it manages windows.
    const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    for (int i = 0; i < 500 && !RootHas(check); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ~PrivateDisplay() {
    if (display_) XCloseDisplay(display_);
    Stop(wm_);
    Stop(server_);
  }
  Display* display() const { return display_; }
  const std::string& name() const { return name_; }

 private:
  bool StartServer(int number) {
    if (!StartXvfb(number, "1280x1024x24", server_)) return false;
    name_ = ":" + std::to_string(number);
    return true;
  }
  bool RootHas(Atom property) const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display_, DefaultRootWindow(display_), property, 0, 1, False, AnyPropertyType, &type, &format,
                       &count, &after, &data);
    if (data) XFree(data);
    return type != None;
  }

  Display* display_ = nullptr;
  std::string name_;
  pid_t server_ = -1, wm_ = -1;
};

// The game's window, looked for under the root and inside the window manager's frames.
Window FindGameWindow(Display* display, Window parent, int depth = 0) {
  Window root = 0, up = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    char* name = nullptr;
    if (XFetchName(display, children[i], &name) && name) {
      XWindowAttributes attributes{};
      if (std::strncmp(name, "Glimmerdeck", 11) == 0 && XGetWindowAttributes(display, children[i], &attributes) &&
          attributes.map_state == IsViewable)
        found = children[i];
      XFree(name);
    }
    if (!found && depth < 2) found = FindGameWindow(display, children[i], depth + 1);
  }
  if (children) XFree(children);
  return found;
}

// The brightest channel in the rows above the loading's picture (lit by the splash, the intro
// and the title, never by the loading) and in the loading bar's row.
struct Look {
  int upper = 0;
  int bar = 0;
};

Look Read(Display* display, Window window) {
  Look look;
  for (int y : kRows) {
    XImage* row = XGetImage(display, window, 0, y, 1024, 1, AllPlanes, ZPixmap);
    if (!row) continue;
    int brightest = 0;
    for (int x = 0; x < row->width; ++x) {
      const unsigned long pixel = XGetPixel(row, x, 0);
      for (int shift : {0, 8, 16}) brightest = std::max(brightest, static_cast<int>((pixel >> shift) & 0xff));
    }
    XDestroyImage(row);
    int& into = y == kBarRow ? look.bar : look.upper;
    into = std::max(into, brightest);
  }
  return look;
}

void SendSpace(Display* display, Window window) {
  XKeyEvent key{};
  key.display = display;
  key.window = window;
  key.root = DefaultRootWindow(display);
  key.time = CurrentTime;
  key.same_screen = True;
  key.keycode = XKeysymToKeycode(display, XK_space);
  for (int type : {KeyPress, KeyRelease}) {
    key.type = type;
    XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
               reinterpret_cast<XEvent*>(&key));
  }
  XFlush(display);
}

struct Run {
  double toSplash, splashToLoading, loading, loadingToIntro, keyToTitle, work;
};

// One launch to the title; nothing when a step was not seen within its time.
std::optional<Run> LaunchToTitle(const PrivateDisplay& x) {
  std::string pattern = (fs::temp_directory_path() / "glimmer-window-XXXXXX").string();
  const std::string home = mkdtemp(pattern.data());
  const auto launch = Clock::now();
  pid_t game = Spawn([&] {
    setenv("DISPLAY", x.name().c_str(), 1);
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    freopen((home + "/output.txt").c_str(), "w", stdout);
    dup2(fileno(stdout), fileno(stderr));
    chdir(fs::path(kGame).parent_path().c_str());
    execl(kGame.c_str(), kGame.c_str(), static_cast<char*>(nullptr));
  });
  auto ms = [&](Clock::time_point t) { return std::chrono::duration<double, std::milli>(t - launch).count(); };

  // Each step waits for a look, in order; its time is the poll that first saw it. After the
  // intro's fade the title's load shows the loading picture again (the upper rows dark), then
  // the title fades in.
  enum Step { kSplash, kSplashGone, kLoading, kLoadingGone, kIntro, kIntroGone, kTitle, kDone };
  const std::array<std::function<bool(const Look&)>, kDone> reached = {
      [](const Look& l) { return l.upper > 0; },    [](const Look& l) { return l.upper == 0; },
      [](const Look& l) { return l.bar > 0; },      [](const Look& l) { return l.bar <= kDark; },
      [](const Look& l) { return l.upper > 0; },    [](const Look& l) { return l.upper <= kDark; },
      [](const Look& l) { return l.upper > kDark; }};
  std::array<double, kDone> seen{};
  int step = kSplash;
  Window window = 0;
  double keyAt = 0;
  const auto deadline = launch + std::chrono::seconds(60);
  for (auto next = launch; step < kDone && Clock::now() < deadline; next += kPoll) {
    std::this_thread::sleep_until(next);
    if (waitpid(game, nullptr, WNOHANG) == game) {
      game = -1;
      break;
    }
    if (!window && !(window = FindGameWindow(x.display(), DefaultRootWindow(x.display())))) continue;
    const double now = ms(Clock::now());
    if (step == kIntroGone && keyAt == 0) {
      if (now < seen[kIntro] + kKeyAfterIntroMs) continue;
      keyAt = now;
      SendSpace(x.display(), window);
      continue;
    }
    if (reached[step](Read(x.display(), window))) seen[step++] = now;
  }
  Stop(game);
  fs::remove_all(home);
  if (step < kDone) return std::nullopt;
  Run run;
  run.toSplash = seen[kSplash];
  run.splashToLoading = seen[kLoading] - seen[kSplashGone];
  run.loading = seen[kLoadingGone] - kFadeMs - seen[kLoading];
  run.loadingToIntro = seen[kIntro] - seen[kLoadingGone];
  run.keyToTitle = seen[kTitle] - keyAt - kFadeMs;
  run.work = seen[kIntro] - kSplashMs - kFadeMs + run.keyToTitle;
  return run;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_WindowLaunchToTitle(benchmark::State& state) {
  for (const char* tool : {"Xvfb", "openbox"})
    if (!HasTool(tool)) {
      state.SkipWithError(("skipped: no " + std::string(tool)).c_str());
      return;
    }
  if (!fs::exists(kGame)) {
    state.SkipWithError(("skipped: no " + kGame).c_str());
    return;
  }
  std::vector<Run> runs;
  for (auto _ : state) {
    const PrivateDisplay x;
    if (!x.display()) {
      state.SkipWithError("skipped: Xvfb did not start");
      return;
    }
    for (int i = 0; i < 3; ++i)
      if (auto run = LaunchToTitle(x)) runs.push_back(*run);
  }
  if (runs.size() < 3) {
    state.SkipWithError("the game did not reach the title in a window three times");
    return;
  }
  auto median = [&](double Run::*field) {
    std::vector<double> values;
    for (const Run& run : runs) values.push_back(run.*field);
    return Median(values);
  };
  state.counters["toSplashMs"] = median(&Run::toSplash);
  state.counters["splashToLoadingMs"] = median(&Run::splashToLoading);
  state.counters["loadingMs"] = median(&Run::loading);
  state.counters["loadingToIntroMs"] = median(&Run::loadingToIntro);
  state.counters["keyToTitleMs"] = median(&Run::keyToTitle);
  state.counters["workMs"] = median(&Run::work);
}

BENCHMARK(BM_WindowLaunchToTitle)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
