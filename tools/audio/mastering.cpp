/*
 * Measures how loud a track sounds, scales it to a target and then holds its peaks under a
 * ceiling. `master` does this in that order for loops and single plays alike; the ring flag alone
 * sets them apart, and `Series` turns it into wrapped or padded reads. The limiter goes over the
 * whole clip in stages: peaks ahead, a gain for each sample, then a running mean. `wrapTail`
 * belongs before `masterLoop`, because a tail folded in later could lift peaks over the ceiling
 * again.
 */
#include "mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "biquad.h"

namespace {
constexpr double kLookahead = 0.004;
constexpr double kRelease = 0.25;

// The loudness weighting: a shelf lifting the presence range and a low cut.
std::vector<double> weightedSquares(const Clip& c) {
  // The filters carry state from sample to sample, so each channel gets its own fresh pair through
  // its own call.
  Biquad shelf = Biquad::highShelf(1681.97, 0.7072, 3.99984);
  Biquad low = Biquad::highpass(38.1355, 0.5003);
  std::vector<double> out(c.size());
  for (size_t i = 0; i < c.size(); ++i) {
    const double y = low.process(shelf.process(c[i]));
    out[i] = y * y;
  }
  return out;
}

// Reads a per-sample series either as a ring (a loop) or as silence beyond its ends.
class Series {
 public:
  // Keeps a reference, so the vector must outlive the series.
  Series(const std::vector<float>& values, bool ring, float outside) : v_(values), ring_(ring), outside_(outside) {}
  float operator()(long k) const {
    const long n = static_cast<long>(v_.size());
    // The second modulo brings negative indices into range: with n = 10, k = -1 gives -1, then 9.
    // An empty series cannot be read as a ring.
    if (ring_) return v_[static_cast<size_t>((k % n + n) % n)];
    return k < 0 || k >= n ? outside_ : v_[static_cast<size_t>(k)];
  }

 private:
  const std::vector<float>& v_;
  bool ring_;
  float outside_;
};

// The loudest sample in [i, i + window] for every i (a sliding maximum).
std::vector<float> peaksAhead(const StereoClip& clip, long window, bool ring) {
  const long n = static_cast<long>(clip.size());
  std::vector<float> level(clip.size());
  for (size_t i = 0; i < clip.size(); ++i) level[i] = std::max(std::fabs(clip.left[i]), std::fabs(clip.right[i]));
  const Series at(level, ring, 0.0f);
  std::vector<float> out(clip.size());
  std::deque<long> best;  // candidates, louder first
  // Indices in `best` rise while their levels fall, so the front is the window's maximum. With
  // levels 0.2, 0.5, 0.3 and a window of 2, 0.5 pushes out 0.2 and becomes the answer for sample
  // 0. Each index enters once, so the cost stays linear in the clip's length.
  for (long k = 0; k < n + window; ++k) {
    while (!best.empty() && at(best.back()) <= at(k)) best.pop_back();
    best.push_back(k);
    const long i = k - window;
    if (i < 0) continue;
    while (best.front() < i) best.pop_front();
    out[static_cast<size_t>(i)] = at(best.front());
  }
  return out;
}

float limit(StereoClip& clip, float ceilingDb, bool ring) {
  const size_t n = clip.size();
  if (n == 0) return 0.0f;
  const float ceiling = dbToGain(ceilingDb);
  const long window = static_cast<long>(Clip::toSamples(kLookahead));
  const std::vector<float> peaks = peaksAhead(clip, window, ring);

  // Falls at once to what the loudest sample ahead needs, recovers smoothly; twice round a
  // ring so the join has settled.
  const float recover = static_cast<float>(1.0 - std::exp(-1.0 / (kRelease * Clip::kRate)));
  std::vector<float> gain(n);
  float g = 1.0f;
  for (int pass = 0; pass < (ring ? 2 : 1); ++pass) {
    for (size_t i = 0; i < n; ++i) {
      const float want = peaks[i] > ceiling ? ceiling / peaks[i] : 1.0f;
      g = std::min(want, g + (1.0f - g) * recover);
      gain[i] = g;
    }
  }
  // The mean of the last `window` gains: each fall becomes a ramp that still ends below
  // what the peak it was made for needs.
  const Series past(gain, ring, 1.0f);
  // Starts with the gains from -window + 1 to 0. These come from the end of a ring, or are 1
  // before a track that plays once.
  double sum = 0.0;
  for (long k = -window + 1; k <= 0; ++k) sum += past(k);
  float deepest = 1.0f;
  for (size_t i = 0; i < n; ++i) {
    // With a window of 4, a peak at sample 100 is seen from 96 on, so the gains at 97 to 100
    // averaged here are all low enough for it.
    const float smooth = static_cast<float>(sum / static_cast<double>(window));
    deepest = std::min(deepest, smooth);
    clip.left[i] *= smooth;
    clip.right[i] *= smooth;
    const long k = static_cast<long>(i);
    sum += past(k + 1) - past(k - window + 1);
  }
  // The sign is turned so that a reduction reads as positive: a deepest gain of 0.5 returns about
  // 6 dB.
  return -gainToDb(deepest);
}

float master(StereoClip& clip, double targetLufs, float ceilingDb, bool ring) {
  const double loudness = integratedLoudness(clip);
  // A track at -20 LUFS with a target of -16 is raised by 4 dB, a factor of 1.58. Limiting follows
  // because this gain can push peaks over the ceiling.
  clip.scale(dbToGain(static_cast<float>(targetLufs - loudness)));
  return limit(clip, ceilingDb, ring);
}
}  // namespace

