// The window, its renderer and the display toggles.
#include <SDL.h>

#include <algorithm>

#include "platform/display.h"
#include "platform/log.h"
#include "platform/sdl_context.h"
#include "platform/x11_display_watch.h"

std::unique_ptr<RenderBackend> MakeSdlRenderBackend(SDL_Renderer* renderer, bool vsync);

namespace sdl {
namespace {
SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;

const char* DriverName(int driver) {
  switch (driver) {
    case 1:
      return "opengl";
    case 2:
      return "opengles2";
    case 3:
      return "software";
    default:
      return nullptr;
  }
}

void WindowSize(const VideoMode& mode, int& w, int& h) {
  w = mode.wide ? 1366 : 1024;
  h = 768;
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && (desktop.w < w || desktop.h < h + 64)) {
    // Keep the logical shape but fit a small desktop, leaving room for the panels.
    float scale = std::min(desktop.w / static_cast<float>(w), (desktop.h - 64) / static_cast<float>(h));
    if (scale > 0.3f) {
      w = static_cast<int>(w * scale);
      h = static_cast<int>(h * scale);
    }
  }
}

void ApplyLogicalSize(const VideoMode& mode) {
  SDL_RenderSetLogicalSize(renderer, mode.wide ? 1366 : 1024, 768);
  SDL_RenderSetIntegerScale(renderer, SDL_FALSE);
  if (!mode.letterbox) {
    // Stretch to fill: independent x and y scale.
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    SDL_RenderSetScale(renderer, ow / (mode.wide ? 1366.0f : 1024.0f), oh / 768.0f);
  }
}
}  // namespace

bool InitVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

SDL_Window* Window() { return window; }
SDL_Renderer* RendererHandle() { return renderer; }

std::unique_ptr<RenderBackend> OpenWindow(const VideoMode& mode, const std::string& title, std::string& error) {
  if (!InitVideo()) {
    error = SDL_GetError();
    return nullptr;
  }
  int w = 0, h = 0;
  WindowSize(mode, w, h);
  Uint32 flags = SDL_WINDOW_SHOWN;
  if (mode.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  int x = mode.windowX >= 0 ? mode.windowX : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  int y = mode.windowY >= 0 ? mode.windowY : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  // The GL renderer makes a window without GL again, unmapping and mapping it; one made for
  // GL at once spares that. A display without GL still gets a window, for the software renderer.
  if (mode.driver == 0 || mode.driver == 1) {
    window = SDL_CreateWindow(title.c_str(), x, y, w, h, flags | SDL_WINDOW_OPENGL);
    if (!window) PlatformLog(std::string("No GL window: ") + SDL_GetError());
  }
  if (!window) window = SDL_CreateWindow(title.c_str(), x, y, w, h, flags);
  if (!window) {
    error = SDL_GetError();
    return nullptr;
  }
  // The chosen driver first, then SDL's own choice, then software.
  const char* tries[] = {DriverName(mode.driver), nullptr, "software"};
  for (int i = 0; i < 3 && !renderer; ++i) {
    if (i == 0 && !tries[0]) continue;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, tries[i] ? tries[i] : "");
    Uint32 rflags = (tries[i] && std::string(tries[i]) == "software") ? SDL_RENDERER_SOFTWARE : 0;
    if (mode.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
    renderer = SDL_CreateRenderer(window, -1, rflags);
    if (!renderer)
      PlatformLog(std::string("Renderer ") + (tries[i] ? tries[i] : "default") + " failed: " + SDL_GetError());
  }
  if (!renderer) {
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    window = nullptr;
    return nullptr;
  }
  WatchDisplay(window);
  ApplyLogicalSize(mode);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  return MakeSdlRenderBackend(renderer, (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0);
}

void ApplyMode(const VideoMode& mode) {
  if (!window || !renderer) return;
  SDL_SetWindowFullscreen(window, mode.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!mode.fullScreen) {
    int w = 0, h = 0;
    WindowSize(mode, w, h);
    SDL_SetWindowSize(window, w, h);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  SDL_RenderSetScale(renderer, 1, 1);
  ApplyLogicalSize(mode);
}

void CloseWindow() {
  // A window destroyed from outside is left as it is: taking its remains down waits for the
  // window's unmapping, which never comes, and the process ends next anyway.
  if (WindowLost()) {
    renderer = nullptr;
    window = nullptr;
    return;
  }
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  renderer = nullptr;
  window = nullptr;
}
}  // namespace sdl

bool ReadDesktopSize(int& w, int& h) {
  if (!sdl::InitVideo()) return false;
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return false;
  w = mode.w;
  h = mode.h;
  return true;
}
