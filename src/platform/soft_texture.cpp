// Pictures converted once for the CPU rasteriser.
#include "platform/soft_texture.h"

#include "platform/soft_pixel.h"

std::shared_ptr<SoftTexture> MakeSoftTexture(const Pixmap& pixels, bool linear) {
  if (pixels.Empty() || pixels.w > kSoftTextureMaxSide || pixels.h > kSoftTextureMaxSide) return nullptr;
  size_t count = static_cast<size_t>(pixels.w) * pixels.h;
  if (pixels.rgba.size() < count * 4) return nullptr;
  auto t = std::make_shared<SoftTexture>();
  t->w = pixels.w;
  t->h = pixels.h;
  t->linear = linear;
  t->straight.resize(count);
  t->premultiplied.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = &pixels.rgba[i * 4];
    uint32_t a = p[3];
    t->straight[i] = soft::Pack(p[0], p[1], p[2], a);
    t->premultiplied[i] = soft::Pack(soft::Div255(p[0] * a), soft::Div255(p[1] * a), soft::Div255(p[2] * a), a);
  }
  return t;
}
