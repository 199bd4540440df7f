#include "platform/log.h"

#include <cstdio>

namespace {
LogHook hook = nullptr;
}  // namespace

void SetLogHook(LogHook newHook) { hook = newHook; }

void PlatformLog(const std::string& text) {
  if (hook) {
    hook(text);
    return;
  }
  // Flushed per line so the last lines before a crash are not lost.
  const std::string line = text + "\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}
