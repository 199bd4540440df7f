// The debug log: silent without "LOG", standard output before the application object exists,
// and the day's file afterwards.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/debug_log.h"
#include "platform/date_time.h"
#include "platform/files.h"
#include "support/headless_game.h"

namespace {

// Works out the path on each call from the current folder and date, so it must be called while the
// test's HeadlessGame is alive.
std::string LogFile() { return Game.SubPath + "LOG" + CurrentDate() + ".log"; }

TEST(DebugLog, WritesNothingWithoutTheLogArgument) {
  HeadlessGame h;
  LogEnabled = 0;
  testing::internal::CaptureStdout();
  DebugLog("quiet");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_FALSE(FileExists(LogFile()));
}

TEST(DebugLog, PrintsAndAppendsTimedLines) {
  HeadlessGame h;
  LogEnabled = 1;
  testing::internal::CaptureStdout();
  DebugLog("one");
  DebugLog("two");
  std::string out = testing::internal::GetCapturedStdout();
  // The switch is global, so it is turned off before the checks and does not carry over into later
  // tests.
  LogEnabled = 0;
  // Finding the text at position 0 checks that the output begins with it.
  EXPECT_EQ(out.rfind("DebugLog:", 0), 0u);
  EXPECT_NE(out.find(" one\n"), std::string::npos);
  std::string file = ReadFileBytes(LogFile()).value_or("");
  // The file's lines end in a carriage return and a line feed, unlike the printed ones. An absent
  // file reads as empty text and fails here.
  EXPECT_NE(file.find(": one\r\n"), std::string::npos) << file;
  // Finding the second line beside the first shows that the log appends.
  EXPECT_NE(file.find(": two\r\n"), std::string::npos);
}

TEST(DebugLog, AnUnwritableLogFileLeavesTheLineOnStandardOutput) {
  HeadlessGame h;
  std::filesystem::create_directory(LogFile());  // a folder where the file should be
  LogEnabled = 1;
  testing::internal::CaptureStdout();
  DebugLog("still printed");
  std::string out = testing::internal::GetCapturedStdout();
  LogEnabled = 0;
  EXPECT_NE(out.find("still printed"), std::string::npos);
}

}  // namespace
