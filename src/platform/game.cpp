// The application object: folders, settings and the display.
#include "platform/game.h"

#include <SDL.h>
#include <cstdio>

#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/heap_tuning.h"
#include "platform/loading_screen.h"
#include "platform/log.h"
#include "platform/present_filter.h"
#include "platform/sdl_context.h"
#include "platform/soft_render_backend.h"

TGame* GamePtr = nullptr;
float Delta = 1.0f;
extern bool FlipPacing;

TGame::TGame() {
  if (!GamePtr) GamePtr = this;
  ReturnLargeBlocksWhenFreed();
  DataPrefix = ExecutableFolder();
  ImagePath = DataPrefix + "Data/graphics/";
  SoundPath = DataPrefix + "Data/sound/";
  MusicPath = DataPrefix + "Data/music/";
  MenuPath = DataPrefix + "Data/menus/";
  FontPath = DataPrefix + "data/fonts/";
  LoadingScreen = new TLoadingScreen();
}

TGame::~TGame() {
  delete LoadingScreen;
  if (GamePtr == this) GamePtr = nullptr;
}

void TGame::SetSubPathWrapper(const std::string& folder) {
  SubPath = UserDataFolder() + folder + "/";
  ProfilePath = SubPath + "profiles/";
  CreateFolders(SubPath, 0700);
  CreateFolders(ProfilePath, 0700);
  // Saves cut off by a crash or a kill leave their temporaries behind; nothing else clears them.
  RemoveStaleTemporaries(SubPath);
  RemoveStaleTemporaries(ProfilePath);
}

void TGame::CheckGoodExit() { good_exit::CheckGoodExit(SubPath, SettingsPath(), DataPrefix + "data/Default.ini"); }

void TGame::Init(int wide, int) {
  // A first start takes the shipped settings; the rewrite below makes them the player's file
  // (a copy first would wait for the disk twice).
  if (!Settings.Load(SettingsPath())) Settings.Load(ResolvePath(DataPrefix + "data/Default.ini"));
  FullScreen = Settings.FullScreen;
  WideScreen = Settings.WideScreen < 0 ? (wide ? 1 : 0) : Settings.WideScreen;
  AspectRatioMode = Settings.AspectRatioMode;
  Driver = Settings.Driver;
  Debug = Settings.Debug;
  Audio.SoundVolume = Settings.SoundVolume;
  Audio.MusicVolume = Settings.MusicVolume;
  ProfileName = Settings.ProfileName;
  WideScreenOffSetX = WideScreen ? 171 : 0;
  // Rewritten at every start with the values in force; this is not a settings change. The
  // write waits for the disk, so a copy is written on a thread of its own while the start goes on.
  settingsRewrite_ = std::jthread([settings = Settings, path = SettingsPath()] { settings.Save(path); });
}

void TGame::ChannelsCreate(int count) { Audio.Open(count, Backend != BackendKind::Window); }

namespace {
sdl::VideoMode ModeOf(const TGame& g) {
  sdl::VideoMode mode;
  mode.fullScreen = g.FullScreen != 0;
  mode.wide = g.WideScreen != 0;
  mode.letterbox = g.AspectRatioMode != 0;
  mode.driver = g.Driver;
  mode.vsync = g.Settings.VSync != 0;
  mode.windowX = g.Settings.WindowX;
  mode.windowY = g.Settings.WindowY;
  return mode;
}

// The window follows the display settings; the offscreen frame only follows the logical size.
void ApplyDisplay(const TGame& g) {
  PresentFilter* filter = ActivePresentFilter();
  if (filter) filter->Invalidate();
  if (g.Backend == BackendKind::Window) {
    sdl::ApplyMode(ModeOf(g));
  } else if (auto* soft = dynamic_cast<SoftRenderBackend*>(filter ? &filter->Inner() : Renderer())) {
    int w = 0, h = 0;
    g.GetResolution(w, h);
    soft->Resize(w, h);
  }
}
}  // namespace

