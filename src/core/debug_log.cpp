#include "core/debug_log.h"

#include <cstdio>

#include "platform/date_time.h"
#include "platform/files.h"
#include "platform/game.h"

int LogEnabled = 0;

int DebugLog(const std::string& message) {
  if (!LogEnabled) return 0;
  std::printf("DebugLog:%s %s\n", CurrentTime().c_str(), message.c_str());
  std::fflush(stdout);
  if (!GamePtr || Game.SubPath.empty()) return 0;
  // Opened and closed for every line, so a crash loses nothing; a file that cannot be opened
  // (read-only, a symbolic link) leaves the line on standard output only.
  AppendLine(Game.SubPath + "LOG" + CurrentDate() + ".log", CurrentTime() + ": " + message);
  return 0;
}
