/*
 * Moves, fades and blinks one character of a story step. ActorPlacement turns the location keyword
 * into a start place, an end place and a first alpha, which the loader copies into the sprite.
 * Each Update then runs the blink clock, places the sprite from its tween timer and advances that
 * timer, and Draw lays the closed-eyes patch over the sprite while a blink lasts. The sprite's
 * tween timer is the shared state: it drives the move and also tells when the actor is in place.
 */
#include "frontend/story_actor.h"

#include <algorithm>

#include "core/program_globals.h"
#include "frontend/story_blinks.h"
#include "platform/draw.h"
#include "platform/game.h"
#include "platform/maths.h"
#include "platform/random.h"

namespace {
constexpr float kSide = 200;
constexpr float kBlinkCheckMs = 500;
constexpr int kBlinkChance = 25;  // in RandomInt(0, 100)
constexpr int kMostChecksUnblinked = 3;
constexpr float kBlinkVisibleAlpha = 0.9f;
}  // namespace

// Each result is start x, end x and first alpha. FADEINRIGHT starts unseen on the right edge and
// ends 200 pixels inside it; the standing keywords have equal start and end.
TActorPlacement ActorPlacement(const std::string& location) {
  const float w = ScreenWidth;
  if (location == "FADEINLEFT") return {0, kSide, 0};
  if (location == "FADEINRIGHT") return {w, w - kSide, 0};
  if (location == "MIDDLE") return {w / 2, w / 2, 1};
  if (location == "LEFTMIDDLE") return {kSide, kSide, 1};
  if (location == "RIGHTMIDDLE") return {w - kSide, w - kSide, 1};
  if (location == "FADEOUTLEFT") return {kSide, 0, 1};
  if (location == "FADEOUTRIGHT") return {w - kSide, w, 1};
  return {0, 0, 1};
}

void StoryActor::Blink() {
  if (doBlink) {
    blinkTimer -= Delta;
    if (blinkTimer <= 0) doBlink = 0;
    return;
  }
  notBlinkTimer += Delta;
  if (notBlinkTimer <= Game.CalcAnimLength(kBlinkCheckMs)) return;
  // Each check blinks about one time in four. After four misses in a row the count is 4, so the
  // fifth check blinks whatever number is drawn.
  if (RandomInt(0, 100) < kBlinkChance || noOfNotBlinks > kMostChecksUnblinked) {
    doBlink = 1;
    blinkTimer = Game.CalcAnimLength(static_cast<float>(RandomInt(MinBlinkTime, MaxBlinkTime)));
    noOfNotBlinks = 0;
  } else {
    ++noOfNotBlinks;
  }
  notBlinkTimer = 0;
}

void StoryActor::Move() {
  TSprite& c = *character;
  // The timer overshoots 1 on its last step; past 1 the easing curve turns back, and a
  // faster move would stop short of its place and never show fully.
  const float t = std::clamp(c.tweenTimer, 0.0f, 1.0f);
  // A standing actor matches neither branch and keeps the place and alpha it was loaded with.
  if (location == "FADEINLEFT" || location == "FADEINRIGHT") {
    c.x = SmoothLerp(c.ox, c.ex, t);
    c.Alpha = SmoothLerp(0, 1, t);
  } else if (location == "FADEOUTLEFT" || location == "FADEOUTRIGHT") {
    c.x = SmoothLerp(c.ox, c.ex, t);
    c.Alpha = SmoothLerp(1, 0, t);
    fade = 1;
  }
}

int StoryActor::Update() {
  Blink();
  Move();
  TSprite& c = *character;
  // Move runs before this test, so the call that first returns 1 has already put the sprite on its
  // end place. At a speed of 0.01 the timer needs 100 units of Delta to go from 0 to 1.
  if (c.tweenTimer >= 1) return 1;
  c.tweenTimer += c.tweenTimerSpeed * Delta;
  return 0;
}

void StoryActor::Draw() {
  TSprite& c = *character;
  c.Draw();
  if (!doBlink || !blinkImage || c.Alpha <= kBlinkVisibleAlpha) return;
  SetScale(c.ScaleX, c.ScaleY);
  SetAlpha(c.Alpha);
  if (!doneBlinkScale) {
    // A mirrored character's eyes are on the other side of its centre.
    blinkOffsetX *= c.ScaleX;
    doneBlinkScale = 1;
  }
  DrawImage(*blinkImage, c.x + blinkOffsetX, c.y + blinkOffsetY);
  SetAlpha(1);
  SetScale(1, 1);
}
