#pragma once
// Pixel arithmetic for the CPU rasteriser. A pixel is one 32-bit word holding R, G, B, A from
// the low byte up. The maths runs on two pixels at a time in eight 16-bit lanes (one channel a
// lane), which the compiler maps onto the machine's vector unit.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/render_backend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The sixteen-lane helpers below are always inlined, so how a call would pass their vectors on
// a unit without them never matters.
#if defined(__clang__)
#if __has_warning("-Wpsabi")
#pragma clang diagnostic ignored "-Wpsabi"
#endif
#elif defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

// The span loops are built for more than one vector unit; these helpers must be inlined into
// each copy rather than called in their baseline form.
#define SOFT_INLINE [[gnu::always_inline]] inline

namespace soft {

static_assert(std::endian::native == std::endian::little, "pixels are read as bytes R, G, B, A");

using Lanes = uint16_t __attribute__((vector_size(16)));
using Bytes8 = uint8_t __attribute__((vector_size(8)));
using Bytes16 = uint8_t __attribute__((vector_size(16)));
using Words2 = uint64_t __attribute__((vector_size(16)));
// Four pixels (or two pixels' two taps each) in sixteen lanes: one register on the wide vector unit.
using Lanes16 = uint16_t __attribute__((vector_size(32)));

constexpr uint32_t kOpaque = 0xFF000000u;
constexpr uint64_t kOpaquePair = 0xFF000000FF000000u;

// Whether both pixels of a pair have alpha 255.
SOFT_INLINE bool Opaque(uint64_t pair) { return (pair & kOpaquePair) == kOpaquePair; }

inline uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | g << 8 | b << 16 | a << 24; }

// x / 255 rounded to nearest, exact for 0 <= x <= 255 * 255.
inline uint32_t Div255(uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}
// The high half of each lane's 32-bit product.
SOFT_INLINE Lanes MultiplyHigh(Lanes a, Lanes b) {
#if defined(__SSE2__)
  return reinterpret_cast<Lanes>(_mm_mulhi_epu16(reinterpret_cast<__m128i>(a), reinterpret_cast<__m128i>(b)));
#else
  using Wide = uint32_t __attribute__((vector_size(32)));
  return __builtin_convertvector((__builtin_convertvector(a, Wide) * __builtin_convertvector(b, Wide)) >> 16, Lanes);
#endif
}
// The same rounding as Div255, per lane: (x + 128) * 257 / 65536 is round(x / 255) there.
SOFT_INLINE Lanes Div255(Lanes x) {
  const Lanes k257 = {257, 257, 257, 257, 257, 257, 257, 257};
  return MultiplyHigh(x + 128, k257);
}

// An alpha of 0..1 as SDL turns it into its 8-bit alpha modulation.
inline uint32_t AlphaByte(float a) { return static_cast<uint32_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f); }

// ceil(x) and floor(x) limited to [lo, hi], without library calls.
SOFT_INLINE int CeilWithin(double x, int lo, int hi) {
  x = std::clamp(x, lo - 1.0, hi + 1.0);
  int c = static_cast<int>(x);
  return std::clamp(c + (c < x), lo, hi);
}
SOFT_INLINE int FloorWithin(double x, int lo, int hi) {
  x = std::clamp(x, lo - 1.0, hi + 1.0);
  int f = static_cast<int>(x);
  return std::clamp(f - (f > x), lo, hi);
}

// The first pixel whose centre (x + 0.5) is at or right of `edge`, limited to [lo, hi].
SOFT_INLINE int FirstCentreFrom(double edge, int lo, int hi) { return CeilWithin(edge - 0.5, lo, hi); }
// The first pixel whose centre is strictly right of `edge`, limited to [lo, hi].
SOFT_INLINE int FirstCentreAfter(double edge, int lo, int hi) { return FloorWithin(edge - 0.5, lo - 1, hi - 1) + 1; }

