// Textured quads for the CPU rasteriser: the inverse mapping from frame pixels to texels, each
// row's covered span solved from it, and the sampling and blending loops.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "platform/soft_pixel.h"
#include "platform/soft_raster_command.h"

namespace {

using soft::Bytes16;
using soft::Lanes;
using soft::Lanes16;
using soft::Words2;
using Bytes32 = uint8_t __attribute__((vector_size(32)));
// Two sample points (u0, v0, u1, v1) in 32.32 fixed point.
using Points2 = int64_t __attribute__((vector_size(32)));

constexpr double kFixedOne = 4294967296.0;  // 1.0 in 32.32 fixed point
constexpr int64_t kFixedHalf = int64_t{1} << 31;
// Positions and steps far beyond any texture side, yet small enough that stepping across the
// widest frame cannot overflow.
constexpr double kPositionLimit = 1e7, kStepLimit = 1e5;

// Truncates: positions that matter for exactness (texel centres) are whole in fixed point.
SOFT_INLINE int64_t Fixed(double v, double limit) {
  return static_cast<int64_t>(std::clamp(v, -limit, limit) * kFixedOne);
}
SOFT_INLINE int64_t Position(double v) { return Fixed(v, kPositionLimit); }
SOFT_INLINE int64_t Step(double v) { return Fixed(v, kStepLimit); }

// Whole numbers only ever matter here far below 2^52, where the cast is exact.
bool Whole(double v) { return std::fabs(v) < 1e15 && v == static_cast<double>(static_cast<int64_t>(v)); }

// Narrows the pixels [xs, xe) of a row to those whose centre c has lo <= k c + base < hi.
SOFT_INLINE void Narrow(double k, double kInverse, double base, double lo, double hi, int& xs, int& xe) {
  if (xs >= xe) return;
  if (k == 0) {
    if (!(base >= lo && base < hi)) xe = xs;
    return;
  }
  double a = (lo - base) * kInverse, b = (hi - base) * kInverse;
  int first, end;
  if (k > 0) {
    first = soft::FirstCentreFrom(a, xs, xe);
    end = soft::FirstCentreFrom(b, xs, xe);
  } else {  // centres in (b, a]
    first = soft::FirstCentreAfter(b, xs, xe);
    end = soft::FirstCentreAfter(a, xs, xe);
  }
  xs = first;
  xe = std::max(first, end);
}

// What a span reads, copied out of the draw so the loop keeps it in registers (the frame's
// stores could otherwise alias the draw's fields).
struct Texels {
  const uint32_t* pixels;
  size_t stride;
  int left, top, right, bottom;  // inclusive
};

SOFT_INLINE uint64_t Load2(const uint32_t* p) {
  uint64_t pair;
  std::memcpy(&pair, p, 8);
  return pair;
}

// Narrows the steps [first, end) of a span to those whose taps along one axis all lie in
// [lo, hi]: one texel at p >> 32, or a filtered pair from (p - half) >> 32. The texel moves
// steadily along a span, so those steps are one run, and the others are only covered pixels
// whose taps overhang the rectangle's edge: walking in from both ends costs no more than the
// clamped sampling those pixels need anyway.
SOFT_INLINE void TapSteps(bool filtered, int64_t p, int64_t dp, int lo, int hi, int& first, int& end) {
  if (filtered) {
    p -= kFixedHalf;
    --hi;
  }
  auto inside = [&](int i) {
    int64_t x = (p + i * dp) >> 32;
    return x >= lo && x <= hi;
  };
  while (first < end && !inside(first)) ++first;
  while (end > first && !inside(end - 1)) --end;
}

// Samplers. Clamped reads one point (into the low half of the lanes) with its taps held inside
// the source rectangle, so neighbouring atlas cells never bleed in; an instance walks the steps
// whose taps are all inside already, two pixels at a time without clamping. Both give the same
// values. Next2 reports whether any tap was non-zero (a transparent premultiplied texel is the
// word 0), and sets `opaque` when every tap is.
struct Nearest {
  SOFT_INLINE static Lanes Clamped(const Texels& t, int64_t u, int64_t v) {
    int x = std::clamp(static_cast<int>(u >> 32), t.left, t.right);
    int y = std::clamp(static_cast<int>(v >> 32), t.top, t.bottom);
    return soft::Spread(t.pixels[static_cast<size_t>(y) * t.stride + x], 0);
  }
  Nearest(const Texels& t, int64_t u, int64_t v, int64_t du, int64_t dv)
      : pixels_(t.pixels), stride_(t.stride), u_(u), v_(v), du_(du), dv_(dv) {}
  SOFT_INLINE uint32_t Fetch() {
    uint32_t s = pixels_[static_cast<size_t>(v_ >> 32) * stride_ + static_cast<size_t>(u_ >> 32)];
    u_ += du_;
    v_ += dv_;
    return s;
  }
  SOFT_INLINE bool Next2(Lanes& s, bool& opaque) {
    uint32_t a = Fetch(), b = Fetch();
    s = soft::Spread(a, b);
    opaque = (a & b) >= soft::kOpaque;
    return (a | b) != 0;
  }

