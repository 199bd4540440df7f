#pragma once
// The game's one trace writer. Silent unless the program was started with "LOG".
#include <string>

extern int LogEnabled;

// Prints "DebugLog:" + time + " " + message and, once the application object exists, appends
// time + ": " + message to the day's "LOG" + date + ".log" in the shared folder. Always 0.
int DebugLog(const std::string& message);
