#pragma once
// The game's debug-log lines written while an action runs, without their "DebugLog:" and time.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/debug_log.h"
#include "platform/strings.h"

inline std::vector<std::string> DebugLogLinesOf(const std::function<void()>& action) {
  LogEnabled = 1;
  testing::internal::CaptureStdout();
  try {
    action();
  } catch (...) {
    testing::internal::GetCapturedStdout();
    LogEnabled = 0;
    throw;
  }
  const std::string out = testing::internal::GetCapturedStdout();
  LogEnabled = 0;
  // Each line is "DebugLog:" + time + " " + text; the text follows the first blank.
  std::vector<std::string> lines;
  for (const std::string& line : SplitLines(out)) {
    const size_t blank = line.find(' ');
    if (StartsWith(line, "DebugLog:") && blank != std::string::npos) lines.push_back(line.substr(blank + 1));
  }
  return lines;
}
