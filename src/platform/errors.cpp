// Error reporting: the log line, "ErrorLog.txt", the message and, when fatal, the exit.
#include "platform/errors.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/date_time.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/game.h"
#include "platform/image_font.h"
#include "platform/log.h"
#include "platform/sdl_context.h"
#include "platform/strings.h"
#include "platform/word_wrap.h"
#include "platform/x11_display_watch.h"

int StartedFlag = 0;
int StartupStageCode = 0;
FatalExitHook OnFatalError = nullptr;
TeardownHook OnProcessEnd = nullptr;

namespace {

bool HaveDisplay() { return GamePtr && Game.Backend == BackendKind::Window && SDL_WasInit(SDL_INIT_VIDEO); }

// The in-game box: drawn in its own loop until a key or a mouse button is hit.
void ShowErrorBox(const std::string& message) {
  TImageFont* font = Game.DefaultFont;
  if (!font || !Renderer()) {
    ShowMessageBox(Game.Title, message);
    return;
  }
  Game.FlushInput();
  // Wrapped inside the box's 10-pixel margins (a long path included); the box grows downwards
  // from its place when the lines and the prompt need more than its 100 pixels.
  const std::vector<std::string> lines = WrapBreakingWords(SplitLines(message), 600 - 2 * 10, font);
  const float lineHeight = static_cast<float>(font->Height());
  const float height = std::max(100.0f, 10 + lineHeight * static_cast<float>(lines.size() + 1) + 2 * 10);
  for (;;) {
    Game.PumpEvents();
    if (Game.Keys.AnyKeyHit() || Game.Mouse.GetMh(0) || Game.CloseRequested()) break;
    ResetDrawState();
    Cls();
    SetColor(48, 48, 56);
    DrawRect(212, 334, 600, height, 1);
    SetColor(255, 255, 255);
    SetImageFont(font);
    float y = 344;
    for (const std::string& line : lines) {
      DrawText(line, 222, y);
      y += lineHeight;
    }
    DrawTextCentred("<press any key>", 512, 334 + height - 10 - lineHeight);
    Flip(1);
    SDL_Delay(10);
  }
  Game.FlushInput();
  ResetDrawState();
}

[[noreturn]] void EndProcess(const std::string& message) {
  if (OnFatalError) OnFatalError(message);
  if (OnProcessEnd) OnProcessEnd();
  Audio.Close();
  std::fflush(stdout);
  if (!sdl::WindowLost()) SDL_Quit();  // see CloseWindow
  std::exit(1);
}

}  // namespace

void WriteErrorLog(const std::string& message) {
  // An error before the folders are set up still leaves its note in the shared folder.
  std::string folder = GamePtr && !Game.SubPath.empty() ? Game.SubPath : UserDataFolder() + "Quillmoor/Glimmerdeck/";
  CreateFolders(folder, 0700);
  std::string text = "Date: " + CurrentDate() + "\r\nTime: " + CurrentTime() + "\r\n" + message + "\r\n";
  ReplaceFileNoFollow(folder + "ErrorLog.txt", text);
}

void ShowMessageBox(const std::string& title, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  if (!HaveDisplay()) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), sdl::Window());
  if (GamePtr) Game.FixedRateLogic.Init();
}

void ccRunTimeError(const std::string& message, int fatal) {
  PlatformLog("ccRunTimeError - message = " + message);
  WriteErrorLog(message);
  if (StartedFlag) {
    if (HaveDisplay())
      ShowErrorBox(message);
    else
      std::fprintf(stderr, "%s\n", message.c_str());
  } else {
    // Before the start-up's try block the error travels as an exception to the outer catch.
    ShowMessageBox(GamePtr ? Game.Title : "Error", message);
    throw RunTimeError(message);
  }
  if (fatal) EndProcess(message);
}

void ReportException(const std::exception& e) {
  std::string message = e.what();
  if (dynamic_cast<const RunTimeError*>(&e) && StartupStageCode != 0)
    message = "(" + std::to_string(StartupStageCode) + ") " + message;
  if (GamePtr) {
    Game.GraphicsClose();
    Game.ShowSystemPointer(1);
  }
  WriteErrorLog(message);
  ShowMessageBox(GamePtr ? Game.Title : "Error", message);
}
