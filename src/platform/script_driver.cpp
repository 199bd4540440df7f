// The test driver's script runner.
#include "platform/script_driver.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "platform/draw.h"
#include "platform/game.h"
#include "platform/image_codec.h"
#include "platform/input.h"
#include "platform/loading_screen.h"
#include "platform/present_filter.h"
#include "platform/process_stats.h"
#include "platform/strings.h"
#include "platform/timing.h"

namespace {
std::map<std::string, ScriptDriver::DumpField>& DumpFields() {
  // Both built-in fields check GamePtr, so a dump also works before the game object exists.
  static std::map<std::string, ScriptDriver::DumpField> fields{
      {"screen", [] { return TDumpValue(GamePtr && Game.CurrentTScreen ? Game.CurrentTScreen->name : ""); }},
      {"fading", [] { return TDumpValue(GamePtr ? Game.Fading() : 0); }},
  };
  return fields;
}

// RunLine looks here only after its built-in names, so a command registered as "ticks" would never
// run.
std::map<std::string, ScriptDriver::Command>& Commands() {
  static std::map<std::string, ScriptDriver::Command> commands;
  return commands;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The whole word as a finite number; false for anything else ("12x", "nan", "").
bool ReadNumber(const std::string& word, double& out) {
  const char* end = word.data() + word.size();
  // from_chars stops at the first character it can't use, so "12x" leaves ptr short of end. It
  // does accept "nan" and "inf", which isfinite then refuses.
  const auto read = std::from_chars(word.data(), end, out);
  return read.ec == std::errc() && read.ptr == end && std::isfinite(out);
}

// Real milliseconds since launch at the first frame presented on each screen, for the cost line.
std::map<std::string, double>& FirstFrameMs() {
  static std::map<std::string, double> firstFrames;
  return firstFrames;
}

// A frame identical to the one on screen is not presented, so the count of presented frames tells
// whether this one reached the display.
void DrawFrame() {
  const PresentFilter* filter = ActivePresentFilter();
  const long before = filter ? filter->Presented() : 0;
  Game.ScreenDraw();
  // try_emplace leaves an existing entry alone, so a later visit to the screen does not change its
  // time. Without a filter every drawn frame counts as presented.
  if (Game.CurrentTScreen && (!filter || filter->Presented() != before))
    FirstFrameMs().try_emplace(Game.CurrentTScreen->name, MsSinceLaunch());
}

double FirstFrameMsOn(const std::string& screen) {
  auto found = FirstFrameMs().find(screen);
  return found == FirstFrameMs().end() ? 0 : found->second;
}

// At 5 ms a tick this draws one frame per 15 ms of virtual time.
constexpr int kTicksPerFrame = 3;
constexpr int kMaxTicks = 100000000;
}  // namespace

void ScriptDriver::AddDumpField(const std::string& name, DumpField field) { DumpFields()[name] = std::move(field); }
void ScriptDriver::AddCommand(const std::string& name, Command command) { Commands()[name] = std::move(command); }

// The driver lives for this one line, so a quit seen here does not stop later calls, and what
// "dump" or "cost" prints is dropped.
bool RunScriptLine(const std::string& line, std::string& error) {
  ScriptDriver driver;
  std::ostringstream ignored;
  return driver.RunLine(line, ignored, error);
}

bool ScriptClick(float x, float y, std::string& error) {
  return RunScriptLine("click " + FloatToText(x) + " " + FloatToText(y), error);
}

// Draws anew because the last frame from Ticks can be two ticks old. It bypasses DrawFrame, so a
// frame shown only here gets no first-frame time.
bool SaveFrame(const std::string& path) {
  if (!Renderer()) return false;
  Game.ScreenDraw();
  Pixmap frame;
  if (!Renderer()->ReadPixels(frame)) return false;
  return SavePng(path, frame);
}

void ScriptDriver::Ticks(int n) {
  for (int i = 0; i < n && !quit_; ++i) {
    AdvanceVirtualClock(5.0);
    // Moves the logic clock's last time along with the virtual clock, so the gap between them
    // stays the same while the ticks are run by hand here.
    Game.FixedRateLogic.lastMs += 5.0;
    if (Game.RunTick(1.0f) < 0) quit_ = true;
    // The count carries over between commands: from zero, "ticks 7" draws after ticks 3 and 6 and
    // leaves one towards the next frame. The tick that quits still draws if a frame is due.
    if (++ticksSinceFrame_ >= kTicksPerFrame) {
      ticksSinceFrame_ = 0;
      DrawFrame();
    }
  }
}

std::string ScriptDriver::Dump() const {
  TDumpValue dump = TDumpValue::Object();
  // The map is sorted, so fields are set in name order whatever order they were registered in.
  for (const auto& [name, field] : DumpFields()) dump.Set(name, field());
  return dump.Text();
}

bool ScriptDriver::RunLine(const std::string& rawLine, std::ostream& out, std::string& error) {
  std::string line = Trim(rawLine);
  if (line.empty() || line[0] == '#') return true;
  std::vector<std::string> w = Words(line);
  const std::string& cmd = w[0];
  // The extra one is the command word itself: "click 10" has two words and needs three. Surplus
  // words are ignored.
  auto need = [&](size_t n) {
    if (w.size() >= n + 1) return true;
    error = "'" + cmd + "' needs " + std::to_string(n) + " argument(s)";
    return false;
  };
  double a = 0, b = 0;
  if (cmd == "ticks") {
    if (!need(1)) return false;
    // The range is checked while the value is still a double, so the cast below can't overflow;
    // "-1" and "2.5" are refused.
    if (!ReadNumber(w[1], a) || a < 0 || a != std::floor(a) || a > kMaxTicks) {
      error = "'ticks' needs a whole number from 0 to " + std::to_string(kMaxTicks) + ", not '" + w[1] + "'";
      return false;
    }
    Ticks(static_cast<int>(a));
  } else if (cmd == "move" || cmd == "click" || cmd == "press" || cmd == "release") {
    if (!need(2)) return false;
    if (!ReadNumber(w[1], a) || !ReadNumber(w[2], b)) {
      error = "'" + cmd + "' needs two numbers, not '" + w[1] + " " + w[2] + "'";
      return false;
    }
    // The pointer moves before the button changes, so a press lands on the target. A plain "move"
    // runs no tick; the next command that ticks sees the new position.
    Game.Mouse.MoveTo(static_cast<float>(a), static_cast<float>(b));
    if (cmd == "click") {
      Game.Mouse.Press(1);
      // The game gets one tick with the button down; the release is left for the next tick, which
      // a later command must run.
      Ticks(1);
      Game.Mouse.Release(1);
    } else if (cmd == "press" || cmd == "release") {
      // The button stays as left across later lines, so a drag spans several commands.
      if (cmd == "press")
        Game.Mouse.Press(1);
      else
        Game.Mouse.Release(1);
      Ticks(1);
    }
  } else if (cmd == "key") {
    if (!need(1)) return false;
    // Takes everything after the first space, so a key name containing spaces arrives whole.
    int vk = VirtualKeyFromName(line.substr(line.find(' ') + 1));
    if (!vk) {
      error = "unknown key '" + w[1] + "'";
      return false;
    }
    Game.Keys.Press(vk, false);
    Ticks(1);
    Game.Keys.Release(vk);
  } else if (cmd == "type") {
    // Cut from the line after "type " rather than joined from the words, so runs of spaces inside
    // the text survive. A bare "type" does nothing and succeeds.
    std::string text = line.size() > 5 ? line.substr(5) : "";
    for (size_t i = 0; i < text.size();) {
      // NextCodePoint advances i past the character it reads, which is why the loop has no step of
      // its own.
      Game.Keys.Type(NextCodePoint(text, i));
      Ticks(1);
    }
  } else if (cmd == "shot") {
    if (!need(1)) return false;
    if (!SaveFrame(w[1])) {
      error = "could not save the frame to " + w[1];
      return false;
    }
  } else if (cmd == "expect-screen") {
    if (!need(1)) return false;
    std::string current = Game.CurrentTScreen ? Game.CurrentTScreen->name : "";
    if (!EqualsNoCase(current, w[1])) {
      error = "expected screen '" + w[1] + "' but the screen is '" + current + "'";
      return false;
    }
  } else if (cmd == "dump") {
    out << Dump() << "\n";
    // Flushed at once so that a program reading through a pipe gets the answer while the script is
    // still running.
    out.flush();
  } else if (cmd == "cost") {
    // Real time and memory differ from run to run, so they stay out of the dump.
    const TLoadingScreen* loading = Game.LoadingScreen;
    const PresentFilter* filter = ActivePresentFilter();
    out << "{\"presented\":" << (filter ? filter->Presented() : 0)
        << ",\"skipped\":" << (filter ? filter->Skipped() : 0) << ",\"loadingMs\":" << (loading ? loading->WorkMs() : 0)
        << ",\"readyMs\":" << (loading ? loading->ReadyMs() : 0) << ",\"titleMs\":" << FirstFrameMsOn("title")
        << ",\"privateKb\":" << PrivateMemoryKb() << "}\n";
    out.flush();
  } else if (auto found = Commands().find(cmd); found != Commands().end()) {
    // The handler gets the arguments without the command's name and must check their number
    // itself.
    return found->second(std::vector<std::string>(w.begin() + 1, w.end()), error);
  } else {
    error = "unknown command '" + cmd + "'";
    return false;
  }
  return true;
}

// Returns 1 at the first failing line and runs nothing after it, or 0 at the end of the script or
// once the game quits. Blank and comment lines count towards the reported line number.
int ScriptDriver::Run(std::istream& script, std::ostream& out, std::ostream& err) {
  int lineNo = 0;
  for (std::string line; std::getline(script, line);) {
    ++lineNo;
    std::string error;
    if (!RunLine(line, out, error)) {
      err << "line " << lineNo << ": " << error << "\n";
      return 1;
    }
    if (quit_) break;
  }
  return 0;
}
