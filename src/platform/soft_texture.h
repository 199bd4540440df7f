#pragma once
// A picture as the CPU rasteriser samples it: the straight colours for the blends that ignore
// alpha, and a premultiplied copy for the ones that use it (so filtering never bleeds the colour
// of transparent texels, and a transparent texel is the word 0).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/pixmap.h"

struct SoftTexture {
  int w = 0, h = 0;
  bool linear = false;
  std::vector<uint32_t> straight, premultiplied;
};

// The largest side a texture may have (texel coordinates stay well inside fixed-point range).
constexpr int kSoftTextureMaxSide = 16384;

// Null when the picture is empty, too large or its pixel data is short.
std::shared_ptr<SoftTexture> MakeSoftTexture(const Pixmap& pixels, bool linear);
