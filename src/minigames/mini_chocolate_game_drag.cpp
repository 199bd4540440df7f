// The chocolate-box game's play: the pointer hovers, picks up, drags and drops the strips.
#include <cmath>

#include "core/resources.h"
#include "minigames/mini_chocolate_game.h"
#include "platform/collision.h"
#include "platform/game.h"

namespace {
constexpr float kHoverScale = 1.02f;
constexpr float kPlaceScale = 1.3f;
constexpr int kPoints = 10;
constexpr float kGlowFadeMs = 500, kGlowGrowth = 0.05f;
constexpr float kScreenW = 1024, kScreenH = 768;

float Whole(float v) { return std::trunc(v); }
}  // namespace

bool TMiniChocolateGame::UnderPointer(const TChocolate& strip, float px, float py) {
  return ImagesCollideTransformed(*MousePointImage, Whole(px), Whole(py), 0, 0, 1, 1, *strip.image, Whole(strip.x),
                                  Whole(strip.y), strip.ImageFrame, strip.Rotation, 1, 1) != 0;
}

bool TMiniChocolateGame::Fits(const TChocolate& strip, float px, float py) {
  const TGameImage& picture = *strip.image;
  const float lx = static_cast<float>(strip.lx), ly = static_cast<float>(strip.ly);
  return ImagesCollideTransformed(*MousePointImage, px, py, 0, 0, 1, 1, picture, lx, ly, strip.ImageFrame,
                                  strip.Rotation, kPlaceScale, kPlaceScale) != 0 &&
         ImagesCollideTransformed(picture, lx, ly, strip.ImageFrame, strip.Rotation, kPlaceScale, kPlaceScale, picture,
                                  strip.x, strip.y, strip.ImageFrame, strip.Rotation, 1, 1) != 0;
}

void TMiniChocolateGame::ManagePlay() {
  const float px = Game.Mouse.GetX(), py = Game.Mouse.GetY();
  if (!selectedChoc) Hover(px, py);
  if (Game.Mouse.GetMb()) {
    if (!selectedChoc) {
      // Repeated every tick the button stays down, so sliding onto a strip picks it up too.
      PickUp(px, py);
    } else {
      selectedChoc->x = px + static_cast<float>(selectedChoc->offsetX);
      selectedChoc->y = py + static_cast<float>(selectedChoc->offsetY);
    }
  } else if (selectedChoc) {
    Drop(px, py);
  }
  // A box filled during the intro has its end refused: it is asked again until taken.
  if (BoxFull() && EndMiniGame(1)) {
    TMiniGameScreen::Play(completedSound);
    state = FINISH;
  }
}

void TMiniChocolateGame::Hover(float px, float py) {
  for (const ChocolatePtr& strip : chocPieces) {
    if (strip->locked) continue;
    const float scale = UnderPointer(*strip, px, py) ? kHoverScale : 1.0f;
    strip->SetScaleXY(scale, scale);
  }
}

// The last strip under the pointer in list order is taken: the one drawn on top.
void TMiniChocolateGame::PickUp(float px, float py) {
  for (const ChocolatePtr& strip : chocPieces) {
    if (strip->locked || !UnderPointer(*strip, px, py)) continue;
    selectedChoc = strip;
  }
  if (!selectedChoc) return;
  selectedChoc->SetScaleXY(1, 1);
  selectedChoc->offsetX = static_cast<int>(selectedChoc->x - px);
  selectedChoc->offsetY = static_cast<int>(selectedChoc->y - py);
  selectedChoc->liftedX = selectedChoc->x;
  selectedChoc->liftedY = selectedChoc->y;
}

void TMiniChocolateGame::Drop(float px, float py) {
  const ChocolatePtr strip = selectedChoc;
  selectedChoc = nullptr;
  if (Fits(*strip, px, py)) {
    strip->locked = 1;
    strip->x = static_cast<float>(strip->lx);
    strip->y = static_cast<float>(strip->ly);
    const ParticlePtr glow =
        MParticles->AddNew(strip->x, strip->y, strip->image, 0, 0, 0, kGlowFadeMs, 1, 0, 0, 1, kGlowGrowth);
    glow->frame = strip->ImageFrame;
    AddScoreParticle(strip->x, strip->y, kPoints);
    TMiniGameScreen::Play(thudsnd);
    return;
  }
  // A strip let go off the screen could never be reached again: it goes back where it lay.
  if (strip->x < 0 || strip->x >= kScreenW || strip->y < 0 || strip->y >= kScreenH) {
    strip->x = strip->liftedX;
    strip->y = strip->liftedY;
  }
}

bool TMiniChocolateGame::BoxFull() const {
  for (const ChocolatePtr& strip : chocPieces)
    if (!strip->locked) return false;
  return true;
}
