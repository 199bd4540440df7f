/*
 * Checks where PlatformLog sends a line: to standard output with a newline added, or to an
 * installed hook instead, and to standard output again once SetLogHook(nullptr) removes the hook.
 */
#include "platform/log.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<std::string> hooked;
void Record(const std::string& text) { hooked.push_back(text); }
}  // namespace

TEST(Log, StandardOutputUntilAHookIsInstalled) {
  testing::internal::CaptureStdout();
  PlatformLog("DebugLog: 10:00:00 Starting..");
  SetLogHook(Record);
  PlatformLog("through the hook");
  SetLogHook(nullptr);
  PlatformLog("AppArgs = LOG");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "DebugLog: 10:00:00 Starting..\nAppArgs = LOG\n");
  EXPECT_EQ(hooked, std::vector<std::string>{"through the hook"});
}
