// Pictures converted once for the CPU rasteriser.
#include "platform/soft_texture.h"

#include "platform/soft_pixel.h"

// Packs a pixmap into one word per texel in a single pass, noting on the way whether every alpha
// is 255, and later derives the alpha-multiplied copy from those words, so the source pixmap is
// not needed again.
std::shared_ptr<SoftTexture> MakeSoftTexture(const Pixmap& pixels, bool linear) {
  if (pixels.Empty() || pixels.w > kSoftTextureMaxSide || pixels.h > kSoftTextureMaxSide) return nullptr;
  size_t count = static_cast<size_t>(pixels.w) * pixels.h;
  if (pixels.rgba.size() < count * 4) return nullptr;
  auto t = std::make_shared<SoftTexture>();
  t->w = pixels.w;
  t->h = pixels.h;
  t->linear = linear;
  t->opaque = true;
  t->straight.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = &pixels.rgba[i * 4];
    t->straight[i] = soft::Pack(p[0], p[1], p[2], p[3]);
    t->opaque = t->opaque && p[3] == 255;
  }
  return t;
}

void SoftTexture::PreparePremultiplied() {
  if (opaque || !premultiplied_.empty()) return;
  premultiplied_.resize(straight.size());
  for (size_t i = 0; i < straight.size(); ++i) {
    uint32_t s = straight[i], a = s >> 24;
    // Only the colours are scaled: red 200 with alpha 128 becomes about 200 * 128 / 255 = 100, and
    // alpha stays 128.
    premultiplied_[i] = soft::Pack(soft::Div255((s & 0xFF) * a), soft::Div255((s >> 8 & 0xFF) * a),
                                   soft::Div255((s >> 16 & 0xFF) * a), a);
  }
}