 private:
  const uint32_t* pixels_;
  size_t stride_;
  int64_t u_, v_, du_, dv_;
};

// Nearest along a row at one texel a pixel.
struct NearestRow {
  SOFT_INLINE static Lanes Clamped(const Texels& t, int64_t u, int64_t v) { return Nearest::Clamped(t, u, v); }
  NearestRow(const Texels& t, int64_t u, int64_t v, int64_t, int64_t)
      : p_(t.pixels + static_cast<size_t>(v >> 32) * t.stride + static_cast<size_t>(u >> 32)) {}
  SOFT_INLINE bool Next2(Lanes& s, bool& opaque) {
    uint64_t pair = Load2(p_);
    p_ += 2;
    s = soft::Spread(pair);
    opaque = soft::Opaque(pair);
    return pair != 0;
  }
  // Copies the next four texels as two Next2 steps would draw them, where the blend makes that
  // a copy: an unmodulated alpha blend of four opaque texels, or an unmodulated copy. False (and
  // nothing read) otherwise.
  template <bool kModulate, class Blend>
  SOFT_INLINE bool Four(uint32_t* out) {
    constexpr bool kOver = std::is_same_v<Blend, soft::BlendOver>;
    if constexpr (!kModulate && (kOver || std::is_same_v<Blend, soft::BlendCopy>)) {
      Words2 texels = {Load2(p_), Load2(p_ + 2)};
      if (kOver && !soft::Opaque(texels[0] & texels[1])) return false;
      texels |= soft::kOpaquePair;
      std::memcpy(out, &texels, 16);
      p_ += 4;
      return true;
    } else {
      return false;
    }
  }

