// The error reporter: the log line, "ErrorLog.txt" on every path, the stage prefix and the tiers.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/log.h"
#include "support/headless_game.h"

namespace {
// Capture is a plain function with no state of its own, so the lines it receives land in this
// namespace-level vector. It outlives each fixture, which is why SetUp empties it before hooking
// in.
std::vector<std::string> logged;
void Capture(const std::string& line) { logged.push_back(line); }

class Errors : public ::testing::Test {
 protected:
  HeadlessGame h;
  void SetUp() override {
    logged.clear();
    SetLogHook(Capture);
  }
  void TearDown() override {
    // The hook and the two globals belong to the whole process. Left as they are, a stage code or
    // a set flag would change how errors behave in the next test of the same binary.
    SetLogHook(nullptr);
    StartedFlag = 0;
    StartupStageCode = 0;
  }
  std::string ErrorLog() { return ReadFileBytes(Game.SubPath + "ErrorLog.txt").value_or(""); }
};

TEST_F(Errors, AFatalErrorLogsWritesTheErrorLogAndEnds) {
  StartedFlag = 1;
  EXPECT_THROW(ccRunTimeError("Image 'X' was Not found in the ImageBank", 1), FatalErrorSeen);
  ASSERT_FALSE(logged.empty());
  EXPECT_EQ(logged.back(), "ccRunTimeError - message = Image 'X' was Not found in the ImageBank");
  std::string text = ErrorLog();
  // rfind with start 0 can match at index 0 alone, so this checks that the log begins with "Date:
  // ".
  EXPECT_EQ(text.rfind("Date: ", 0), 0u) << text;
  EXPECT_NE(text.find("\r\nTime: "), std::string::npos);
  EXPECT_NE(text.find("\r\nImage 'X' was Not found in the ImageBank\r\n"), std::string::npos);
}

TEST_F(Errors, BeforeTheStartTheErrorIsThrownAfterTheLogIsWritten) {
  StartedFlag = 0;
  // The second argument is 0, yet with StartedFlag at 0 the call still throws. The log is read
  // after the throw, so it has to be on disk by then.
  EXPECT_THROW(ccRunTimeError("early", 0), RunTimeError);
  EXPECT_NE(ErrorLog().find("early"), std::string::npos);
}

TEST_F(Errors, ANonFatalErrorAfterTheStartLetsTheCallerGoOn) {
  StartedFlag = 1;
  EXPECT_NO_THROW(ccRunTimeError("soft", 0));
  EXPECT_NE(ErrorLog().find("soft"), std::string::npos);
}

TEST_F(Errors, TheErrorLogIsReplacedAndNeverFollowsALink) {
  StartedFlag = 1;
  EXPECT_NO_THROW(ccRunTimeError("first", 0));
  EXPECT_NO_THROW(ccRunTimeError("second", 0));
  EXPECT_EQ(ErrorLog().find("first"), std::string::npos);
  std::string target = h.home() + "/victim.txt";
  WriteFileAtomic(target, "keep");
  // create_symlink fails when the name is taken, so the plain file left by "second" goes first.
  std::filesystem::remove(Game.SubPath + "ErrorLog.txt");
  std::filesystem::create_symlink(target, Game.SubPath + "ErrorLog.txt");
  EXPECT_NO_THROW(ccRunTimeError("third", 0));
  EXPECT_EQ(ReadFileBytes(target).value_or(""), "keep");
}

TEST_F(Errors, ReportedRunTimeErrorsCarryTheStageCodeOnceTheGraphicsAreOpen) {
  StartupStageCode = 139;
  ReportException(RunTimeError("Not a menu file!"));
  EXPECT_NE(ErrorLog().find("(139) Not a menu file!"), std::string::npos);
  StartupStageCode = 0;
  // With the stage code back at 0 the message stands alone between its line breaks, which leaves
  // no room for a "(139) " style prefix.
  ReportException(std::runtime_error("plain"));
  EXPECT_NE(ErrorLog().find("\r\nplain\r\n"), std::string::npos);
}
}  // namespace
