#pragma once
// A picture as the CPU rasteriser samples it: the straight colours for the blends that ignore
// alpha, and a premultiplied copy for the ones that use it (so filtering never bleeds the colour
// of transparent texels, and a transparent texel is the word 0). The premultiplied copy is made
// when a draw first needs it, so a picture loaded for a later screen holds one copy until then;
// an opaque picture's two copies are the same words, so it never makes a second.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/pixmap.h"

struct SoftTexture {
  int w = 0, h = 0;
  bool linear = false;
  bool opaque = false;
  std::vector<uint32_t> straight;

  // Makes the premultiplied copy if it is missing; called while draws are recorded, never
  // while they are rasterised.
  void PreparePremultiplied();
  const uint32_t* Texels(bool premultiplied) const {
    return premultiplied && !opaque ? premultiplied_.data() : straight.data();
  }

 private:
  std::vector<uint32_t> premultiplied_;
};

// The largest side a texture may have (texel coordinates stay well inside fixed-point range).
constexpr int kSoftTextureMaxSide = 16384;

// Null when the picture is empty, too large or its pixel data is short.
std::shared_ptr<SoftTexture> MakeSoftTexture(const Pixmap& pixels, bool linear);
