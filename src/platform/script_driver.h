#pragma once
// Runs a script against the booted game, one command a line:
//   ticks N | click X Y | move X Y | press X Y | release X Y | key NAME | type TEXT | shot FILE.png
//   | expect-screen NAME | dump | cost
// press and release move the pointer, then press or let go of the left button for one tick; the
// button stays as left, so a drag spans several lines.
// Each tick is one logic tick of 5 ms on the virtual clock; a frame is drawn every third tick
// and before every shot. `dump` prints one JSON object of observable state on one line, its
// fields added by the screens' script parts; `cost` prints one of what the run has cost, which
// differs between runs: frames presented and skipped, the loading screen's work and the time
// from launch to the loading's end and to the title's first frame in ms, and the private memory
// in KiB. README.md lists every
// command and field.
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "platform/dump_value.h"

class ScriptDriver {
 public:
  // A field of the dump: a name and a function giving its value.
  using DumpField = std::function<TDumpValue()>;
  static void AddDumpField(const std::string& name, DumpField field);
  // A further command: the arguments after its name; false fails the script with `error`.
  using Command = std::function<bool(const std::vector<std::string>& args, std::string& error)>;
  static void AddCommand(const std::string& name, Command command);

  // Returns 0 when every command ran and every expectation held, 1 otherwise.
  int Run(std::istream& script, std::ostream& out, std::ostream& err);
  // Runs one command line; false with `error` set on failure.
  bool RunLine(const std::string& line, std::ostream& out, std::string& error);
  void Ticks(int n);
  std::string Dump() const;

 private:
  int ticksSinceFrame_ = 0;
  bool quit_ = false;
};

// Runs one of the driver's lines from inside a command, its output dropped.
bool RunScriptLine(const std::string& line, std::string& error);
// A driver click at a point of the logical screen.
bool ScriptClick(float x, float y, std::string& error);

// Saves the current frame (drawn afresh) as PNG; false when the back end keeps no pixels.
bool SaveFrame(const std::string& path);
