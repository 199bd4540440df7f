#pragma once
// The application object: paths and settings, the window and logical screen, the fixed-rate
// main loop (200 ticks a second plus one fractional tick, at most 50 ms a frame), screen
// switching with fades, focus suspension, input and audio.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/game_fade.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/settings.h"
#include "platform/sound.h"

class TProfile;
class TImageFont;

// The per-tick factor: 1 for a whole 5 ms tick, the fraction for a frame's last tick.
extern float Delta;

class TFixedRateLogic {
 public:
  // Drops the time since the last tick, so no catch-up ticks follow a long load.
  void Init();
  float DeltaMultiplier = 1.0f;
  // Splits a frame's elapsed milliseconds (capped at 50) into whole ticks and one fraction.
  struct Split {
    int wholeTicks = 0;
    float fraction = 0;  // 0 when there is no fractional tick
  };
  static Split SplitFrame(double elapsedMs);
  double lastMs = -1;
};

// How the graphics come up: a real window, SDL's offscreen driver (real pixels, no window),
// or no SDL at all (draws are only recorded).
enum class BackendKind { Window, Offscreen, Recording };

class TGame {
 public:
  TGame();
  ~TGame();
  TGame(const TGame&) = delete;
  TGame& operator=(const TGame&) = delete;

  // Set-up, in the start-up's order. None of these needs a window.
  void SetSubPathWrapper(const std::string& folder);  // "Quillmoor/" + title
  void CheckGoodExit();
  void Init(int wide, int unused = 0);  // reads (or first copies) the settings
  void ChannelsCreate(int count);
  void GraphicsCreate();  // opens the window; throws RunTimeError on failure
  void GraphicsClose();
  void SetWindowTitle(const std::string& text);
  void ShowSystemPointer(int on);
  // Flips Mouse.useSystemPointer and shows or hides the system pointer to match.
  void ToggleSystemPointer();

  // Paths.
  std::string DataPrefix;  // the folder holding "data/", with a trailing "/"
  std::string ImagePath, SoundPath, MusicPath, MenuPath, FontPath;
  std::string SubPath, ProfilePath;
  std::string SettingsPath() const { return SubPath + "settings.ini"; }

  // Settings and their mirrors.
  TSettings Settings;
  int FullScreen = 0, WideScreen = 0, AspectRatioMode = 1, Driver = 1;
  int& SoundVolume = Audio.SoundVolume;
  int& MusicVolume = Audio.MusicVolume;
  std::string ProfileName;
  void IniUpdate(int write);
  void ToggleFullScreen();
  void ToggleWideScreen();
  void ToggleAspectRatioMode();
  void SoundSetVolume(int value, int write);
  void MusicSetVolume(int value, int write);
  void MakeGoodExit();
  int DriverDX9 = 0, DriverDX11 = 0, allowDX11 = 0;
  int DebugDisplayX = 5, DebugDisplayY = 5;
  int Debug = 0;
  int IgnoreDebugKey = 1, IgnoreFrameworkKeys = 1;
  int SaveProfileOnTerminate = 0;
  int HoldLogicDuringFade = 1;
  int Fade = 1;
  int FadeMouse = 1;
  int FadeTime = 300;
  int MaxLevels = 25;
  int IgnoreEscapeKey = 0;
  std::string MenuSoundExtension = ".ogg";
  void GetResolution(int& w, int& h) const;
  int WideScreenLeft() const;
  int DesktopW = 1024, DesktopH = 768;  // read before any window opens

  // The main loop.
  int MainLogicLoop();  // -1 asks the program to quit
  void ScreenDraw();
  void ScreenChange();
  int Fading() const { return GameFade.Active; }
  float CalcAnimLength(float ms) const { return ms / 5.0f; }
  TFixedRateLogic FixedRateLogic;
  TGameFade GameFade;
  // Runs exactly one logic tick with the given Delta (the test driver steps the loop this way).
  int RunTick(float delta);

  TScreen* CurrentTScreen = nullptr;
  TScreen* DestinationTScreen = nullptr;
  TScreen* LastTScreen = nullptr;
  TScreen ExitScreen{"exit"};
  class TLoadingScreen* LoadingScreen = nullptr;
  // One bar step further, then an immediate redraw and flip.
  void MoveBar();
  // Clears, draws the loading picture and bar in its last state, and flips at once.
  void DrawLoading(int now);

  // Suspension on focus loss, and the game's hooks.
  std::function<int()> TerminatedUserFunction;
  std::function<int()> PausedUserFunction;
  std::function<int()> UserResumeFunction;
  void SetSuspended(int on);
  // False when a real window exists and is not in the foreground.
  bool HasFocus() const;
  int Suspended() const { return suspended_; }
  void SpritePausedCreate(const std::shared_ptr<class TGameImage>& image);
  std::shared_ptr<class TGameImage> PausedImage;

  // Input and audio.
  TKeyboard Keys;
  TMousePointer Mouse;
  int ConsumeKeyHit(int vk) { return Keys.ConsumeKeyHit(vk); }
  void FlushInput();
  // Pumps window events into the tables (also from loops outside the main loop).
  void PumpEvents();
  int CloseRequested() const { return pendingClose_; }
  // With polled input on, loops outside the main loop pump events before each hit query.
  int PolledInput = 0;
  TChannelArray& Channels = Audio.Channels;
  ChannelPtr MusicChannel() const { return Audio.MusicChannel(); }
  bool MusicLoad(const std::string& path, int loop) { return Audio.MusicLoad(MusicPath + path, loop); }
  void MusicPlay(int fadeIn, int = 0, int = 0) { Audio.MusicPlay(fadeIn); }
  void MusicStop() { Audio.MusicStop(); }
  void EscapeSoundPlay();
  void Kill();  // stops the music, the speech and escape channels and every sound channel
  int FadeMusic = 1;

  // Profiles.
  std::shared_ptr<TProfile> CurrentProfile;

  // The default font for captions set up with none and for the error box.
  TImageFont* DefaultFont = nullptr;

  BackendKind Backend = BackendKind::Window;
  std::string Title = "Glimmerdeck";

 private:
  void RunOneTick();
  void HandleFrameworkEscape();
  bool suspended_ = false;
  int pendingClose_ = 0;
  bool screenChangedThisTick_ = false;
  ChannelPtr escapeChannel_;
  std::shared_ptr<TSound> escapeSound_;
  // The start's rewrite of the settings file, a copy written beside the window's opening.
  std::jthread settingsRewrite_;
};

extern TGame* GamePtr;
#define Game (*GamePtr)
