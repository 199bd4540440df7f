// The SDL_Renderer back end. Textures are kept by id so no SDL type leaves the platform.
#include <SDL.h>

#include <vector>

#include "platform/log.h"
#include "platform/render_backend.h"
#include "platform/sdl_context.h"

namespace {

// Carries out the game's drawing on an SDL renderer and hands out plain numbers for the textures
// it owns. An id is the texture's place in textures_ plus one, which leaves 0 for "none", and
// drawing or updating with an id that holds no texture does nothing. Blend mode, tint and alpha
// are set again for each draw, because SDL keeps them on the texture or renderer between calls.
// The renderer is borrowed and must outlive this object, whose destructor still destroys textures
// through it.
class SdlRenderBackend : public RenderBackend {
 public:
  SdlRenderBackend(SDL_Renderer* renderer, bool vsync) : renderer_(renderer), vsync_(vsync) {
    // Colour = 2 x source x destination, destination alpha kept. Not every renderer can do it;
    // the software one cannot, so it falls back to a plain multiply.
    doubleBlend_ =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_SRC_COLOR, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    // Zeroed first, so a failed query leaves a null name and gives "unknown".
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    name_ = info.name ? info.name : "unknown";
  }
  ~SdlRenderBackend() override {
    for (SDL_Texture* t : textures_)
      if (t) SDL_DestroyTexture(t);
  }

