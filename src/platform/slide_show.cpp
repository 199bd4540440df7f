/*
 * Plays a list of slides in order and draws the current one, mixed with a neighbour or dimmed
 * while it fades. Manage has to run before Draw can show a picture, because CurrentSlide starts at
 * -1; Draw only reads the play-back state that Manage moves on. Each block of drawing here runs
 * under a saved copy of the global draw state.
 */
#include "platform/slide_show.h"

#include "platform/draw.h"
#include "platform/game.h"

namespace {
constexpr float kScreenHeight = 768;

// Gives the caller's drawing state back when the slide show's own drawing is done.
class KeepDrawState {
 public:
  KeepDrawState() {
    blend_ = GetBlend();
    alpha_ = GetAlpha();
    rotation_ = GetRotation();
    GetScale(scaleX_, scaleY_);
    GetColor(r_, g_, b_);
  }
  ~KeepDrawState() {
    SetBlend(blend_);
    SetAlpha(alpha_);
    SetRotation(rotation_);
    SetScale(scaleX_, scaleY_);
    SetColor(r_, g_, b_);
  }
  KeepDrawState(const KeepDrawState&) = delete;
  KeepDrawState& operator=(const KeepDrawState&) = delete;
  int Blend() const { return blend_; }

 private:
  int blend_, r_, g_, b_;
  float alpha_, rotation_, scaleX_, scaleY_;
};

void DrawPicture(const TSlide& slide, float alpha, int blend) {
  if (!slide.Image) return;
  SetBlend(blend);
  SetAlpha(alpha);
  SetColor(255, 255, 255);
  SetRotation(0);
  SetScale(slide.Scale, slide.Scale);
  DrawImage(*slide.Image, slide.DrawX(), slide.DrawY());
}
}  // namespace

std::shared_ptr<TSlide> TSlideShow::AddSlide(const std::string& image, int flags, int centred, TransitionPtr inEffect,
                                             TransitionPtr holdEffect, TransitionPtr outEffect,
                                             const std::string& name) {
  auto slide = std::make_shared<TSlide>();
  slide->name = name;
  slide->Image = TGameImage::Create(Game.ImagePath + image, flags, 1);
  slide->Centred = centred;
  slide->InEffect = std::move(inEffect);
  slide->HoldEffect = std::move(holdEffect);
  slide->OutEffect = std::move(outEffect);
  Slides.push_back(slide);
  return slide;
}

int TSlideShow::Manage() {
  // An empty show reports 1 without setting finished_, so slides added later still play. After the
  // real end CurrentSlide stays on the last slide, which Draw goes on showing in its final state.
  if (finished_ || Slides.empty()) return 1;
  if (CurrentSlide < 0) {
    CurrentSlide = 0;
    Slides[0]->Begin(0);
    return 2;
  }
  TSlide& slide = *Slides[CurrentSlide];
  if (!slide.Advance(Delta)) return 0;
  if (CurrentSlide + 1 == static_cast<int>(Slides.size())) {
    finished_ = true;
    return 1;
  }
  // At most one slide begins per tick, so every slide is reported, even one of no length.
  ++CurrentSlide;
  // The reference still names the slide that just ended, and its PhaseTicks is the overrun: one
  // that ended 0.4 ticks ago starts the next 0.4 ticks in, so the show does not drift.
  Slides[CurrentSlide]->Begin(slide.PhaseTicks);
  return 2;
}

// A cross-fade shows the slide it comes from (in) or goes to (out) steadily underneath;
// without one the picture fades from or to black.
const TSlide* TSlideShow::CrossFadePartner() const {
  const TSlide& slide = *Slides[CurrentSlide];
  const TTransitionEffect* effect = slide.CurrentEffect();
  if (!effect || !effect->CrossFades()) return nullptr;
  const int partner = slide.CurrentPhase == TSlide::kIn ? CurrentSlide - 1 : CurrentSlide + 1;
  // The first slide has nothing before it and the last nothing after it, so their cross-fades fall
  // back to the dimmed drawing.
  if (partner < 0 || partner >= static_cast<int>(Slides.size())) return nullptr;
  return Slides[partner].get();
}

void TSlideShow::Draw() {
  if (CurrentSlide >= 0 && CurrentSlide < static_cast<int>(Slides.size())) {
    TSlide& slide = *Slides[CurrentSlide];
    {
      KeepDrawState keep;
      const float visibility = slide.Visibility();
      const TSlide* partner = visibility < 1 ? CrossFadePartner() : nullptr;
      if (partner) {
        // The partner uses its own Scale and offsets, so a previous slide stays where its
        // out-effect left it.
        DrawPicture(*partner, 1, keep.Blend());
        DrawPicture(slide, visibility, BLEND_ALPHA);
      } else {
        DrawPicture(slide, 1, keep.Blend());
        if (visibility < 1) DrawDimmedBackdrop(1 - visibility);
      }
    }
    // Runs after the scope above has closed, so it starts with the caller's draw state, not the
    // picture's.
    if (slide.UserDraw) slide.UserDraw(slide);
  }
  DrawLetterbox();
}

void TSlideShow::DrawLetterbox() const {
  if (LetterboxHeight <= 0 || LetterboxHeight >= kScreenHeight) return;
  KeepDrawState keep;
  int width = 0, height = 0;
  Game.GetResolution(width, height);
  const float left = static_cast<float>(Game.WideScreenLeft());
  // Splits what the band leaves over equally: a LetterboxHeight of 600 gives (768 - 600) / 2 = 84,
  // so the lower bar starts at 684.
  const float bar = (kScreenHeight - static_cast<float>(LetterboxHeight)) / 2;
  SetBlend(BLEND_SOLID);
  SetAlpha(1);
  SetColor(0, 0, 0);
  SetRotation(0);
  SetScale(1, 1);
  DrawRect(left, 0, static_cast<float>(width), bar);
  DrawRect(left, kScreenHeight - bar, static_cast<float>(width), bar);
}

// Returns to the state before the first Manage so the show can be filled again; LetterboxHeight is
// kept.
void TSlideShow::Kill() {
  Slides.clear();
  CurrentSlide = -1;
  finished_ = false;
}
