/*
 * Defines colours as three channels from 0 to 1 and derives shades by blending, all usable at
 * compile time.
 */
#pragma once
#include <cstdint>

// One warm winter look for every picture: the named colours below, mixed and shaded.
struct Rgb {
  double r, g, b;
};

// Takes 0xRRGGBB and ignores higher bits; 0xFF8000 gives 1, about 0.502 and 0.
constexpr Rgb hex(std::uint32_t v) {
  return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}
// Moves from a at t = 0 to b at t = 1. t is not clamped, so values outside that range can push
// channels out of bounds.
constexpr Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
constexpr Rgb lighter(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
// Scales the channels by 1 - t: 0.8 darkened by 0.35 becomes 0.52.
constexpr Rgb darker(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }

namespace pal {
constexpr Rgb evergreen = hex(0x1F4D3A);
constexpr Rgb pine = hex(0x2E6B4F);
constexpr Rgb leaf = hex(0x3F8A5E);
constexpr Rgb cranberry = hex(0xB3223A);
constexpr Rgb berry = hex(0xD93448);
constexpr Rgb wine = hex(0x6E1424);
constexpr Rgb gold = hex(0xD9A93F);
constexpr Rgb gold_light = hex(0xF6DA8A);
constexpr Rgb gold_dark = hex(0x8C6320);
constexpr Rgb cream = hex(0xF7EBD3);
constexpr Rgb ivory = hex(0xFBF5E6);
constexpr Rgb snow = hex(0xFFFFFF);
constexpr Rgb frost = hex(0xD8E8F2);
constexpr Rgb ice = hex(0x9FC9E3);
constexpr Rgb midnight = hex(0x1A2747);
constexpr Rgb night = hex(0x0E1630);
constexpr Rgb ink = hex(0x1B1E2B);
constexpr Rgb cocoa = hex(0x6B4128);
constexpr Rgb ginger = hex(0xB8733A);
constexpr Rgb wood = hex(0x7A4B2A);
constexpr Rgb flame = hex(0xFF9A3C);
constexpr Rgb skin = hex(0xF2C6A0);
constexpr Rgb steel = hex(0x8C99A6);
}  // namespace pal
