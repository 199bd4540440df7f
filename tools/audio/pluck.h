#pragma once
// A plucked string (Karplus-Strong): the pizzicato bass and the harp-like runs.
#include "clip.h"
#include "common/seeded_random.h"

struct PluckTone {
  double t60;       // ring time
  double softness;  // 0 bright .. 1 dull pluck
  double bodyHz;    // the body's lowpass: low for a bass, open for a harp
};

void pluck(Clip& out, double at, double hz, float velocity, PluckTone tone, SeededRandom& prng);
