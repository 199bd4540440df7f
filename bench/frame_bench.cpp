// One busy frame: 300 rotated, scaled, tinted sprites, 2000 particles and 40 lines of image-font
// text, on the software renderer (real pixels) and on the recording back end.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/game.h"
#include "platform/game_image.h"
#include "platform/image_font.h"
#include "platform/present_filter.h"
#include "platform/random.h"
#include "platform/timing.h"

namespace {

// The alpha falls with the square of the distance from the centre and is clamped to 0 outside the
// radius, while the colour stays the same everywhere. At size 96 the radius is 48: pixel (48, 48)
// gets 1 - 0.5 / 2304, stored as 254, and corner (0, 0) gets 1 - 4512.5 / 2304, below zero, so 0.
Pixmap Disc(int size) {
  Pixmap p;
  p.w = p.h = size;
  p.rgba.resize(static_cast<size_t>(size) * size * 4);
  float r = size / 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // The added half measures from the pixel's centre, which keeps the disc symmetric for even
      // sizes.
      float dx = x + 0.5f - r, dy = y + 0.5f - r;
      float a = std::max(0.0f, 1 - (dx * dx + dy * dy) / (r * r));
      uint8_t* px = &p.rgba[(static_cast<size_t>(y) * size + x) * 4];
      px[0] = 255;
      px[1] = 230;
      px[2] = 180;
      px[3] = static_cast<uint8_t>(255 * a);
    }
  return p;
}

// The game is declared first, so it is destroyed last, after the font and the images have been let
// go.
struct Scene {
  std::unique_ptr<TGame> game;
  ImagePtr card, spark;
  FontPtr font;
  std::string home;

  explicit Scene(BackendKind backend) {
    std::string pattern = (std::filesystem::temp_directory_path() / "glimmer-bench-XXXXXX").string();
    home = mkdtemp(pattern.data());
    // Set before the game is created, so its XDG data goes to the temporary folder that the
    // destructor deletes.
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    UseVirtualClock(true);
    game = std::make_unique<TGame>();
    // A plain pointer that owns nothing; the destructor clears it before the game itself is
    // destroyed.
    GamePtr = game.get();
    game->Backend = backend;
    game->SetSubPathWrapper("Quillmoor/GlimmerdeckBench");
    game->Init(0, 0);
    game->GraphicsCreate();
    // Every frame here is the same picture: the renderer itself is measured, so all are drawn.
    if (PresentFilter* filter = ActivePresentFilter()) filter->SetEnabled(false);
    card = TGameImage::CreateFromImage(PictureFromPixmap(Disc(96), FILTEREDIMAGE, "card"), "CARD", 1);
    spark = TGameImage::CreateFromImage(PictureFromPixmap(Disc(24), FILTEREDIMAGE, "spark"), "SPARK", 1);
    font =
        TImageFont::LoadOrExit(std::string(GLIMMER_TEST_DATA_DIR) + "/fonts/glimmer.ttf", 22, FONT_BOLD | FONT_SMOOTH);
  }
  ~Scene() {
    game->GraphicsClose();
    GamePtr = nullptr;
    std::filesystem::remove_all(home);
  }

  void Frame() {
    ResetDrawState();
    Cls();
    // Seeding again in each frame repeats the same positions, angles and tints, so the iterations
    // time equal work.
    SeedEngineRandom(3);
    for (int i = 0; i < 300; ++i) {
      SetRotation(static_cast<float>(RandomInt(0, 359)));
      float s = static_cast<float>(RandomDouble(0.5, 1.2));
      SetScale(s, s);
      SetColor(RandomInt(150, 255), RandomInt(150, 255), RandomInt(150, 255));
      DrawImage(*card, static_cast<float>(RandomInt(0, 1024)), static_cast<float>(RandomInt(0, 768)));
    }
    // Without this the last card's rotation, scale and tint would carry over to the sparks.
    ResetDrawState();
    SetBlend(BLEND_LIGHT);
    for (int i = 0; i < 2000; ++i) {
      SetAlpha(static_cast<float>(RandomDouble(0.2, 1.0)));
      DrawImage(*spark, static_cast<float>(RandomInt(0, 1024)), static_cast<float>(RandomInt(0, 768)));
    }
    ResetDrawState();
    SetImageFont(font.get());
    for (int line = 0; line < 40; ++line) DrawText("Frosty peaks and candle light, score 123456", 20, 18.0f * line);
    Flip(0);
  }
};

// The scene is built before the timed loop, so start-up and image creation stay out of the figure.
void FrameOn(benchmark::State& state, BackendKind backend) {
  Scene scene(backend);
  for (auto _ : state) scene.Frame();
}

void BM_FrameSoftwareRenderer(benchmark::State& state) { FrameOn(state, BackendKind::Offscreen); }
void BM_FrameRecordingBackEnd(benchmark::State& state) { FrameOn(state, BackendKind::Recording); }

BENCHMARK(BM_FrameSoftwareRenderer)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameRecordingBackEnd)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

// Supplies main, which runs the benchmarks registered in every file linked into the program.
BENCHMARK_MAIN();