 private:
  const uint32_t* p_;
};

// Four taps around the sample point, weighted by its place between the texel centres: each
// pixel's upper and lower pair of taps are mixed down first, then the left and right results.
struct Bilinear {
  SOFT_INLINE static uint16_t Fraction(int64_t p) { return static_cast<uint16_t>((p >> 24) & 0xFF); }
  SOFT_INLINE static Lanes Down(uint64_t upper, uint64_t lower, uint16_t fy) {
    return soft::Lerp(soft::Spread(upper), soft::Spread(lower), soft::Splat(fy, fy));
  }
  SOFT_INLINE static Lanes Across(Lanes first, Lanes second, uint16_t fx0, uint16_t fx1) {
    Lanes left = __builtin_shufflevector(first, second, 0, 1, 2, 3, 8, 9, 10, 11);
    Lanes right = __builtin_shufflevector(first, second, 4, 5, 6, 7, 12, 13, 14, 15);
    return soft::Lerp(left, right, soft::Splat(fx0, fx1));
  }
  // Down and Across for two pixels at once, in sixteen lanes: `at` holds the two sample points
  // (u0, v0, u1, v1), whose weights are their fixed-point positions' byte 3 (Fraction), picked
  // straight into the lanes. Lanes 0-7 carry the first pixel, 8-15 the second.
  SOFT_INLINE static Lanes Filter2(uint64_t upper0, uint64_t lower0, uint64_t upper1, uint64_t lower1, Points2 at) {
    const Bytes32 b = reinterpret_cast<Bytes32>(at), z = {};
    const Lanes16 fy = reinterpret_cast<Lanes16>(__builtin_shufflevector(b, z, 11, 32, 11, 32, 11, 32, 11, 32, 11, 32,
                                                                         11, 32, 11, 32, 11, 32, 27, 32, 27, 32, 27, 32,
                                                                         27, 32, 27, 32, 27, 32, 27, 32, 27, 32));
    const Lanes16 fx = reinterpret_cast<Lanes16>(__builtin_shufflevector(b, z, 3, 32, 3, 32, 3, 32, 3, 32, 3, 32, 3, 32,
                                                                         3, 32, 3, 32, 19, 32, 19, 32, 19, 32, 19, 32,
                                                                         19, 32, 19, 32, 19, 32, 19, 32));
    const Lanes16 down = soft::Lerp(soft::Spread4(upper0, upper1), soft::Spread4(lower0, lower1), fy);
    // Each pixel's left taps against its right ones; the other half of each pixel's lanes is
    // thrown away.
    const Lanes16 right = __builtin_shufflevector(down, down, 4, 5, 6, 7, 0, 1, 2, 3, 12, 13, 14, 15, 8, 9, 10, 11);
    const Lanes16 across = soft::Lerp(down, right, fx);
    return __builtin_shufflevector(across, across, 0, 1, 2, 3, 8, 9, 10, 11);
  }
  SOFT_INLINE static Lanes Clamped(const Texels& t, int64_t u, int64_t v) {
    u -= kFixedHalf;  // from texel centres
    v -= kFixedHalf;
    int x = static_cast<int>(u >> 32), y = static_cast<int>(v >> 32);
    int x0 = std::clamp(x, t.left, t.right), x1 = std::clamp(x + 1, t.left, t.right);
    const uint32_t* upper = t.pixels + static_cast<size_t>(std::clamp(y, t.top, t.bottom)) * t.stride;
    const uint32_t* lower = t.pixels + static_cast<size_t>(std::clamp(y + 1, t.top, t.bottom)) * t.stride;
    Lanes down = Down(upper[x0] | uint64_t{upper[x1]} << 32, lower[x0] | uint64_t{lower[x1]} << 32, Fraction(v));
    return Across(down, Lanes{}, Fraction(u), 0);
  }
  // The sample points are stepped twice: as words for the taps' addresses and as vectors for
  // the weights (integer sums, so both are the same points).
  Bilinear(const Texels& t, int64_t u, int64_t v, int64_t du, int64_t dv)
      : pixels_(t.pixels),
        stride_(t.stride),
        u_(u - kFixedHalf),
        v_(v - kFixedHalf),
        du_(du),
        dv_(dv),
        at_(Points2{0, 0, du, dv} + Points2{u_, v_, u_, v_}),
        step_(Points2{du, dv, du, dv} * 2) {}
  SOFT_INLINE bool Next2(Lanes& s, bool& opaque) {
    const uint32_t* p0 = At(u_, v_);
    const uint32_t* p1 = At(u_ + du_, v_ + dv_);
    u_ += 2 * du_;
    v_ += 2 * dv_;
    const Points2 at = at_;
    at_ += step_;
    const Words2 upper = {Load2(p0), Load2(p1)}, lower = {Load2(p0 + stride_), Load2(p1 + stride_)};
    const Words2 all = upper & lower, any = upper | lower;
    opaque = soft::Opaque(all[0] & all[1]);
    if ((any[0] | any[1]) == 0) {
      s = Lanes{};
      return false;
    }
    s = Filter2(upper[0], lower[0], upper[1], lower[1], at);
    return true;
  }

 private:
  SOFT_INLINE const uint32_t* At(int64_t u, int64_t v) const {
    return pixels_ + static_cast<size_t>(v >> 32) * stride_ + static_cast<size_t>(u >> 32);
  }
  const uint32_t* pixels_;
  size_t stride_;
  int64_t u_, v_, du_, dv_;
  Points2 at_, step_;
};

// Bilinear along a row at one texel a pixel: the weights stay the same the whole span, and
// neighbouring pixels share taps, so each pair of pixels is four overlapping loads.
struct BilinearRow {
  SOFT_INLINE static Lanes Clamped(const Texels& t, int64_t u, int64_t v) { return Bilinear::Clamped(t, u, v); }
  BilinearRow(const Texels& t, int64_t u, int64_t v, int64_t, int64_t)
      : p_(t.pixels + static_cast<size_t>((v - kFixedHalf) >> 32) * t.stride +
           static_cast<size_t>((u - kFixedHalf) >> 32)),
        stride_(t.stride) {
    uint16_t fx = Bilinear::Fraction(u - kFixedHalf), fy = Bilinear::Fraction(v - kFixedHalf);
    fx_ = soft::Splat(fx, fx);
    fy_ = soft::Splat(fy, fy);
  }
  SOFT_INLINE bool Next2(Lanes& s, bool& opaque) {
    const uint32_t* p = p_;
    p_ += 2;
    uint64_t a = Load2(p), b = Load2(p + 1), c = Load2(p + stride_), d = Load2(p + stride_ + 1);
    opaque = soft::Opaque(a & b & c & d);
    if ((a | b | c | d) == 0) {
      s = Lanes{};
      return false;
    }
    s = soft::Lerp(soft::Lerp(soft::Spread(a), soft::Spread(b), fx_), soft::Lerp(soft::Spread(c), soft::Spread(d), fx_),
                   fy_);
    return true;
  }

