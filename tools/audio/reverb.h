#pragma once
// A plate-like room: eight damped feedback combs into four allpasses per side, the right side's
// delays slightly longer so the two sides decorrelate into a wide image.
#include "stereo_clip.h"

struct RoomSettings {
  float size;     // 0..1, longer tail with size
  float damping;  // 0..1, darker tail with damping
};

// Wet signal only, as long as the input plus the tail.
StereoClip reverberate(const Clip& send, RoomSettings room, double tailSeconds);
Clip reverberateMono(const Clip& send, RoomSettings room, double tailSeconds);
