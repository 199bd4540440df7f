#pragma once
// Noise shaped into paper, felt, snow, ice and little bells.
#include "clip.h"
#include "common/seeded_random.h"
#include "noise.h"

struct SwishShape {
  double seconds;
  double fromHz, toHz;  // the band glides between these
  double q;
  double peakAt;  // 0..1 of the length: early for a flick, late for a swell
};

// Air moved by a card or a sheet of paper.
void swish(Clip& out, double at, const SwishShape& shape, float gain, Noise& noise);
// A soft low knock with a falling pitch: something landing on felt.
void thump(Clip& out, double at, double fromHz, double toHz, double seconds, float gain, Noise& noise);
// One shake of a string of sleigh bells.
void jingleShake(Clip& out, double at, float velocity, SeededRandom& prng);
// Sharp resonant ticks scattered over a time: ice giving way.
void crackle(Clip& out, double at, double seconds, int count, float gain, SeededRandom& prng);
// Short grains of band noise: a foot or a shovel in snow.
void crunch(Clip& out, double at, double seconds, float gain, SeededRandom& prng);
