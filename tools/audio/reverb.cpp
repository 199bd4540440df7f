/*
 * Runs a mono send through parallel combs, whose sum then passes through allpasses in series. Each
 * side owns its delay lines and is built afresh for a single run, so it starts from silence. Past
 * the end of the send it is fed zeros, and what comes out is the tail.
 */
#include "reverb.h"

#include <array>
#include <vector>

namespace {
// Lengths are in samples. They differ so that the echoes of the combs seldom fall together.
constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllpasses = {556, 441, 341, 225};
constexpr int kRightSpread = 23;
// Keeps the sum of eight resonating combs in range: at feedback 0.98 a steady input builds up
// fiftyfold in each.
constexpr float kInputGain = 0.015f;

class Comb {
 public:
  explicit Comb(int length) : buffer_(static_cast<size_t>(length), 0.0f) {}
  float process(float x, float feedback, float damp) {
    const float out = buffer_[index_];
    // A one-pole lowpass inside the loop, so highs lose more on each round. With damp 0 the sample
    // passes unchanged.
    store_ = out * (1.0f - damp) + store_ * damp;
    buffer_[index_] = x + store_ * feedback;
    if (++index_ == buffer_.size()) index_ = 0;
    return out;
  }

 private:
  std::vector<float> buffer_;
  size_t index_ = 0;
  float store_ = 0.0f;
};

class Allpass {
 public:
  explicit Allpass(int length) : buffer_(static_cast<size_t>(length), 0.0f) {}
  float process(float x) {
    const float delayed = buffer_[index_];
    buffer_[index_] = x + delayed * 0.5f;
    if (++index_ == buffer_.size()) index_ = 0;
    return delayed - x;
  }

 private:
  std::vector<float> buffer_;
  size_t index_ = 0;
};

class ReverbSide {
 public:
  explicit ReverbSide(int spread) {
    for (int c : kCombs) combs_.emplace_back(c + spread);
    for (int a : kAllpasses) allpasses_.emplace_back(a + spread);
  }
  Clip run(const Clip& send, RoomSettings room, size_t length) {
    // Sizes 0 to 1 map to 0.7 to 0.98. Feedback has to stay below 1 or the tail would not die
    // away.
    const float feedback = room.size * 0.28f + 0.7f;
    const float damp = room.damping * 0.4f;
    Clip out;
    out.resize(length);
    for (size_t i = 0; i < length; ++i) {
      const float x = (i < send.size() ? send[i] : 0.0f) * kInputGain;
      float acc = 0.0f;
      for (Comb& c : combs_) acc += c.process(x, feedback, damp);
      for (Allpass& a : allpasses_) acc = a.process(acc);
      out[i] = acc;
    }
    return out;
  }

 private:
  std::vector<Comb> combs_;
  std::vector<Allpass> allpasses_;
};
}  // namespace

StereoClip reverberate(const Clip& send, RoomSettings room, double tailSeconds) {
  const size_t length = send.size() + Clip::toSamples(tailSeconds);
  StereoClip out;
  out.left = ReverbSide(0).run(send, room, length);
  out.right = ReverbSide(kRightSpread).run(send, room, length);
  return out;
}

Clip reverberateMono(const Clip& send, RoomSettings room, double tailSeconds) {
  return ReverbSide(0).run(send, room, send.size() + Clip::toSamples(tailSeconds));
}
