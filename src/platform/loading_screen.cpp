/*
 * Shows progress from inside the loading code: SpecialLoad fetches the pictures and restarts the
 * count, SetSteps gives the total, and each Step advances the count, pumps events and redraws when
 * due. Draw works from the stored counts and pictures alone, so it can also run between steps.
 * Logic then hands over to Destination through the game's fade.
 */
#include "platform/loading_screen.h"

#include <malloc.h>

#include <array>

#include "platform/draw.h"
#include "platform/files.h"
#include "platform/game.h"
#include "platform/picture_cache.h"
#include "platform/process_stats.h"
#include "platform/strings.h"

namespace {
constexpr auto kRedrawSpacing = std::chrono::milliseconds(100);

ImagePtr Optional(const std::string& path) {
  // A missing file gives null here instead of reaching LoadImageOrExit; Draw skips null pictures.
  if (!FileExists(path)) return nullptr;
  return TGameImage::CreateFromImage(LoadImageOrExit(path, FILTEREDIMAGE), path, 1);
}

std::string Variant(const std::string& file, const std::string& word) {
  std::string ext = ExtractExtension(file);
  // The extra 1 removes the dot: "bar.png" with "empty" becomes "barempty.png". Without an
  // extension the word is simply appended.
  return ext.empty() ? file + word : file.substr(0, file.size() - ext.size() - 1) + word + "." + ext;
}

// The background, the bar, its empty and final variants and the picture; empty for none.
std::array<std::string, 5> Files(const std::string& background, const std::string& bar, const std::string& picture) {
  const std::string& folder = Game.ImagePath;
  return {background.empty() ? "" : folder + background, folder + bar, folder + Variant(bar, "empty"),
          folder + Variant(bar, "final"), picture.empty() ? "" : folder + picture};
}
}  // namespace

void TLoadingScreen::Prefetch(const std::string& background, const std::string& bar, const std::string& picture) {
  // Names and the filter flag must match those SpecialLoad uses, which is why both go through
  // Files.
  for (const std::string& file : Files(background, bar, picture))
    if (!file.empty() && FileExists(file)) PrefetchPicture(file, FILTEREDIMAGE);
}

void TLoadingScreen::SpecialLoad(const std::string& background, const std::string& bar, const std::string& picture,
                                 float pictureX, float pictureY, float barY, int, const std::string&) {
  // Taken before the pictures load, so WorkMs includes their loading time.
  started_ = std::chrono::steady_clock::now();
  const auto files = Files(background, bar, picture);
  background_ = files[0].empty() ? nullptr : Optional(files[0]);
  bar_ = Optional(files[1]);
  barEmpty_ = Optional(files[2]);
  barFinal_ = Optional(files[3]);
  picture_ = files[4].empty() ? nullptr : Optional(files[4]);
  pictureX_ = pictureX;
  pictureY_ = pictureY;
  barY_ = barY;
  done_ = 0;
  workMs_ = readyMs_ = 0;
}

// At least 1, because Draw divides by steps_.
void TLoadingScreen::SetSteps(int n) { steps_ = n > 0 ? n : 1; }

void TLoadingScreen::Step() {
  // Capped, so surplus calls cannot fill the bar beyond its width.
  if (done_ < steps_) ++done_;
  // Events are pumped even at steps that skip the redraw.
  Game.PumpEvents();
  auto now = std::chrono::steady_clock::now();
  if (done_ >= steps_) {
    // Zero means not recorded yet; further calls after the last step keep the first times.
    if (workMs_ == 0) {
      workMs_ = std::chrono::duration<double, std::milli>(now - started_).count();
      readyMs_ = MsSinceLaunch();
      // Decoding buffers freed on the picture workers stay in their heaps until handed back.
      malloc_trim(0);
    }
  } else if (now - drawn_ < kRedrawSpacing) {
    return;
  }
  DrawNow();
}

void TLoadingScreen::Draw() {
  Cls();
  ResetDrawState();
  if (background_) DrawImage(*background_, 512, 384);
  if (picture_) DrawImage(*picture_, pictureX_, pictureY_);
  if (!bar_) return;
  float left = pictureX_ - bar_->w2, top = barY_ - bar_->h2;
  if (done_ >= steps_ && barFinal_) {
    DrawImage(*barFinal_, pictureX_, barY_);
    return;
  }
  if (barEmpty_) DrawImage(*barEmpty_, pictureX_, barY_);
  // With 3 of 12 steps done the share is 0.25, so a bar 400 wide shows its left 100 pixels.
  float share = static_cast<float>(done_) / static_cast<float>(steps_);
  DrawImagePart(*bar_, left, top, 0, 0, bar_->w * share, static_cast<float>(bar_->h));
}

void TLoadingScreen::DrawNow() {
  drawn_ = std::chrono::steady_clock::now();
  Draw();
  Flip(1);
}

void TLoadingScreen::Logic() {
  // Without the fade check, every tick would start the fade again.
  if (Game.Fading() || !Destination) return;
  Game.DestinationTScreen = Destination;
  Game.GameFade.Init(Game.FadeTime, 1, nullptr, 1, 0, nullptr);
}
