#pragma once
// Feedback delays. Each repeat passes a lowpass, so echoes soften as they fade like real ones.
#include "stereo_clip.h"

struct EchoSettings {
  double delaySeconds;
  float feedback;  // gain of each repeat
  double toneHz;   // lowpass corner inside the loop
};

// Wet signal only, as long as the input plus the tail.
Clip echo(const Clip& send, EchoSettings settings, double tailSeconds);
// Repeats alternate between the sides.
StereoClip pingPong(const Clip& send, EchoSettings settings, double tailSeconds);