 private:
  const uint32_t* p_;
  size_t stride_;
  Lanes fx_, fy_;
};

// Bilinear on an unturned draw (scaled or mirrored): a row reads the same two texel rows at the
// same vertical weight throughout, so the rows are clamped once a row and only the columns of
// the pixels at the rectangle's sides are clamped.
struct BilinearAxis {
  BilinearAxis(const Texels& t, int64_t v) : left_(t.left), right_(t.right) {
    v -= kFixedHalf;
    int y = static_cast<int>(v >> 32);
    upper_ = t.pixels + static_cast<size_t>(std::clamp(y, t.top, t.bottom)) * t.stride;
    lower_ = t.pixels + static_cast<size_t>(std::clamp(y + 1, t.top, t.bottom)) * t.stride;
    uint16_t fy = Bilinear::Fraction(v);
    fy_ = soft::Splat(fy, fy);
    fy2_ = Lanes16{} + fy;
  }
  // One pixel at u, its columns clamped; false when all its taps are transparent.
  SOFT_INLINE bool Clamped(int64_t u, Lanes& s) const {
    u -= kFixedHalf;
    int x = static_cast<int>(u >> 32);
    int x0 = std::clamp(x, left_, right_), x1 = std::clamp(x + 1, left_, right_);
    uint64_t upper = upper_[x0] | uint64_t{upper_[x1]} << 32, lower = lower_[x0] | uint64_t{lower_[x1]} << 32;
    s = Bilinear::Across(soft::Lerp(soft::Spread(upper), soft::Spread(lower), fy_), Lanes{}, Bilinear::Fraction(u), 0);
    return (upper | lower) != 0;
  }
  // Two pixels from u and u + du, whose taps lie inside the rectangle.
  SOFT_INLINE bool Inside2(int64_t u, int64_t du, Lanes& s, bool& opaque) const {
    u -= kFixedHalf;
    int64_t u1 = u + du;
    size_t x0 = static_cast<size_t>(u >> 32), x1 = static_cast<size_t>(u1 >> 32);
    // Both pixels' upper taps in one vector and their lower ones in another.
    const Words2 upper = {Load2(upper_ + x0), Load2(upper_ + x1)}, lower = {Load2(lower_ + x0), Load2(lower_ + x1)};
    const Words2 all = upper & lower, any = upper | lower;
    opaque = soft::Opaque(all[0] & all[1]);
    if ((any[0] | any[1]) == 0) {
      s = Lanes{};
      return false;
    }
    // The weights of u and u1 are their byte 3 (Fraction).
    const Bytes16 b = reinterpret_cast<Bytes16>(Words2{static_cast<uint64_t>(u), static_cast<uint64_t>(u1)}), z = {};
    const Lanes fx = reinterpret_cast<Lanes>(
        __builtin_shufflevector(b, z, 3, 16, 3, 16, 3, 16, 3, 16, 11, 16, 11, 16, 11, 16, 11, 16));
    const Lanes16 down = soft::Lerp(soft::Spread4(upper[0], upper[1]), soft::Spread4(lower[0], lower[1]), fy2_);
    Lanes left = __builtin_shufflevector(down, down, 0, 1, 2, 3, 8, 9, 10, 11);
    Lanes right = __builtin_shufflevector(down, down, 4, 5, 6, 7, 12, 13, 14, 15);
    s = soft::Lerp(left, right, fx);
    return true;
  }

