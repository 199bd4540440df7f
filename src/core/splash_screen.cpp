/*
 * Shows the splash pictures one after another, blocking the caller. ShowSplashScreens gets the
 * paths from Pictures and gives each to RunSplash, whose TSplashScreen goes through Init,
 * InitTimes and DoSplash. DoSplash runs Phase for the fade in, the hold and the fade out, then
 * CleanUp. Init switches the game to polled input and CleanUp restores the former state, so the
 * two belong together.
 */
#include "core/splash_screen.h"

#include <algorithm>
#include <utility>

#include "core/debug_log.h"
#include "platform/date_time.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/game.h"
#include "platform/picture_cache.h"
#include "platform/timing.h"

namespace {
// Each loop draws one frame; a short sleep keeps the loop from spinning between vsyncs.
constexpr int kLoopSleepMs = 10;

bool Hit() {
  // The splash loop holds the caller, so events are pumped here before keys and buttons are asked.
  if (Game.PolledInput) Game.PumpEvents();
  return Game.Keys.AnyKeyHit() || Game.Mouse.MouseHit(1) || Game.Mouse.MouseHit(2) || Game.Mouse.MouseHit(3) ||
         Game.CloseRequested();
}
}  // namespace

int TSplashScreen::Init(const std::string& imagePath, const std::string& soundPath, int sound, int fadeSound) {
  Image = TGameImage::CreateFromImage(LoadImageOrExit(imagePath, 0), imagePath, 0);
  if (!soundPath.empty()) {
    Sample = LoadSoundFile(soundPath);
    if (Sample && fadeSound == 1) Sample->loop = 1;
  }
  Sound = sound;
  FadeSound = fadeSound;
  Game.FlushInput();
  OriginalPolledInputState = Game.PolledInput;
  Game.PolledInput = 1;
  return 0;
}

int TSplashScreen::InitTimes(int timeIn, int timeFull, int timeOut) {
  TimeIn = static_cast<float>(timeIn);
  TimeFull = static_cast<float>(timeFull);
  TimeOut = static_cast<float>(timeOut);
  return 0;
}

bool TSplashScreen::Phase(uint64_t& start, float lengthMs, float fromAlpha, float toAlpha) {
  for (;;) {
    float elapsed = static_cast<float>(Millisecs() - start);
    // A phase of length 0 ends here before it draws a frame.
    if (elapsed >= lengthMs) {
      // The next phase begins where this one was due to end, not a frame after it, so a
      // picture takes its three times and no more.
      start += static_cast<uint64_t>(lengthMs);
      return true;
    }
    float t = lengthMs > 0 ? std::clamp(elapsed / lengthMs, 0.0f, 1.0f) : 1.0f;
    // 875 ms into a 1750 ms fade in, t and alpha are both 0.5; the fade out runs the same formula
    // from 1 to 0.
    float alpha = fromAlpha + (toAlpha - fromAlpha) * t;
    Cls();
    SetBlend(BLEND_ALPHA);
    SetAlpha(alpha);
    DrawImage(*Image, static_cast<float>((1024 - Image->w) / 2), static_cast<float>((768 - Image->h) / 2));
    if (Channel && FadeSound == 1) Channel->SetVolume(alpha * Game.SoundVolume / 100.0f);
    Flip(1);
    // Emptied before it is called, so later frames find nothing to run.
    if (OnFirstFrame) std::exchange(OnFirstFrame, nullptr)();
    if (Hit()) return false;
    SleepMs(kLoopSleepMs);
  }
}

int TSplashScreen::DoSplash() {
  ResetDrawState();
  Cls();
  Flip(1);
  if (Sound && Sample) {
    if (FadeSound == 1) Sample->pitch = SampleRate;
    // A fading sound starts silent because Phase raises its volume along with the picture.
    Channel = Audio.Channels.PlayGameSound(Sample, nullptr, FadeSound == 1 ? 0.0f : 1.0f);
  }
  int result = 0;
  uint64_t phaseStart = Millisecs();
  // The first skipped phase ends the chain. phaseStart carries over: with RunSplash's times the
  // phases begin at 0, 1750 and 3500 ms and end at 5000.
  if (!Phase(phaseStart, TimeIn, 0, 1) || !Phase(phaseStart, TimeFull, 1, 1) || !Phase(phaseStart, TimeOut, 1, 0)) {
    ResetDrawState();
    Game.FlushInput();
    result = -1;
  }
  ResetDrawState();
  CleanUp();
  return result;
}

int TSplashScreen::CleanUp() {
  if (Channel) Channel->Stop();
  ResetDrawState();
  SetBlend(BLEND_SOLID);
  // Drops the key that skipped this picture, so it does not skip the next one as well.
  Game.FlushInput();
  // A game that was already polling before Init goes on polling.
  if (!OriginalPolledInputState) Game.PolledInput = 0;
  Game.FlushInput();
  return 0;
}

namespace {
std::string SplashFolder() { return Game.DataPrefix + "data/splash/"; }

std::string PortalSplashPath(int index) {
  std::string base = SplashFolder() + "portal" + (index == 0 ? "" : std::to_string(index));
  return FileExists(base + ".png") ? base + ".png" : base + ".jpg";
}

std::string MakerSplashPath() { return SplashFolder() + "Quillmoor.png"; }

// Every entry of the splash folder naming a portal counts, each logged when `log` is set.
int PortalSplashCount(bool log) {
  int count = 0;
  for (const std::string& entry : ListFolder(ResolvePath(SplashFolder())).value_or(std::vector<std::string>{})) {
    if (log) DebugLog(entry);
    // Only the number of matches is used, and paths are built from it: three entries mean portal,
    // portal1 and portal2, so the names must run without gaps.
    if (entry.find("portal") != std::string::npos) ++count;
  }
  if (log) DebugLog("no of splashscreen = " + std::to_string(count));
  return count;
}

std::vector<std::string> Pictures(bool log) {
  std::vector<std::string> paths;
  // Counted before the fade test, so the folder is logged even with fades off.
  const int count = PortalSplashCount(log);
  if (!Game.Fade) return paths;
  for (int i = 0; i < count; ++i) paths.push_back(PortalSplashPath(i));
  paths.push_back(MakerSplashPath());
  return paths;
}

void RunSplash(const std::string& path, const std::function<void()>& onShown = {}) {
  TSplashScreen splash;
  splash.Init(path, "", 1, 0);
  splash.InitTimes(1750, 1750, 1500);
  splash.OnFirstFrame = onShown;
  splash.DoSplash();
}
}  // namespace

int ShowPortalSplash(int index, int, int, int) {
  RunSplash(PortalSplashPath(index));
  return 0;
}

int ShowMakerSplash() {
  RunSplash(MakerSplashPath());
  return 0;
}

std::vector<std::string> SplashPictures() { return Pictures(false); }

void PrefetchSplashPictures() {
  for (const std::string& path : SplashPictures()) PrefetchPicture(path, 0);
}

int ShowSplashScreens(const std::function<void()>& onShown) {
  std::function<void()> first = onShown;
  // The first picture takes the callback; the others get an empty one.
  for (const std::string& path : Pictures(true)) RunSplash(path, std::exchange(first, nullptr));
  // Still set only when there was no picture to take it.
  if (first) first();
  return 0;
}
