#include "app/main_program.h"

#include <cstdio>
#include <memory>
#include <thread>

#include "app/game_hooks.h"
#include "app/screen_objects.h"
#include "core/achievement.h"
#include "core/achievement_popup.h"
#include "core/debug_log.h"
#include "core/fonts.h"
#include "core/game_text.h"
#include "core/profile_hooks.h"
#include "core/resources.h"
#include "core/session.h"
#include "core/splash_screen.h"
#include "platform/date_time.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/image_bank.h"
#include "platform/log.h"
#include "platform/maths.h"
#include "platform/particle_list.h"
#include "platform/profile.h"
#include "platform/random.h"
#include "platform/single_instance.h"
#include "platform/sound_bank.h"
#include "platform/strings.h"
#include "platform/timing.h"

namespace {
std::unique_ptr<TGame> gameObject;
std::unique_ptr<TImageBank> imageBank;
std::unique_ptr<TSoundBank> soundBank;
std::unique_ptr<TParticleList> particles;
bool errorSeen = false;

void FormWindowTitle() { WindowTitle = Title + " " + VersionText + " - a Quillmoor game"; }
void ForwardFrameworkLog(const std::string& line) { DebugLog(line); }

void OpenAudio() {
  Game.ChannelsCreate(16);
  Game.Channels.MaxVol = 16.0f;
}

// OpenAL's start (its libraries, the sound server) runs beside the window's opening; nothing
// else touches the audio until both are done.
void OpenWindowAndAudio() {
  std::jthread audio(OpenAudio);
  Game.GraphicsCreate();
}
}  // namespace

int IsWideDesktop(int w, int h) {
  DebugLog(std::to_string(w) + "," + std::to_string(h));
  float ratio = static_cast<float>(w) / static_cast<float>(h);
  DebugLog("ratio = " + FloatToText(ratio));
  if (FloatsEqual(ratio, 4.0f / 3.0f, 0.0001f) || FloatsEqual(ratio, 1.25f, 0.0001f)) return 0;
  DebugLog("detected no 4:3 montior... found widescreen!");
  return 1;
}

int DetectWideScreen(int, int, int, int, int) {
  int w = NormalScreenWidth, h = NormalScreenHeight;
  if (GamePtr && Game.Backend != BackendKind::Window) {
    w = Game.DesktopW;
    h = Game.DesktopH;
  } else if (!ReadDesktopSize(w, h)) {
    return 0;
  }
  return IsWideDesktop(w, h);
}

int InitGameSetup(const std::string& folder, int wide) {
  DebugLog("InitGameSetup - start " + folder);
  StartedFlag = 0;
  Game.allowDX11 = 0;
  Game.SetSubPathWrapper(folder);
  Game.CheckGoodExit();
  Game.Init(wide, 0);
  Game.DebugDisplayX = 5;
  Game.DebugDisplayY = 5;
  Game.HoldLogicDuringFade = 1;
  Game.SaveProfileOnTerminate = 0;
  Game.FontPath = Game.DataPrefix + "data/fonts/";
  Game.MenuSoundExtension = ".ogg";
  ImageBank.Folder = Game.ImagePath;
  SoundBank.Folder = Game.SoundPath;
  Game.IgnoreDebugKey = 1;
  Game.IgnoreFrameworkKeys = 1;
  Game.Fade = 1;
  DebugLog("Finish InitGameSetup");
  return 0;
}

int SetGameTitle() {
  std::string path = Game.DataPrefix + "data/text/gameName.txt";
  if (!FileExists(path)) return 0;
  Title = ReadTextFile(ResolvePath(path)).value_or(Title);
  FormWindowTitle();
  Game.SetWindowTitle(WindowTitle);
  return 0;
}

void ApplyProgramArguments(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    std::printf("AppArgs = %s\n", arg.c_str());
    if (UpperCase(arg) == "LOG") LogEnabled = 1;
  }
  std::fflush(stdout);
}

int KillGame() {
  Game.Kill();
  return 0;
}

