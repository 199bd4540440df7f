#pragma once
// What the drawing layer asks of a renderer. Coordinates here are window-logical pixels
// (0..1366 in wide screen): the drawing layer has already added the wide-screen offset.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/pixmap.h"

enum BlendMode { BLEND_MASK = 1, BLEND_SOLID = 2, BLEND_ALPHA = 3, BLEND_LIGHT = 4, BLEND_SHADE = 5, BLEND_DOUBLE = 6 };

struct TextureDraw {
  int texture = 0;
  float srcX = 0, srcY = 0, srcW = 0, srcH = 0;
  float dstX = 0, dstY = 0, dstW = 0, dstH = 0;
  float angle = 0;                 // degrees, clockwise
  float centreX = 0, centreY = 0;  // rotation centre relative to the destination's top-left
  bool flipH = false, flipV = false;
  uint8_t r = 255, g = 255, b = 255;
  float alpha = 1;  // already clamped to 0..1
  int blend = BLEND_ALPHA;
  bool operator==(const TextureDraw&) const = default;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Returns a texture id above 0, or 0 on failure.
  virtual int CreateTexture(const Pixmap& pixels, bool linear) = 0;
  virtual void UpdateTexture(int texture, const Pixmap& pixels) = 0;
  virtual void DestroyTexture(int texture) = 0;
  // The alpha bytes of a texture's texels as it was made, `step` bytes apart, row after row, where
  // the back end keeps its pixels in memory (a picture then needs no mask of its own); else null.
  virtual const uint8_t* TextureAlpha(int texture, int& step) {
    (void)texture;
    step = 0;
    return nullptr;
  }
  virtual void DrawTexture(const TextureDraw& d) = 0;
  virtual void FillRect(float x, float y, float w, float h, uint8_t r, uint8_t g, uint8_t b, float alpha,
                        int blend) = 0;
  virtual void DrawLine(float x1, float y1, float x2, float y2, uint8_t r, uint8_t g, uint8_t b, float alpha,
                        int blend) = 0;
  virtual void Clear(uint8_t r, uint8_t g, uint8_t b) = 0;
  virtual void Present() = 0;
  // The last drawn frame at logical size; false when the back end keeps no pixels.
  virtual bool ReadPixels(Pixmap& out) = 0;
  virtual bool HasVsync() const = 0;
  virtual std::string Name() const = 0;
};

// A back end that keeps nothing: the headless unit tests record draws one level up.
std::unique_ptr<RenderBackend> MakeNullRenderBackend();
