// Particles: motion, tweens, wobble, fades, phases and drawing.
#include "platform/particle.h"

#include <algorithm>
#include <cmath>

#include "platform/draw.h"
#include "platform/game.h"
#include "platform/image_font.h"
#include "platform/maths.h"
#include "platform/particle_slots.h"

namespace {
// Carries one particle through its life a tick at a time and draws it. Made fills the fields,
// turning milliseconds into ticks of 5 ms; Update then runs delay, motion, wobble, spin, fade,
// age, bounds and phases in that order. A step that ends the particle calls Kill, which only marks
// it, so later steps of that update still run. Update finishes by settling in path_ how much work
// the next tick needs, and SetFade, SetDelay and StartPhases reset that choice.
constexpr float kScreenW = 1024.0f, kScreenH = 768.0f;

// Maps u from 0..1 to a value between a and b. Kinds 4 and 5 mirror their first half in the
// second: kind 4 gives 0.125 of the way at u = 0.25 and 0.875 at u = 0.75.
float Eased(int kind, float a, float b, float u) {
  switch (kind) {
    case 2:
      return SmoothLerpIn(a, b, u);
    case 3:
      return SmoothLerpOut(a, b, u);
    case 4: {
      float f = u < 0.5f ? 2.0f * u * u : 1.0f - (-2.0f * u + 2.0f) * (-2.0f * u + 2.0f) / 2.0f;
      return a + (b - a) * f;
    }
    case 5: {
      float f = u < 0.5f ? 16.0f * u * u * u * u * u : 1.0f - std::pow(-2.0f * u + 2.0f, 5.0f) / 2.0f;
      return a + (b - a) * f;
    }
    default:
      return SmoothLerp(a, b, u);
  }
}

TImageFont* FontOr(TImageFont* font) { return font ? font : GetImageFont(); }
}  // namespace

TParticle TParticle::Made(float px, float py, const ImagePtr& picture, float speedX, float speedY, float gravity,
                          float fadeMs, int light, float spin, float spinSpeed, float scale, float growth, float lifeMs,
                          int wobble, const std::string& caption) {
  TParticle p;
  p.x = p.startX = p.endX = px;
  p.y = p.startY = p.endY = py;
  p.image = picture;
  p.dx = speedX;
  p.dy = speedY;
  p.ygravity = gravity;
  // Counted in ticks: 500 ms becomes 100. The counter starts full and runs down to 0.
  p.FadeLength = p.FadeCounter = fadeMs / 5.0f;
  p.lightBlend = light;
  p.rotate = spin;
  p.rotationSpeed = spinSpeed;
  p.ScaleX = p.ScaleY = p.startScale = p.endScale = scale;
  p.scaleSpeed = growth;
  p.lifeLength = lifeMs / 5.0f;
  p.sine = wobble;
  p.text = caption;
  p.SineCounter.Init(0, 360, 1, 0);
  if (wobble) p.StoreCentreCoords();
  return p;
}

ParticlePtr TParticle::CreateSpecial(float px, float py, const ImagePtr& picture, float speedX, float speedY,
                                     float gravity, float fadeMs, int light, float spin, float spinSpeed, float scale,
                                     float growth, float lifeMs, int wobble, const std::string& caption) {
  // The slot owns the particle through its boxed pointer, and the returned handle only names the
  // slot. slot_ is set before the move so that the particle knows its own handle.
  uint32_t slot = particle_slots::Take();
  auto boxed = std::make_unique<TParticle>(Made(px, py, picture, speedX, speedY, gravity, fadeMs, light, spin,
                                                spinSpeed, scale, growth, lifeMs, wobble, caption));
  boxed->slot_ = slot;
  particle_slots::At(slot).boxed = std::move(boxed);
  return ParticlePtr(slot);
}

void TParticle::SetFade(float inMs, float holdMs, float outMs) {
  path_ = Path::Unknown;
  envelope_.Start(inMs, holdMs, outMs, 0.0f, false);
  // A rise starts from nothing at once, so no frame shows the particle before it fades in.
  if (inMs > 0.0f) Alpha = 0.0f;
}