// Two pixels into lanes and back; lanes above 255 come back as 255.
SOFT_INLINE Lanes Spread(uint64_t pair) {
  Bytes16 bytes = reinterpret_cast<Bytes16>(Words2{pair, 0});
  Bytes16 zero = {};
  // Interleaving with zeros, as the vector unit's unpack does.
  return reinterpret_cast<Lanes>(
      __builtin_shufflevector(bytes, zero, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}
SOFT_INLINE Lanes Spread(uint32_t first, uint32_t second) { return Spread(first | uint64_t{second} << 32); }
SOFT_INLINE uint64_t Squeeze(Lanes l) {
#if defined(__SSE2__)
  __m128i packed = _mm_packus_epi16(reinterpret_cast<__m128i>(l), reinterpret_cast<__m128i>(l));
  return static_cast<uint64_t>(_mm_cvtsi128_si64(packed));
#else
  l = l > 255 ? 255 : l;
  Bytes8 b = __builtin_convertvector(l, Bytes8);
  uint64_t pair;
  std::memcpy(&pair, &b, 8);
  return pair;
#endif
}
// Four pixels, two a word, into sixteen lanes.
SOFT_INLINE Lanes16 Spread4(uint64_t first, uint64_t second) {
  Bytes16 bytes = reinterpret_cast<Bytes16>(Words2{first, second}), zero = {};
  // Interleaving with zeros, which the wide unit does in one zero-extending move.
  return reinterpret_cast<Lanes16>(__builtin_shufflevector(bytes, zero, 0, 16, 1, 16, 2, 16, 3, 16, 4, 16, 5, 16, 6, 16,
                                                           7, 16, 8, 16, 9, 16, 10, 16, 11, 16, 12, 16, 13, 16, 14, 16,
                                                           15, 16));
}
SOFT_INLINE Lanes Splat(uint16_t first, uint16_t second) {
  return Lanes{first, first, first, first, second, second, second, second};
}

// a + (b - a) * f / 256 per lane, f in 0..255; f = 0 gives a exactly.
template <class V>
SOFT_INLINE V Lerp(V a, V b, V f) {
  return (a * (256 - f) + b * f) >> 8;
}
// Lane times k / 255 rounded, k in 0..255; k = 255 keeps the value.
SOFT_INLINE Lanes Scale(Lanes x, Lanes k) { return Div255(x * k); }

// The blends, on two pixels. Premultiplied ones take the source with its alpha folded into the
// colour; the others take the straight colour and ignore its alpha, as SDL's do. Callers keep
// the frame opaque by setting the alpha bytes afterwards.
struct BlendOver {  // src + dst * (1 - src alpha)
  static constexpr bool kPremultiplied = true;
  SOFT_INLINE static Lanes Apply(Lanes d, Lanes s) {
    Lanes a = __builtin_shufflevector(s, s, 3, 3, 3, 3, 7, 7, 7, 7);
    return s + Div255(d * (255 - a));
  }
};

struct BlendAdd {  // dst + src * src alpha, clamped
  static constexpr bool kPremultiplied = true;
  SOFT_INLINE static Lanes Apply(Lanes d, Lanes s) { return d + s; }  // clamped when squeezed
};

struct BlendCopy {  // src
  static constexpr bool kPremultiplied = false;
  SOFT_INLINE static Lanes Apply(Lanes, Lanes s) { return s; }
};

struct BlendMultiply {  // src * dst
  static constexpr bool kPremultiplied = false;
  SOFT_INLINE static Lanes Apply(Lanes d, Lanes s) { return Div255(s * d); }
};

struct BlendDouble {  // 2 * src * dst, clamped
  static constexpr bool kPremultiplied = false;
  SOFT_INLINE static Lanes Apply(Lanes d, Lanes s) { return Div255(s * d) * 2; }  // clamped when squeezed
};

// Calls f with the blend for a game blend mode; mask draws blend like alpha.
template <class F>
void WithBlend(int mode, F&& f) {
  switch (mode) {
    case BLEND_SOLID:
      f(BlendCopy{});
      break;
    case BLEND_LIGHT:
      f(BlendAdd{});
      break;
    case BLEND_SHADE:
      f(BlendMultiply{});
      break;
    case BLEND_DOUBLE:
      f(BlendDouble{});
      break;
    default:
      f(BlendOver{});
      break;
  }
}

// Blends one source pixel (the low half of `s`) into *p.
template <class Blend>
SOFT_INLINE void BlendOne(uint32_t* p, Lanes s) {
  *p = static_cast<uint32_t>(Squeeze(Blend::Apply(Spread(*p, 0), s))) | kOpaque;
}
// Blends two source pixels into p[0] and p[1].
template <class Blend>
SOFT_INLINE void BlendTwo(uint32_t* p, Lanes s) {
  uint64_t d;
  std::memcpy(&d, p, 8);
  d = Squeeze(Blend::Apply(Spread(d), s)) | kOpaquePair;
  std::memcpy(p, &d, 8);
}

}  // namespace soft
