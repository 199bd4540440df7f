#pragma once
// Levels and loop joins for the finished files.
#include "stereo_clip.h"

float dbToGain(float db);
float gainToDb(float gain);

// Short effects are all mastered to the same peak; the manifest's volumes balance them.
void normalisePeak(Clip& clip, float peakDb);

// Integrated loudness in LUFS: K-weighted, 400 ms blocks, absolute and relative gates.
double integratedLoudness(const StereoClip& clip);

// Folds everything past `loopSamples` back onto the start, as it sounds when the file repeats:
// reverb tails and held releases of the last bar ring on over the first.
void wrapTail(StereoClip& clip, size_t loopSamples);

// Brings the loudness to the target, then keeps peaks under the ceiling with a look-ahead limiter
// that treats the clip as a ring, so the gain is the same on both sides of the loop join.
// Returns the deepest gain reduction in dB.
float masterLoop(StereoClip& clip, double targetLufs, float ceilingDb);
// The same for a track that plays once and ends.
float masterOnce(StereoClip& clip, double targetLufs, float ceilingDb);
