#pragma once
// Internal to the platform: the SDL window and renderer shared by the video, event and message
// box code. Nothing outside src/platform/ includes this.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/render_backend.h"

namespace sdl {
struct VideoMode {
  bool fullScreen = false;
  bool wide = false;
  bool letterbox = true;
  int driver = 0;  // 0 SDL's choice, 1 opengl, 2 opengles2, 3 software
  bool vsync = true;
  int windowX = -1, windowY = -1;
};

// SDL's video subsystem, started early so the desktop size is known before any window.
bool InitVideo();
SDL_Window* Window();
SDL_Renderer* RendererHandle();
// Opens the window and its renderer; nullptr with `error` set when no driver works.
std::unique_ptr<RenderBackend> OpenWindow(const VideoMode& mode, const std::string& title, std::string& error);
void ApplyMode(const VideoMode& mode);
void CloseWindow();
}  // namespace sdl
