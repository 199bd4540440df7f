#pragma once
// One particle: an image (or a text in an image font) that moves by speed and gravity or along
// an eased tween, spins, scales, wobbles, fades and dies. Lists update and draw them; a
// particle made with CreateSpecial belongs to no list until it is added to one.
//
// Once a tween has arrived, DestinationReached is called on every tick the particle lives,
// so callbacks that must act once guard on the alpha: nothing here touches the alpha of a
// particle without a fade, and a fade that starts lowers it in the very next update.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/colour.h"
#include "platform/fade_envelope.h"
#include "platform/game_image.h"
#include "platform/particle_handle.h"
#include "platform/sine_counter.h"

class TImageFont;
class TParticleList;
using ParticlePtr = TParticleHandle;
using ParticleCallback = std::function<void(TParticle&)>;

class alignas(64) TParticle {
 public:
  // fadeMs: a linear fade-out from the start (0 none). rotate: the spin direction factor.
  // Rotation and scale speeds are per tick. lifeMs: the particle dies at that age (0 never).
  // sine: a horizontal wobble about the stored centre. text: drawn instead of the image.
  static ParticlePtr CreateSpecial(float x, float y, const ImagePtr& image, float dx, float dy, float ygravity,
                                   float fadeMs, int lightBlend, float rotate, float rotationSpeed, float scale,
                                   float scaleSpeed, float lifeMs = 0, int sine = 0, const std::string& text = "");

  // Replaces any fade with an envelope starting now: from alpha 0 up to maxAlpha over inMs,
  // maxAlpha for holdMs, down to 0 over outMs; the particle dies when it ends.
  void SetFade(float inMs, float holdMs, float outMs);
  // Holds the particle (not moved, not drawn) for ms; DelayCounter itself counts ticks.
  void SetDelay(float ms);
  // Phases replace the motion and fade when each begins; the last one's values stay.
  void AddPhase(float lengthMs, float phaseDx, float phaseDy, float phaseRotationSpeed, float phaseScaleSpeed,
                float fadeInMs, float fadeHoldMs, float fadeOutMs);
  void StartPhases();
  void StoreCentreCoords();
  // Removed at the end of the current update; not drawn any more.
  void Kill() {
    if (!dead_) ++killed_;
    dead_ = true;
    path_ = Path::Full;
  }
  // Particles killed so far, in every list: a list with nothing killed since its last update
  // has nothing to take out.
  static uint64_t Killed() { return killed_; }
  int Dead() const { return dead_; }

  // One tick: delay, motion (UserMove, tween or speed), wobble, spin and scale, fade, life,
  // bounds, phases.
  void Update();
  void Draw(float offsetX) const;
  // The slot its handles name (TParticleHandle::kNone for a particle made on its own).
  uint32_t HandleSlot() const { return slot_; }

  // The fields a plain particle's update reads come first, in the first cache line (the class
  // is aligned to it), so a list's walk over plain particles reads nothing else of them; the
  // position and scale lie beside each other, and so do their speeds, for one sum of four.
  float x = 0, y = 0, ScaleX = 1.0f, ScaleY = 1.0f;
  float dx = 0, dy = 0, scaleSpeed = 0, ygravity = 0;
  float Rotation = 0, rotate = 0, rotationSpeed = 0;
  float age = 0;  // ticks since the delay ended

 private:
  // How the next update goes. Plain: nothing runs but the speed, spin, scale and age, which
  // the list's walk adds inline without any check. Full: the whole update, as nothing that
  // decides the path can have changed since it was last looked at. Unknown: the whole update,
  // then a look at the path. A handle handing the particle out, Kill, SetFade, SetDelay and
  // StartPhases leave Plain (whoever holds the particle may change any field); an own callback
  // and the delay's end leave Full. A reference kept over an update would slip past, but
  // references do not outlive an update anyway, since particles move inside their list's array.
  // Spin: a plain particle whose speeds, scale speed and gravity are all zero, so its sums
  // would leave the position, scale and vertical speed as they are; only the spin and the age
  // are added. None of those fields may be a negative zero (adding +0 would make it +0).
  enum class Path : uint8_t { Unknown, Plain, Full, Spin };
  Path path_ = Path::Unknown;

