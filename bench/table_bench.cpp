// The card table under load: one logic tick (with 0, 500, 2000 and 8000 particles, on one
// core), and one frame on the software renderer with 2000 particles, of a dealt round in play
// with eight cards in flight. The frame is drawn every time: the present filter would skip the
// unchanged ones.
#include <benchmark/benchmark.h>
#include <pthread.h>
#include <sched.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/screen_objects.h"
#include "core/fonts.h"
#include "core/game_text.h"
#include "core/profile_hooks.h"
#include "core/profile_prompts.h"
#include "core/resources.h"
#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/particle_list.h"
#include "platform/present_filter.h"
#include "platform/profile.h"
#include "platform/random.h"
#include "platform/sound_bank.h"
#include "platform/timing.h"
#include "table/game_screen.h"
#include "table/level.h"

namespace {

constexpr int kFlying = 8;

// A round of level 3 entered as the framework enters a screen, played until the table is at
// rest, then busied: cards sent flying across the table and particles spread over it.
struct Table {
  std::string home;
  std::unique_ptr<TGame> game;
  TImageBank images{""};
  TSoundBank sounds{""};
  TParticleList particles;
  std::vector<CardPtr> flying;

  explicit Table(int particleCount) {
    std::string pattern = (std::filesystem::temp_directory_path() / "glimmer-bench-XXXXXX").string();
    home = mkdtemp(pattern.data());
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    UseVirtualClock(true);
    SeedEngineRandom(5);
    game = std::make_unique<TGame>();
    GamePtr = game.get();
    const std::string prefix = std::filesystem::path(GLIMMER_TEST_DATA_DIR).parent_path().string() + "/";
    game->DataPrefix = prefix;
    game->ImagePath = prefix + "Data/graphics/";
    game->SoundPath = prefix + "Data/sound/";
    game->MusicPath = prefix + "Data/music/";
    game->MenuPath = prefix + "Data/menus/";
    game->FontPath = prefix + "data/fonts/";
    game->Backend = BackendKind::Offscreen;
    game->SetSubPathWrapper("Quillmoor/GlimmerdeckBench");
    game->Init(0, 0);
    game->ChannelsCreate(16);
    game->GraphicsCreate();
    ImageBankPtr = &images;
    SoundBankPtr = &sounds;
    ParticlesPtr = &particles;
    images.Folder = game->ImagePath;
    sounds.Folder = game->SoundPath;
    DefaultMidHandle = 1;
    StartedFlag = 1;
    CreatedProfileHook = CreateProfileExtra;
    Text = LoadAllText();
    LoadSoundsXML(0);
    LoadImagesXML(0);
    CreateScreenObjects();
    CreateProfile("Bench");

    TGameScreen& s = GameScreen;
    s.GameStart();
    s.Player.Level = 3;
    s.Player.SaveData.round = 2;
    s.Player.SaveData.gameMode = 2;
    s.Player.SaveData.tutorial = 0;
    s.Load();
    s.Start();
    for (int i = 0; i < 3000 && !(s.playGame && s.Player.canClick && !TLevel::CardsMoving(*s.level)); ++i) Tick();

    for (const CardPtr& card : s.level->gameCardPile->cards)
      if (static_cast<int>(flying.size()) < kFlying) flying.push_back(card);
    const ImagePtr spark = ImageBank.Find("particle1");
    for (int i = 0; i < particleCount; ++i) {
      ParticlePtr p = Particles.AddNew(static_cast<float>(RandomInt(0, 1024)), static_cast<float>(RandomInt(0, 768)),
                                       spark, 0, 0, 0, 0, 1, 1, static_cast<float>(RandomDouble(-1, 1)), 0.6f, 0);
      p->NoOutOfBounds = 1;
    }
    KeepFlying();
    Game.Mouse.MoveTo(512, 300);
  }
  ~Table() {
    GameScreen.Kill();
    Game.CurrentProfile = nullptr;
    DestroyScreenObjects();
    GameScreenPtr = nullptr;
    Audio.Close();
    game->GraphicsClose();
    GamePtr = nullptr;
    ImageBankPtr = nullptr;
    SoundBankPtr = nullptr;
    ParticlesPtr = nullptr;
    CreatedProfileHook = nullptr;
    std::filesystem::remove_all(home);
  }

  void Tick() {
    AdvanceVirtualClock(5.0);
    Game.RunTick(1.0f);
  }
  // The flights start over, so the cards are always halfway across the table.
  void KeepFlying() {
    for (size_t i = 0; i < flying.size(); ++i) {
      TCard& card = *flying[i];
      card.moving = 1;
      card.ox = 100.0f + 100.0f * static_cast<float>(i);
      card.oy = 150;
      card.ex = 900.0f - 100.0f * static_cast<float>(i);
      card.ey = 600;
      card.oldr = 0;
      card.newr = 360;
      card.moveTimer = 0.5f;
    }
  }
};

// Keeps the calling thread on the core it runs on until it goes out of scope. A tick is a few
// microseconds: moved to another core halfway through a run, it finds none of the table in that
// core's caches, and unpinned runs of one binary read 6 to 11 us at 2000 particles for that.
class OnThisCore {
 public:
  OnThisCore() {
    pinned_ = pthread_getaffinity_np(pthread_self(), sizeof saved_, &saved_) == 0;
    const int cpu = sched_getcpu();
    if (!pinned_ || cpu < 0) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    pinned_ = pthread_setaffinity_np(pthread_self(), sizeof one, &one) == 0;
  }
  ~OnThisCore() {
    if (pinned_) pthread_setaffinity_np(pthread_self(), sizeof saved_, &saved_);
  }
  OnThisCore(const OnThisCore&) = delete;
  OnThisCore& operator=(const OnThisCore&) = delete;

 private:
  cpu_set_t saved_;
  bool pinned_ = false;
};

void BM_TableTick(benchmark::State& state) {
  Table table(static_cast<int>(state.range(0)));
  const OnThisCore pinned;
  for (auto _ : state) {
    table.KeepFlying();
    table.Tick();
  }
}

void BM_TableFrameSoftwareRenderer(benchmark::State& state) {
  Table table(2000);
  if (PresentFilter* filter = ActivePresentFilter()) filter->SetEnabled(false);
  for (auto _ : state) Game.ScreenDraw();
}

BENCHMARK(BM_TableTick)
    ->Arg(0)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(4000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_TableFrameSoftwareRenderer)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