 private:
  const uint32_t *upper_, *lower_;
  int left_, right_;
  Lanes fy_;
  Lanes16 fy2_;
};

template <bool kModulate>
SOFT_INLINE Lanes Modulated(Lanes s, Lanes k) {
  return kModulate ? soft::Scale(s, k) : s;
}

// Blends two sampled pixels; an unmodulated alpha blend of opaque taps is their copy.
template <bool kModulate, class Blend>
SOFT_INLINE void Put2(uint32_t* p, Lanes s, Lanes k, bool opaque) {
  if (std::is_same_v<Blend, soft::BlendOver> && !kModulate && opaque)
    soft::BlendTwo<soft::BlendCopy>(p, s);
  else
    soft::BlendTwo<Blend>(p, Modulated<kModulate>(s, k));
}

// Blends `count` pixels from `row`, sampling from texel position (u, v) (32.32 fixed point)
// and stepping by (du, dv) a pixel; the taps of steps [first, end) lie inside the source
// rectangle.
template <class Sampler, bool kModulate, class Blend>
SOFT_INLINE void Span(const Texels& t, Lanes k, int64_t du, int64_t dv, uint32_t* row, int count, int64_t u, int64_t v,
                      int first, int end) {
  for (int i = 0; i < first; ++i)
    soft::BlendOne<Blend>(row + i, Modulated<kModulate>(Sampler::Clamped(t, u + i * du, v + i * dv), k));
  int i = first;
  if (first < end) {
    Sampler inside(t, u + first * du, v + first * dv, du, dv);
    for (; i + 2 <= end; i += 2) {
      if constexpr (std::is_same_v<Sampler, NearestRow>) {
        if (i + 4 <= end && inside.template Four<kModulate, Blend>(row + i)) {
          i += 2;
          continue;
        }
      }
      Lanes s;
      bool opaque;
      bool any = inside.Next2(s, opaque);
      if (Blend::kPremultiplied && !any) continue;  // transparent texels change nothing
      Put2<kModulate, Blend>(row + i, s, k, opaque);
    }
  }
  for (; i < count; ++i)
    soft::BlendOne<Blend>(row + i, Modulated<kModulate>(Sampler::Clamped(t, u + i * du, v + i * dv), k));
}

// The same for an unturned filtered draw, whose steps [first, end) have their columns' taps inside
// the rectangle; its rows are clamped by the sampler.
template <bool kModulate, class Blend>
SOFT_INLINE void AxisSpan(const BilinearAxis& row, Lanes k, int64_t du, uint32_t* pixels, int count, int64_t u,
                          int first, int end) {
  auto one = [&](int i) {
    Lanes s;
    if (row.Clamped(u + i * du, s) || !Blend::kPremultiplied)
      soft::BlendOne<Blend>(pixels + i, Modulated<kModulate>(s, k));
  };
  for (int i = 0; i < first; ++i) one(i);
  int i = first;
  for (int64_t p = u + first * du; i + 2 <= end; i += 2, p += 2 * du) {
    Lanes s;
    bool opaque;
    if (!row.Inside2(p, du, s, opaque) && Blend::kPremultiplied) continue;  // transparent texels change nothing
    Put2<kModulate, Blend>(pixels + i, s, k, opaque);
  }
  for (; i < count; ++i) one(i);
}

template <class Blend>
SOFT_INLINE Texels TexelsOf(const SoftTextureDraw& d) {
  return Texels{d.texture->Texels(Blend::kPremultiplied),
                static_cast<size_t>(d.texture->w),
                d.texLeft,
                d.texTop,
                d.texRight,
                d.texBottom};
}
// The draw's modulation for two pixels.
SOFT_INLINE Lanes ModulationLanes(const SoftTextureDraw& d) {
  return Lanes{d.k[0], d.k[1], d.k[2], d.k[3], d.k[0], d.k[1], d.k[2], d.k[3]};
}

// The draw's rows within [top, bottom): each row's covered pixels and unclamped steps are solved
// from the mapping, then walked.
template <class Sampler, bool kModulate, class Blend>
SOFT_INLINE void Rows(const SoftTextureDraw& d, const SoftFrame& f, int top, int bottom) {
  const Texels t = TexelsOf<Blend>(d);
  const Lanes k = ModulationLanes(d);
  const int64_t du = Step(d.ux), dv = Step(d.vx);
  const double firstCentre = d.left + 0.5;
  int y0 = std::max<int>(top, d.top), y1 = std::min<int>(bottom, d.bottom);
  for (int y = y0; y < y1; ++y) {
    double yc = y + 0.5;
    int xs = d.left, xe = d.right;
    double uRow = d.uy * yc + d.u0, vRow = d.vy * yc + d.v0;
    if (d.uy != 0) Narrow(d.ux, d.uxInverse, uRow, d.texLeft, d.texRight + 1.0, xs, xe);
    if (d.vy != 0) Narrow(d.vx, d.vxInverse, vRow, d.texTop, d.texBottom + 1.0, xs, xe);
    if (xs >= xe) continue;
    // An axis that does not change down the frame is stepped from the first column, as its
    // unclamped columns were found; the others start at this row's first pixel.
    int64_t u =
        d.uy == 0 ? Position(d.ux * firstCentre + d.u0) + (xs - d.left) * du : Position(d.ux * (xs + 0.5) + uRow);
    int64_t v =
        d.vy == 0 ? Position(d.vx * firstCentre + d.v0) + (xs - d.left) * dv : Position(d.vx * (xs + 0.5) + vRow);
    int count = xe - xs;
    int first = std::clamp(d.innerLeft - xs, 0, count), end = std::clamp(d.innerRight - xs, first, count);
    uint32_t* pixels = f.pixels + static_cast<size_t>(y) * f.w + xs;
    if (d.uy != 0) TapSteps(d.filtered, u, du, d.texLeft, d.texRight, first, end);
    if (d.vy != 0) TapSteps(d.filtered, v, dv, d.texTop, d.texBottom, first, end);
    Span<Sampler, kModulate, Blend>(t, k, du, dv, pixels, count, u, v, first, end);
  }
}

// The same for an unturned filtered draw: u runs along the rows alone and v down the frame
// alone (ux, vy are its only steps), so every row has the same columns, start and unclamped
// steps, and only its texel rows differ. The sums are those above with their zero terms, which
// give the same doubles.
template <bool kModulate, class Blend>
SOFT_INLINE void AxisRows(const SoftTextureDraw& d, const SoftFrame& f, int top, int bottom) {
  const Texels t = TexelsOf<Blend>(d);
  const Lanes k = ModulationLanes(d);
  const int64_t du = Step(d.ux), u = Position(d.ux * (d.left + 0.5) + d.u0);
  const int xs = d.left, count = d.right - d.left;
  const int first = std::clamp(d.innerLeft - xs, 0, count), end = std::clamp(d.innerRight - xs, first, count);
  const double vy = d.vy, v0 = d.v0, vTop = d.texTop, vBottom = d.texBottom + 1.0;
  uint32_t* pixels = f.pixels + xs;
  const size_t stride = static_cast<size_t>(f.w);
  int y0 = std::max<int>(top, d.top), y1 = std::min<int>(bottom, d.bottom);
  for (int y = y0; y < y1; ++y) {
    double vRow = vy * (y + 0.5) + v0;
    if (vy != 0 && !(vRow >= vTop && vRow < vBottom)) continue;
    AxisSpan<kModulate, Blend>(BilinearAxis(t, Position(vRow)), k, du, pixels + y * stride, count, u, first, end);
  }
}

// Every draw's rows, by its sampler.
template <class Sampler, bool kModulate, class Blend>
SOFT_INLINE void AnyRows(const SoftTextureDraw& d, const SoftFrame& f, int top, int bottom) {
  if constexpr (std::is_same_v<Sampler, BilinearAxis>)
    AxisRows<kModulate, Blend>(d, f, top, bottom);
  else
    Rows<Sampler, kModulate, Blend>(d, f, top, bottom);
}

template <class Sampler, bool kModulate, class Blend>
void RowsBaseline(const SoftTextureDraw& d, const SoftFrame& f, int top, int bottom) {
  AnyRows<Sampler, kModulate, Blend>(d, f, top, bottom);
}

// The same loops built for the wider vector unit, chosen when the machine has one.
#if defined(__x86_64__)
template <class Sampler, bool kModulate, class Blend>
[[gnu::target("avx2")]] void RowsWide(const SoftTextureDraw& d, const SoftFrame& f, int top, int bottom) {
  AnyRows<Sampler, kModulate, Blend>(d, f, top, bottom);
}

bool HaveWideVectors() {
  static const bool have = __builtin_cpu_supports("avx2");
  return have;
}

template <class Sampler, bool kModulate, class Blend>
SoftRowsFunction RowsBuilt() {
  return HaveWideVectors() ? &RowsWide<Sampler, kModulate, Blend> : &RowsBaseline<Sampler, kModulate, Blend>;
}
#else
template <class Sampler, bool kModulate, class Blend>
SoftRowsFunction RowsBuilt() {
  return &RowsBaseline<Sampler, kModulate, Blend>;
}
#endif

template <class Sampler, class Blend>
SoftRowsFunction RowsWith(bool modulate) {
  return modulate ? RowsBuilt<Sampler, true, Blend>() : RowsBuilt<Sampler, false, Blend>();
}

// A row of texels a pixel apart (no scale, no turn, no mirror) gets the walking samplers.
// An unturned filtered one keeps its texel rows a row.
template <class Blend>
SoftRowsFunction ChooseRows(bool nearest, bool alongRow, bool unturned, bool modulate) {
  if (nearest) return alongRow ? RowsWith<NearestRow, Blend>(modulate) : RowsWith<Nearest, Blend>(modulate);
  if (alongRow) return RowsWith<BilinearRow, Blend>(modulate);
  return unturned ? RowsWith<BilinearAxis, Blend>(modulate) : RowsWith<Bilinear, Blend>(modulate);
}

// Chosen once for every case: a draw then only looks its loop up.
template <class Blend>
SoftRowsFunction RowsFor(bool nearest, bool alongRow, bool unturned, bool modulate) {
  static const std::array<SoftRowsFunction, 16> chosen = [] {
    std::array<SoftRowsFunction, 16> all{};
    for (int i = 0; i < 16; ++i) all[i] = ChooseRows<Blend>(i & 1, i & 2, i & 4, i & 8);
    return all;
  }();
  return chosen[nearest | alongRow << 1 | unturned << 2 | modulate << 3];
}

// Colour and alpha modulation as 255ths (premultiplied blends fold the alpha into the colour);
// false when it changes nothing.
template <class Blend>
bool ModulationFor(const TextureDraw& d, uint16_t k[4]) {
  uint32_t a = Blend::kPremultiplied ? soft::AlphaByte(d.alpha) : 255;
  if ((d.r & d.g & d.b & a) == 255) {  // white and opaque, as most draws are
    k[0] = k[1] = k[2] = k[3] = 255;
    return false;
  }
  k[0] = static_cast<uint16_t>(soft::Div255(d.r * a));
  k[1] = static_cast<uint16_t>(soft::Div255(d.g * a));
  k[2] = static_cast<uint16_t>(soft::Div255(d.b * a));
  k[3] = static_cast<uint16_t>(a);
  return k[0] != 255 || k[1] != 255 || k[2] != 255 || k[3] != 255;
}

// The rows an unturned draw across the whole frame width covers: those whose row maps inside the
// source rectangle, solved as the rows are walked (they are one run, as v grows steadily down).
void CoveredRows(SoftTextureDraw& d, int frameW) {
  if (d.uy != 0 || d.vx != 0 || d.left != 0 || d.right != frameW) return;
  auto covered = [&](int y) {
    if (d.vy == 0) return true;
    double v = d.vy * (y + 0.5) + d.v0;
    return v >= d.texTop && v < d.texBottom + 1.0;
  };
  int top = d.top, bottom = d.bottom;
  while (top < bottom && !covered(top)) ++top;
  while (bottom > top && !covered(bottom - 1)) --bottom;
  d.coverTop = static_cast<int16_t>(top);
  d.coverBottom = static_cast<int16_t>(bottom);
}

}  // namespace