float dbToGain(float db) { return std::pow(10.0f, db / 20.0f); }

// The floor turns a gain of zero into -180 dB instead of minus infinity.
float gainToDb(float gain) { return 20.0f * std::log10(std::max(gain, 1e-9f)); }

void normalisePeak(Clip& clip, float peakDb) {
  const float peak = clip.peak();
  // A silent clip is left as it is, which avoids dividing by zero.
  if (peak > 0.0f) clip.scale(dbToGain(peakDb) / peak);
}

double integratedLoudness(const StereoClip& clip) {
  const std::vector<double> l = weightedSquares(clip.left);
  const std::vector<double> r = weightedSquares(clip.right);
  const size_t block = Clip::toSamples(0.4);
  // Blocks start a quarter of their length apart, so neighbours share 75% of their samples.
  const size_t step = block / 4;
  std::vector<double> blocks;
  for (size_t s = 0; s + block <= l.size(); s += step) {
    double sum = 0.0;
    for (size_t i = s; i < s + block; ++i) sum += l[i] + r[i];
    blocks.push_back(sum / static_cast<double>(block));
  }
  auto lufs = [](double power) { return -0.691 + 10.0 * std::log10(std::max(power, 1e-12)); };
  auto gatedMean = [&](double floor) {
    double sum = 0.0;
    size_t count = 0;
    for (double b : blocks) {
      if (lufs(b) > floor) {
        sum += b;
        ++count;
      }
    }
    // With no block above the gate, the result is a tiny power, about -120.7 LUFS, instead of a
    // division by zero.
    return count == 0 ? 1e-12 : sum / static_cast<double>(count);
  };
  const double absolute = gatedMean(-70.0);
  // The second gate drops quiet passages. Blocks at -20 and -40 average about -23, so the gate
  // sits at -33, the quiet one goes and the result is -20.
  return lufs(gatedMean(lufs(absolute) - 10.0));
}

// The modulo also folds tails longer than the loop: with 100 samples, number 230 lands on 30.
// Targets lie below `loopSamples` and sources at or above it, so nothing is folded twice.
// `loopSamples` must not be zero.
void wrapTail(StereoClip& clip, size_t loopSamples) {
  for (size_t i = loopSamples; i < clip.size(); ++i) {
    clip.left[i % loopSamples] += clip.left[i];
    clip.right[i % loopSamples] += clip.right[i];
  }
  clip.resize(loopSamples);
}

float masterLoop(StereoClip& clip, double targetLufs, float ceilingDb) {
  return master(clip, targetLufs, ceilingDb, true);
}

float masterOnce(StereoClip& clip, double targetLufs, float ceilingDb) {
  return master(clip, targetLufs, ceilingDb, false);
}
