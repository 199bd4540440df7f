#include "platform/x11_display_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>

#include "platform/errors.h"
#include "platform/log.h"

namespace sdl {
namespace {

std::atomic<unsigned long> watchedWindow{0};
std::atomic<bool> windowLost{false};
// Enough to tell what went wrong without filling the log a frame at a time.
constexpr int kErrorsLogged = 10;
std::atomic<int> errorsLogged{0};

int OnXError(Display* display, XErrorEvent* error) {
  // Once the window is gone, every request naming it or its drawing surface fails; those are
  // the loss itself, not news.
  if ((error->error_code == BadWindow || error->error_code == BadDrawable) && error->resourceid == watchedWindow) {
    windowLost = true;
    return 0;
  }
  if (errorsLogged++ >= kErrorsLogged) return 0;
  char text[256] = {};
  XGetErrorText(display, error->error_code, text, sizeof text);
  PlatformLog("X error ignored: " + std::string(text) + " (request " + std::to_string(error->request_code) + ")");
  return 0;
}

int OnXIOError(Display*) {
  // The connection is gone: nothing graphical can be released any more, and Xlib does not let
  // this handler return. The note is written, and the process ends without its destructors.
  WriteErrorLog("The connection to the display was lost.");
  std::fputs("The connection to the display was lost.\n", stderr);
  _exit(1);
}

}  // namespace

void WatchDisplay(void* sdlWindow) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(static_cast<SDL_Window*>(sdlWindow), &info) || info.subsystem != SDL_SYSWM_X11) return;
  watchedWindow = info.info.x11.window;
  windowLost = false;
  XSetErrorHandler(OnXError);
  XSetIOErrorHandler(OnXIOError);
}

bool WindowLost() { return windowLost; }

}  // namespace sdl