void TParticle::SetDelay(float ms) {
  path_ = Path::Unknown;
  DelayCounter = ms / 5.0f;
}

void TParticle::AddPhase(float lengthMs, float phaseDx, float phaseDy, float phaseRotationSpeed, float phaseScaleSpeed,
                         float fadeInMs, float fadeHoldMs, float fadeOutMs) {
  phases_.push_back(
      Phase{lengthMs / 5.0f, phaseDx, phaseDy, phaseRotationSpeed, phaseScaleSpeed, fadeInMs, fadeHoldMs, fadeOutMs});
}

void TParticle::StartPhases() {
  if (phases_.empty()) return;
  path_ = Path::Unknown;
  phase_ = 0;
  ApplyPhase(true);
}

void TParticle::ApplyPhase(bool first) {
  const Phase& ph = phases_[phase_];
  dx = ph.dx;
  dy = ph.dy;
  rotationSpeed = ph.rotationSpeed;
  scaleSpeed = ph.scaleSpeed;
  phaseCounter_ = ph.length;
  // A phase without any fade times keeps the fade that is running.
  if (ph.fadeIn <= 0.0f && ph.fadeHold <= 0.0f && ph.fadeOut <= 0.0f) return;
  if (first) {
    SetFade(ph.fadeIn, ph.fadeHold, ph.fadeOut);
  } else {
    // Starts from the present alpha, so a change of phase does not make the particle blink; only
    // the first phase goes through SetFade.
    envelope_.Start(ph.fadeIn, ph.fadeHold, ph.fadeOut, Alpha, true);
  }
}

void TParticle::ManagePhases() {
  if (phase_ < 0) return;
  phaseCounter_ -= Delta;
  // The last phase has no successor, so its motion simply goes on. A phase that overran gives no
  // time to the next, which starts with its full length.
  if (phaseCounter_ > 0.0f || phase_ + 1 >= static_cast<int>(phases_.size())) return;
  ++phase_;
  ApplyPhase(false);
}

void TParticle::StoreCentreCoords() {
  centreX = x;
  centreY = y;
}

void TParticle::MoveTween() {
  // A moveSpeed of 0.01 arrives after about 100 ticks. The timer keeps growing after that, and
  // only u is capped at 1.
  tweenTimer += moveSpeed * Delta;
  float u = std::min(tweenTimer, 1.0f);
  x = Eased(tweenTypeX, startX, endX, u);
  y = Eased(tweenTypeY, startY, endY, u);
  if (tweenScale) ScaleX = ScaleY = Eased(tweenTypeX, startScale, endScale, u);
  if (tweenTimer >= 1.0f && DestinationReached) {
    DestinationReached(*this);
    // The callback may have changed any field, so the path must be chosen afresh.
    path_ = Path::Unknown;
  }
}

void TParticle::Wobble() {
  SineCounter.Manage();
  if (UserMove) return;
  // Update has already taken the old offset off x, so this stores the true centre; without that
  // the offsets would add up tick after tick.
  StoreCentreCoords();
  wobble_ = (sineDirection ? -1.0f : 1.0f) * SineCounter.ratio * sineAmount;
  x = centreX + wobble_;
}

void TParticle::Fade() {
  // A running envelope goes before the linear fade, whose counter stands still meanwhile.
  if (envelope_.Running()) {
    Alpha = envelope_.Step(maxAlpha);
    if (envelope_.Ended()) Kill();
  } else if (FadeLength > 0.0f) {
    FadeCounter -= Delta;
    Alpha = maxAlpha * std::max(FadeCounter, 0.0f) / FadeLength;
    if (FadeCounter <= 0.0f) Kill();
  }
}