void TGame::GraphicsCreate() {
  // Only a real window waits for the display between frames.
  FlipPacing = Backend == BackendKind::Window;
  std::unique_ptr<RenderBackend> renderer;
  if (Backend == BackendKind::Recording) {
    renderer = MakeNullRenderBackend();
  } else if (Backend == BackendKind::Offscreen) {
    // Real pixels without SDL video: the script driver feeds input straight into the tables.
    int w = 0, h = 0;
    GetResolution(w, h);
    renderer = MakeSoftRenderBackend(w, h);
  } else {
    std::string error;
    renderer = sdl::OpenWindow(ModeOf(*this), Title, error);
    if (!renderer) {
      // The debug log is off in a player's build, so the reason goes to standard error as well.
      PlatformLog("No window: " + error);
      std::fprintf(stderr, "No window: %s\n", error.c_str());
      throw RunTimeError("Graphics driver could not be created");
    }
  }
  if (Backend != BackendKind::Recording) {
    PlatformLog("Renderer: " + renderer->Name());
    renderer = std::make_unique<PresentFilter>(std::move(renderer));
  }
  SetRenderer(std::move(renderer));
  StartupStageCode = 139;
}

void TGame::GraphicsClose() {
  // Textures die with the renderer; nothing may draw after this.
  auto renderer = TakeRenderer();
  renderer.reset();
  sdl::CloseWindow();
}

void TGame::GetResolution(int& w, int& h) const {
  w = WideScreen ? 1366 : 1024;
  h = 768;
}

int TGame::WideScreenLeft() const { return WideScreen ? (1024 - 1366) / 2 : 0; }

void TGame::IniUpdate(int write) {
  Settings.FullScreen = FullScreen;
  Settings.WideScreen = WideScreen;
  Settings.AspectRatioMode = AspectRatioMode;
  Settings.Driver = Driver;
  Settings.SoundVolume = Audio.SoundVolume;
  Settings.MusicVolume = Audio.MusicVolume;
  Settings.ProfileName = ProfileName;
  if (!write) return;
  if (settingsRewrite_.joinable()) settingsRewrite_.join();
  Settings.Save(SettingsPath());
  good_exit::MarkSettingsChanged(SubPath);
}

void TGame::ToggleFullScreen() {
  FullScreen = !FullScreen;
  ApplyDisplay(*this);
  IniUpdate(1);
}

void TGame::ToggleWideScreen() {
  WideScreen = !WideScreen;
  WideScreenOffSetX = WideScreen ? 171 : 0;
  ApplyDisplay(*this);
  IniUpdate(1);
}

void TGame::ToggleAspectRatioMode() {
  AspectRatioMode = !AspectRatioMode;
  ApplyDisplay(*this);
  IniUpdate(1);
}

void TGame::SoundSetVolume(int value, int write) {
  Audio.SoundSetVolume(value);
  IniUpdate(write);
}

void TGame::MusicSetVolume(int value, int write) {
  Audio.MusicSetVolume(value);
  IniUpdate(write);
}

void TGame::MakeGoodExit() { good_exit::MakeGoodExit(SubPath); }

void TGame::SetSuspended(int on) {
  if (on && !suspended_) {
    suspended_ = true;
    if (auto music = Audio.MusicChannel()) music->Pause();
    if (PausedUserFunction) PausedUserFunction();
  } else if (!on && suspended_) {
    suspended_ = false;
    if (auto music = Audio.MusicChannel()) music->Resume();
    if (UserResumeFunction) UserResumeFunction();
    FixedRateLogic.Init();
  }
}

void TGame::SpritePausedCreate(const std::shared_ptr<TGameImage>& image) { PausedImage = image; }

void TGame::FlushInput() {
  Keys.Flush();
  Mouse.Flush();
}

void TGame::EscapeSoundPlay() {
  if (!escapeSound_) escapeSound_ = LoadSoundFile(ResolvePath(SoundPath + "buttonclick" + MenuSoundExtension));
  if (escapeSound_) escapeChannel_ = Audio.Channels.PlayGameSound(escapeSound_, escapeChannel_, 1.0f);
}

void TGame::Kill() {
  Audio.MusicStop();
  if (escapeChannel_) escapeChannel_->Stop();
  Audio.Channels.StopAll();
}

void TGame::MoveBar() {
  if (LoadingScreen) LoadingScreen->Step();
}

void TGame::DrawLoading(int) {
  if (LoadingScreen) LoadingScreen->DrawNow();
}