  int CreateTexture(const Pixmap& p, bool linear) override {
    // On a little-endian machine this format lies in memory as R, G, B, A bytes, the order of the
    // pixmap's data.
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, p.w, p.h);
    if (!t) return 0;
    // The pitch is in bytes with no padding between rows: 100 pixels make 400 bytes.
    SDL_UpdateTexture(t, nullptr, p.rgba.data(), p.w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // SDL tells whether a custom blend mode works only when it is set, so the first texture made
    // serves as the probe. The answer is kept for the whole renderer and the log line appears at
    // most once.
    if (!doubleTested_) {
      doubleTested_ = true;
      doubleSupported_ = SDL_SetTextureBlendMode(t, doubleBlend_) == 0;
      if (!doubleSupported_)
        PlatformLog("Blend mode 6 is not supported by the " + name_ + " renderer; multiplying instead");
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    // The first free slot is used again: after id 2 is destroyed, the next texture may be 2, so a
    // caller must drop an id once it is destroyed.
    for (size_t i = 0; i < textures_.size(); ++i)
      if (!textures_[i]) {
        textures_[i] = t;
        return static_cast<int>(i) + 1;
      }
    textures_.push_back(t);
    return static_cast<int>(textures_.size());
  }

  void UpdateTexture(int id, const Pixmap& p) override {
    // Replaces the whole texture, so the pixmap must have the size the texture was created with.
    if (SDL_Texture* t = Get(id)) SDL_UpdateTexture(t, nullptr, p.rgba.data(), p.w * 4);
  }

  void DestroyTexture(int id) override {
    if (SDL_Texture* t = Get(id)) {
      SDL_DestroyTexture(t);
      // The slot is emptied, not erased, as erasing would shift the ids of all later textures.
      textures_[id - 1] = nullptr;
    }
  }

  void DrawTexture(const TextureDraw& d) override {
    SDL_Texture* t = Get(d.texture);
    if (!t) return;
    SDL_SetTextureColorMod(t, d.r, d.g, d.b);
    // Adding a half rounds to nearest: 0.5 gives 128. Alpha is not clamped and has to lie within 0
    // to 1.
    SDL_SetTextureAlphaMod(t, static_cast<Uint8>(d.alpha * 255.0f + 0.5f));
    SDL_SetTextureBlendMode(t, Blend(d.blend));
    // The source is cut to whole pixels, 10.7 becoming 10, while the destination keeps its
    // fractions for smooth movement.
    SDL_Rect src{static_cast<int>(d.srcX), static_cast<int>(d.srcY), static_cast<int>(d.srcW),
                 static_cast<int>(d.srcH)};
    SDL_FRect dst{d.dstX, d.dstY, d.dstW, d.dstH};
    // Measured from the destination's top left corner, not the screen's; the angle is in degrees,
    // clockwise.
    SDL_FPoint centre{d.centreX, d.centreY};
    int flip = (d.flipH ? SDL_FLIP_HORIZONTAL : 0) | (d.flipV ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, t, &src, &dst, d.angle, &centre, static_cast<SDL_RendererFlip>(flip));
  }

  void FillRect(float x, float y, float w, float h, uint8_t r, uint8_t g, uint8_t b, float a, int blend) override {
    SetDrawColour(r, g, b, a, blend);
    SDL_FRect rect{x, y, w, h};
    SDL_RenderFillRectF(renderer_, &rect);
  }

  void DrawLine(float x1, float y1, float x2, float y2, uint8_t r, uint8_t g, uint8_t b, float a, int blend) override {
    SetDrawColour(r, g, b, a, blend);
    SDL_RenderDrawLineF(renderer_, x1, y1, x2, y2);
  }

  void Clear(uint8_t r, uint8_t g, uint8_t b) override {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
    SDL_RenderClear(renderer_);
  }

  void Present() override { SDL_RenderPresent(renderer_); }

  bool ReadPixels(Pixmap& out) override {
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(renderer_, &w, &h);
    if (w <= 0 || h <= 0) SDL_GetRendererOutputSize(renderer_, &w, &h);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    Pixmap full;
    full.w = ow;
    full.h = oh;
    // Widened before multiplying, so the byte count is not worked out in int.
    full.rgba.resize(static_cast<size_t>(ow) * oh * 4);
    // With a logical size set, the read would cover only the picture's area; switched off, it
    // covers the whole output in real pixels, bars included.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, full.rgba.data(), ow * 4);
    SDL_RenderSetLogicalSize(renderer_, w, h);
    if (rc != 0) return false;
    // Reached only on success, so a failed read leaves the caller's pixmap untouched.
    out = std::move(full);
    return true;
  }

  // Holds what the renderer reported when the window was opened, which may differ from the
  // setting.
  bool HasVsync() const override { return vsync_; }
  std::string Name() const override { return name_; }

 private:
  SDL_Texture* Get(int id) const {
    // Zero, negative, too large and destroyed ids all give nullptr.
    return id > 0 && id <= static_cast<int>(textures_.size()) ? textures_[id - 1] : nullptr;
  }
  SDL_BlendMode Blend(int mode) const {
    switch (mode) {
      case BLEND_SOLID:
        return SDL_BLENDMODE_NONE;
      case BLEND_LIGHT:
        return SDL_BLENDMODE_ADD;
      case BLEND_SHADE:
        return SDL_BLENDMODE_MOD;
      case BLEND_DOUBLE:
        // A half-bright source (128) leaves the destination about as it was, since 2 x 0.5 = 1;
        // the plain multiply halves it. Until the first texture has run the probe, fills and lines
        // get the multiply too.
        return doubleSupported_ ? doubleBlend_ : SDL_BLENDMODE_MOD;
      default:
        return SDL_BLENDMODE_BLEND;
    }
  }
  void SetDrawColour(uint8_t r, uint8_t g, uint8_t b, float a, int blend) {
    SDL_SetRenderDrawBlendMode(renderer_, blend == BLEND_SOLID ? SDL_BLENDMODE_NONE : Blend(blend));
    SDL_SetRenderDrawColor(renderer_, r, g, b, static_cast<Uint8>(a * 255.0f + 0.5f));
  }

  SDL_Renderer* renderer_;
  bool vsync_;
  std::string name_;
  // Indexed by id - 1; nullptr marks a free slot.
  std::vector<SDL_Texture*> textures_;
  SDL_BlendMode doubleBlend_;
  bool doubleTested_ = false;
  bool doubleSupported_ = false;
};

}  // namespace

// The class stays private to this file. sdl_window.cpp declares this function by hand, so a
// changed signature must be changed there as well.
std::unique_ptr<RenderBackend> MakeSdlRenderBackend(SDL_Renderer* renderer, bool vsync) {
  return std::make_unique<SdlRenderBackend>(renderer, vsync);
}
