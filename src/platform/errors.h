#pragma once
// The failure tiers the game relies on.
#include <stdexcept>
#include <string>

// A data file that does not parse or has the wrong root element; caught by the start-up.
class RunTimeError : public std::runtime_error {
 public:
  explicit RunTimeError(const std::string& message) : std::runtime_error(message) {}
};

// 0 until the start-up's try block begins, then 1: selects how ccRunTimeError reports.
extern int StartedFlag;
// 0 before the graphics open, 139 once they are; prefixes reported run-time errors.
extern int StartupStageCode;

// Logs "ccRunTimeError - message = " + message, writes "ErrorLog.txt", shows the message
// (in-game box once started, else a system box and then throws RunTimeError); fatal ends the
// process with exit code 1.
void ccRunTimeError(const std::string& message, int fatal);
// Closes the graphics, shows the message with the stage prefix and writes "ErrorLog.txt".
void ReportException(const std::exception& e);
// Replaces "ErrorLog.txt" in the shared folder: "Date: ", "Time: ", then the message.
void WriteErrorLog(const std::string& message);
// A modal system message box; stderr only when there is no display.
void ShowMessageBox(const std::string& title, const std::string& text);

// Tests replace the process end of a fatal error (for example with a throw) to observe it.
using FatalExitHook = void (*)(const std::string& message);
extern FatalExitHook OnFatalError;
// The game's orderly teardown, run before a fatal error ends the process, so nothing holding a
// texture is left for the process's own exit to release after the graphics have gone.
using TeardownHook = void (*)();
extern TeardownHook OnProcessEnd;
