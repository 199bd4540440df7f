#include "platform/graphics_preload.h"

#include <dlfcn.h>

#include <cstdlib>
#include <thread>

namespace {
std::jthread preload;

// Opened as SDL, GLVND and Mesa's loader open them, so their own opens later find them loaded and
// bound (the handles stay open, as theirs do). Mesa's drivers are one file under every driver
// name, so its software one stands for all of them; drivers looked for elsewhere are left alone.
void LoadLibraries() {
  dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
  dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!std::getenv("LIBGL_DRIVERS_PATH")) dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_GLOBAL);
}
}  // namespace

void StartGraphicsPreload() {
  if (!preload.joinable()) preload = std::jthread(LoadLibraries);
}

void FinishGraphicsPreload() {
  if (preload.joinable()) preload.join();
}
