#pragma once
// Two clips of equal length: the music.
#include "clip.h"

struct StereoClip {
  Clip left;
  Clip right;

  size_t size() const { return left.size(); }
  void resize(size_t count);
  // Constant-power pan: -1 is hard left, 0 the centre, 1 hard right.
  void mixPanned(const Clip& mono, double atSeconds, float gain, float pan);
  void scale(float gain);
};