bool TParticle::OutsideWindow() const {
  float w = 0, h = 0;
  // Most particles are pictures: the font is looked up only for a text.
  TImageFont* font = text.empty() ? nullptr : FontOr(Font);
  if (font) {
    w = static_cast<float>(font->TextWidth(text));
    h = static_cast<float>(font->Height());
  } else if (image) {
    ImageRect r = image->FrameRect(frame);
    w = static_cast<float>(r.w);
    h = static_cast<float>(r.h);
  }
  w *= std::fabs(ScaleX);
  h *= std::fabs(ScaleY);
  float side = static_cast<float>(WideScreenOffSetX);
  // The margin is the full scaled size on each side: with no wide-screen offset, a picture 40 wide
  // is outside below -40 or above 1064.
  return x < -side - w || x > kScreenW + side + w || y < -h || y > kScreenH + h;
}

void TParticle::ChoosePath() {
  // Every condition here stands for a step that the short updates leave out. Particles with a
  // bounds check never qualify, since it has to run on each tick.
  const bool plain = !dead_ && !(DelayCounter > 0.0f) && !sine && !UserMove && !(moveSpeed > 0.0f) &&
                     !envelope_.Running() && !(FadeLength > 0.0f) && !(lifeLength > 0.0f) && NoOutOfBounds &&
                     phase_ < 0;
  path_ = !plain ? Path::Full : StaysPut() ? Path::Spin : Path::Plain;
}

bool TParticle::StaysPut() const {
  // Both zeros compare equal to 0.0f, so only the sign bit tells a negative one apart.
  const auto notNegativeZero = [](float v) { return v != 0.0f || !std::signbit(v); };
  return dx == 0.0f && dy == 0.0f && scaleSpeed == 0.0f && ygravity == 0.0f && notNegativeZero(x) &&
         notNegativeZero(y) && notNegativeZero(ScaleX) && notNegativeZero(ScaleY) && notNegativeZero(dy);
}

void TParticle::Update() {
  if (dead_) return;
  // Delta is read once: every store to a float field below could otherwise be taken to change
  // it and have it read again.
  const float delta = Delta;
  if (DelayCounter > 0.0f) {
    DelayCounter -= delta;
    // The first update that moves it looks at the path again.
    if (!(DelayCounter > 0.0f)) path_ = Path::Unknown;
    return;
  }
  // The built-in motion moves the centre; the wobble is laid on top of it afterwards.
  if (sine && !UserMove) x -= wobble_;
  if (UserMove) {
    UserMove(*this);
    path_ = Path::Unknown;
  } else if (moveSpeed > 0.0f)
    MoveTween();
  else
    Drift(delta);
  if (sine) Wobble();
  Spin(delta);
  // Kill may come from the fade, the age or the bounds in the same tick; it counts the particle
  // only once.
  if (envelope_.Running() || FadeLength > 0.0f) Fade();
  age += delta;
  if (lifeLength > 0.0f && age >= lifeLength) Kill();
  if (!NoOutOfBounds && OutsideWindow()) Kill();
  if (phase_ >= 0) ManagePhases();
  // Comes last because the steps above may kill the particle or change its fields. A particle
  // already on Full skips the check.
  if (path_ == Path::Unknown) ChoosePath();
}

void TParticle::Draw(float offsetX) const {
  if (dead_ || DelayCounter > 0.0f) return;
  SetBlend(lightBlend ? BLEND_LIGHT : BLEND_ALPHA);
  SetAlpha(std::clamp(Alpha, 0.0f, 1.0f));
  SetRotation(Rotation);
  SetScale(ScaleX, ScaleY);
  if (!text.empty()) {
    // Must come before TextHeight and DrawTextAligned, which take no font and work with the
    // current one.
    SetImageFont(FontOr(Font));
    SetColor(TextColor.r, TextColor.g, TextColor.b);
    // Centred on the particle like an image with a centre handle.
    DrawTextAligned(text, x + offsetX, y - static_cast<float>(TextHeight()) * ScaleY / 2.0f, 1);
  } else if (image) {
    SetColor(Color.r, Color.g, Color.b);
    DrawImage(*image, x + offsetX, y, frame);
  }
}