 public:
  float Alpha = 1.0f, maxAlpha = 1.0f;
  float lifeLength = 0;                   // ticks, 0 = no limit
  float DelayCounter = 0;                 // ticks
  float FadeLength = 0, FadeCounter = 0;  // ticks
  float moveSpeed = 0;                    // the tween's, below
  int NoOutOfBounds = 0;
  int sine = 0;
  ParticleCallback UserMove;  // replaces the built-in motion and wobble placement

 private:
  bool dead_ = false;
  int phase_ = -1;  // -1 until StartPhases
  TFadeEnvelope envelope_;

 public:
  int lightBlend = 0;
  int frame = 0;
  ImagePtr image;
  TColor Color;
  std::string text;
  TColor TextColor;
  TImageFont* Font = nullptr;  // null: the current image font

  int Data1 = 0;
  std::shared_ptr<void> DataObject;  // kept alive with the particle

  // The tween runs while moveSpeed > 0: tweenTimer += moveSpeed per tick, eased per axis.
  // Kinds: 1 smooth, 2 slow start, 3 slow end, 4 quadratic in-out, 5 quintic in-out; any other
  // acts as 1. With tweenScale the scale follows startScale -> endScale with the x ease.
  float startX = 0, startY = 0, endX = 0, endY = 0;
  float tweenTimer = 0;
  int tweenTypeX = 1, tweenTypeY = 1;
  int tweenScale = 0;
  float startScale = 1.0f, endScale = 1.0f;

  float centreX = 0, centreY = 0;
  TSineCounter SineCounter;
  float sineAmount = 15.0f;
  int sineDirection = 0;  // non-zero: the wobble starts to the left

  ParticleCallback DestinationReached;

 private:
  struct Phase {
    float length;  // ticks
    float dx, dy, rotationSpeed, scaleSpeed;
    float fadeIn, fadeHold, fadeOut;  // ms
  };
  void ChoosePath();
  // The built-in motion without a tween, and the spin and scale every live particle gets.
  void Drift(float delta) {
    x += dx * delta;
    y += dy * delta;
    dy += ygravity * delta;
  }
  void Spin(float delta) {
    Rotation += rotate * rotationSpeed * delta;
    ScaleX += scaleSpeed * delta;
    ScaleY += scaleSpeed * delta;
  }
  // The whole update of a plain particle: Drift, Spin and the age.
  void UpdatePlain(float delta) {
    x += dx * delta;
    y += dy * delta;
    ScaleX += scaleSpeed * delta;
    ScaleY += scaleSpeed * delta;
    dy += ygravity * delta;
    Rotation += rotate * rotationSpeed * delta;
    age += delta;
  }
  // The whole update of a spinning particle, as UpdatePlain leaves it for a finite delta.
  void UpdateSpin(float delta) {
    Rotation += rotate * rotationSpeed * delta;
    age += delta;
  }
  bool StaysPut() const;
  void MoveTween();  // the built-in motion while a tween runs
  void Wobble();
  void Fade();
  bool OutsideWindow() const;
  void ApplyPhase(bool first);
  void ManagePhases();

  friend class TParticleList;
  friend class TParticleHandle;
  static TParticle Made(float x, float y, const ImagePtr& image, float dx, float dy, float ygravity, float fadeMs,
                        int lightBlend, float rotate, float rotationSpeed, float scale, float scaleSpeed, float lifeMs,
                        int sine, const std::string& text);

  inline static uint64_t killed_ = 0;
  uint32_t slot_ = TParticleHandle::kNone;
  float wobble_ = 0;  // the wobble offset now added to x
  std::vector<Phase> phases_;
  float phaseCounter_ = 0;
};
