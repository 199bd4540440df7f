#pragma once
// Draws recorded for the CPU rasteriser. Each is resolved to frame pixels when recorded, and
// can then be rasterised on any band of rows: a pixel's value never depends on where a band
// starts, so banded and whole-frame rendering agree exactly.
#include <cstdint>
#include <variant>

#include "platform/render_backend.h"
#include "platform/soft_texture.h"

// The largest frame side (frame coordinates are kept in 16 bits).
constexpr int kSoftFrameMaxSide = 16384;

// The frame being drawn into: w * h pixels, rows top to bottom.
struct SoftFrame {
  uint32_t* pixels = nullptr;
  int w = 0, h = 0;
};

struct SoftClear {
  uint32_t colour = 0;
};

// Rectangles and lines carry their source pixel ready for the blend (premultiplied where the
// blend uses alpha).
struct SoftFill {
  int left = 0, top = 0, right = 0, bottom = 0;  // pixels [left, right) x [top, bottom)
  int blend = BLEND_ALPHA;
  uint32_t colour = 0;
};

struct SoftLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // both end pixels are drawn
  int blend = BLEND_ALPHA;
  uint32_t colour = 0;
};

struct SoftTextureDraw;
// Draws a texture draw's part of the frame's rows [top, bottom); one is built for each sampler,
// modulation and blend.
using SoftRowsFunction = void (*)(const SoftTextureDraw& d, const SoftFrame& f, int top, int bottom);

// Kept small: the frame's commands are written by one thread and then read by all of them.
struct SoftTextureDraw {
  const SoftTexture* texture = nullptr;
  SoftRowsFunction rows = nullptr;
  // The texel position of a frame point (x, y): u = ux x + uy y + u0, v = vx x + vy y + v0.
  // Covered pixels are those whose centre maps inside the source rectangle. Along a row the
  // position is stepped in fixed point.
  double ux = 0, uy = 0, u0 = 0, vx = 0, vy = 0, v0 = 0;
  double uxInverse = 0, vxInverse = 0;  // 1 / ux, 1 / vx, or 0
  int16_t top = 0, bottom = 0;          // rows that may be touched
  // The columns allowed by whichever of u, v does not change down the frame (unturned and
  // quarter-turned draws), and those of them whose taps need no clamping, solved once; the
  // others are solved row by row.
  int16_t left = 0, right = 0, innerLeft = 0, innerRight = 0;
  int16_t texLeft = 0, texTop = 0, texRight = 0, texBottom = 0;  // the source rectangle's texels, inclusive
  // Rows whose every pixel the draw sets whatever was there (an unturned copy across the frame).
  int16_t coverTop = 0, coverBottom = 0;
  // Colour and alpha modulation per channel, in 255ths.
  uint16_t k[4] = {255, 255, 255, 255};
  bool filtered = false;  // four taps (else one)
};

using SoftCommand = std::variant<SoftClear, SoftFill, SoftLine, SoftTextureDraw>;
// A command on two cache lines of its own.
struct alignas(64) SoftCommandSlot {
  SoftCommand command;
};
static_assert(sizeof(SoftCommandSlot) <= 128, "a command outgrew its two cache lines");

// The builders return false when the draw cannot change any pixel of a w x h frame.
bool MakeSoftFill(float x, float y, float w, float h, uint8_t r, uint8_t g, uint8_t b, float alpha, int blend,
                  int frameW, int frameH, SoftFill& out);
bool MakeSoftLine(float x1, float y1, float x2, float y2, uint8_t r, uint8_t g, uint8_t b, float alpha, int blend,
                  int frameW, int frameH, SoftLine& out);
bool MakeSoftTextureDraw(const TextureDraw& d, const SoftTexture& texture, int frameW, int frameH,
                         SoftTextureDraw& out);

// Applies a command to the frame's rows [top, bottom) only.
void RasteriseRows(const SoftClear& c, const SoftFrame& f, int top, int bottom);
void RasteriseRows(const SoftFill& c, const SoftFrame& f, int top, int bottom);
void RasteriseRows(const SoftLine& c, const SoftFrame& f, int top, int bottom);
void RasteriseRows(const SoftTextureDraw& c, const SoftFrame& f, int top, int bottom);
inline void RasteriseRows(const SoftCommand& c, const SoftFrame& f, int top, int bottom) {
  std::visit([&](const auto& command) { RasteriseRows(command, f, top, bottom); }, c);
}