StartResult StartProgram(const std::vector<std::string>& args, BackendKind backend) {
  std::printf("DebugLog: %s Starting..\n", CurrentTime().c_str());
  std::fflush(stdout);
  FormWindowTitle();
  imageBank = std::make_unique<TImageBank>("");
  soundBank = std::make_unique<TSoundBank>("");
  particles = std::make_unique<TParticleList>();
  ImageBankPtr = imageBank.get();
  SoundBankPtr = soundBank.get();
  ParticlesPtr = particles.get();
  SuitNames = {"clubs", "diamonds", "hearts", "spades"};
  ApplyProgramArguments(args);
  SetLogHook(ForwardFrameworkLog);
  OnProcessEnd = ShutdownProgram;

  Title = "Glimmerdeck";
  if (!AcquireSingleInstance(Title)) return StartResult::SecondInstance;
  gameObject = std::make_unique<TGame>();
  GamePtr = gameObject.get();
  Game.Backend = backend;
  Game.SetWindowTitle(WindowTitle);
  int wide = DetectWideScreen(NormalScreenWidth, NormalScreenHeight, WideScreenWidth, WideScreenHeight, 1);
  CreatedProfileHook = CreateProfileExtra;
  InitGameSetup("Quillmoor/" + Title, wide);
  Game.MaxLevels = 25;
  Game.FadeMouse = 1;
  InstallGameHooks();
  // Decoded on the picture workers while the window opens.
  PrefetchSplashPictures();
  const int stageBeforeWindow = StartupStageCode;
  StartLoadingFonts();
  CreateScreenObjects();
  SetGameTitle();

  OpenWindowAndAudio();
  // The fonts rendered while the window opened; one that failed ends the start as it did
  // before the window existed.
  const int stageWithWindow = StartupStageCode;
  StartupStageCode = stageBeforeWindow;
  FinishLoadingFonts();
  StartupStageCode = stageWithWindow;
  StartedFlag = 1;
  Game.DefaultFont = MainButtonFont.get();
  Game.ShowSystemPointer(0);
  // The loading's files decode during the splash's fixed time, begun once its first (nearly
  // black) frame is up so the splash is not later to show.
  ShowSplashScreens(PrefetchLoadingFiles);
  LoadGameResources();
  Game.FlushInput();
  Game.FixedRateLogic.Init();
  return StartResult::Ready;
}

void QuitGame() {
  Game.MakeGoodExit();
  Game.ShowSystemPointer(1);
  KillGame();
  // Once an error has closed the graphics there is nothing left to clear.
  if (Renderer()) {
    Cls();
    for (int i = 0; i < 31; ++i) {
      Cls();
      Flip(1);
    }
  }
  Audio.Close();
}

int MainProgram(const std::vector<std::string>& args) {
  SeedRandomFromClock();
  try {
    if (StartProgram(args, BackendKind::Window) == StartResult::SecondInstance) return 0;
    for (;;) {
      if (Game.MainLogicLoop() < 0) break;
      Game.ScreenDraw();
      SleepMs(1);
    }
  } catch (const std::exception& e) {
    ReportException(e);
    errorSeen = true;
  }
  // An error before the application object existed has nothing to stop in order.
  if (GamePtr) QuitGame();
  ShutdownProgram();
  return errorSeen ? 1 : 0;
}

// Everything that holds a texture goes before the graphics close: what the process's own exit
// releases afterwards would reach a renderer that no longer exists.
void ShutdownProgram() {
  OnProcessEnd = nullptr;
  DestroyScreenObjects();
  TAchievement::list.reset();
  TAchievementPopup::list.reset();
  Session.Reset();
  ReleaseFonts();
  Text = TTextMap();
  MousePointImage = nullptr;
  ResetDrawState();
  if (GamePtr) {
    Game.Kill();
    Audio.Close();
  }
  particles.reset();
  soundBank.reset();
  imageBank.reset();
  ImageBankPtr = nullptr;
  SoundBankPtr = nullptr;
  ParticlesPtr = nullptr;
  if (GamePtr) Game.GraphicsClose();
  gameObject.reset();
  GamePtr = nullptr;
}