bool MakeSoftTextureDraw(const TextureDraw& d, const SoftTexture& t, int frameW, int frameH, SoftTextureDraw& out) {
  // A float is infinite or NaN when its exponent bits are all ones; the values are tested four
  // at a time.
  using Words4 = uint32_t __attribute__((vector_size(16)));
  auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
  const Words4 exponent = {0x7F800000u, 0x7F800000u, 0x7F800000u, 0x7F800000u};
  const Words4 source = {bits(d.srcX), bits(d.srcY), bits(d.srcW), bits(d.srcH)},
               destination = {bits(d.dstX), bits(d.dstY), bits(d.dstW), bits(d.dstH)},
               turn = {bits(d.angle), bits(d.centreX), bits(d.centreY), 0};
  const Words4 infinite =
      ((source & exponent) == exponent) | ((destination & exponent) == exponent) | ((turn & exponent) == exponent);
  if (reinterpret_cast<Words2>(infinite)[0] | reinterpret_cast<Words2>(infinite)[1]) return false;
  if (!(d.dstW > 0 && d.dstH > 0)) return false;
  // The source rectangle in whole texels, cut to the texture and stretched over the whole
  // destination, as SDL does.
  auto whole = [](float v) { return static_cast<int64_t>(std::clamp(v, -1e9f, 1e9f)); };
  int64_t sx = whole(d.srcX), sy = whole(d.srcY);
  int left = static_cast<int>(std::max<int64_t>(sx, 0)), top = static_cast<int>(std::max<int64_t>(sy, 0));
  int right = static_cast<int>(std::clamp<int64_t>(sx + whole(d.srcW), 0, t.w));
  int bottom = static_cast<int>(std::clamp<int64_t>(sy + whole(d.srcH), 0, t.h));
  if (left >= right || top >= bottom) return false;

  // Screen = C + R(angle) (p - C) about C, clockwise on a y-down frame; it is inverted here.
  double c = 1, s = 0;
  if (d.angle != 0) {
    double turn = d.angle;
    if (turn < 0 || turn >= 360) turn = std::fmod(turn, 360.0) + (d.angle < 0 ? 360.0 : 0.0);
    if (turn == 0 || turn == 90 || turn == 180 || turn == 270 ||
        turn == 360) {  // exact: quarter turns stay pixel-exact
      c = turn == 180 ? -1 : turn == 90 || turn == 270 ? 0 : 1;
      s = turn == 90 ? 1 : turn == 270 ? -1 : 0;
    } else {
      double rad = turn * (3.14159265358979323846 / 180.0);
      c = std::cos(rad);
      s = std::sin(rad);
    }
  }
  double dx = d.dstX, dy = d.dstY, dw = d.dstW, dh = d.dstH;
  double cx = dx + d.centreX, cy = dy + d.centreY;
  double su = (d.flipH ? -1.0 : 1.0) * (right - left) / dw, tu = d.flipH ? right : left;
  double sv = (d.flipV ? -1.0 : 1.0) * (bottom - top) / dh, tv = d.flipV ? bottom : top;
  out.ux = su * c;
  out.uy = su * s;
  out.u0 = su * (cx - c * cx - s * cy - dx) + tu;
  out.vx = -sv * s;
  out.vy = sv * c;
  out.v0 = sv * (cy + s * cx - c * cy - dy) + tv;
  out.uxInverse = out.ux != 0 ? 1 / out.ux : 0;
  out.vxInverse = out.vx != 0 ? 1 / out.vx : 0;
  out.texLeft = static_cast<int16_t>(left);
  out.texRight = static_cast<int16_t>(right - 1);
  out.texTop = static_cast<int16_t>(top);
  out.texBottom = static_cast<int16_t>(bottom - 1);

  // The quad's rows, with one to spare each side: each row's span is then solved exactly. A
  // corner's row is (cy + s px) + c py, and rounding never reverses an order, so the least and
  // greatest over the corners come from the least and greatest of each term.
  double sLeft = cy + s * (dx - cx), sRight = cy + s * (dx + dw - cx);
  double cTop = c * (dy - cy), cBottom = c * (dy + dh - cy);
  double minY = std::min(sLeft, sRight) + std::min(cTop, cBottom);
  double maxY = std::max(sLeft, sRight) + std::max(cTop, cBottom);
  int rowsFrom = soft::FirstCentreFrom(minY - 1, 0, frameH), rowsTo = soft::FirstCentreFrom(maxY + 1, 0, frameH);
  int columnsFrom = 0, columnsTo = frameW;
  if (out.uy == 0) Narrow(out.ux, out.uxInverse, out.u0, left, right, columnsFrom, columnsTo);
  if (out.vy == 0) Narrow(out.vx, out.vxInverse, out.v0, top, bottom, columnsFrom, columnsTo);
  if (rowsFrom >= rowsTo || columnsFrom >= columnsTo) return false;

  out.texture = &t;
  // Filtering at exact texel centres is nearest sampling, only dearer.
  out.filtered = t.linear && !(Whole(out.ux) && Whole(out.uy) && Whole(out.vx) && Whole(out.vy) &&
                               Whole(0.5 * out.ux + 0.5 * out.uy + out.u0 - 0.5) &&
                               Whole(0.5 * out.vx + 0.5 * out.vy + out.v0 - 0.5));
  // Where the taps need no clamping along an axis that does not change down the frame.
  int innerFrom = 0, innerTo = columnsTo - columnsFrom;
  double firstCentre = columnsFrom + 0.5;
  if (out.uy == 0)
    TapSteps(out.filtered, Position(out.ux * firstCentre + out.u0), Step(out.ux), left, right - 1, innerFrom, innerTo);
  if (out.vy == 0)
    TapSteps(out.filtered, Position(out.vx * firstCentre + out.v0), Step(out.vx), top, bottom - 1, innerFrom, innerTo);
  out.top = static_cast<int16_t>(rowsFrom);
  out.bottom = static_cast<int16_t>(rowsTo);
  out.left = static_cast<int16_t>(columnsFrom);
  out.right = static_cast<int16_t>(columnsTo);
  out.innerLeft = static_cast<int16_t>(columnsFrom + innerFrom);
  out.innerRight = static_cast<int16_t>(columnsFrom + innerTo);

  bool visible = true;
  soft::WithBlend(d.blend, [&](auto mode) {
    using Blend = decltype(mode);
    if (std::is_same_v<Blend, soft::BlendCopy>) CoveredRows(out, frameW);
    bool modulate = ModulationFor<Blend>(d, out.k);
    visible = !Blend::kPremultiplied || soft::AlphaByte(d.alpha) > 0;
    out.rows = RowsFor<Blend>(!out.filtered, out.ux == 1 && out.vx == 0, out.uy == 0 && out.vx == 0, modulate);
  });
  return visible;
}

void RasteriseRows(const SoftTextureDraw& d, const SoftFrame& f, int top, int bottom) { d.rows(d, f, top, bottom); }
