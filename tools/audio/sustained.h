#pragma once
// Held voices: the soft pad under the carols and a breathy whistle for counter-melodies.
#include "clip.h"
#include "common/seeded_random.h"

// Detuned saws through a lowpass, with a slow swell and a long release.
void padNote(Clip& out, double at, double gate, double hz, float velocity, double toneHz, SeededRandom& prng);
// A near-sine with delayed vibrato and a little breath.
void whistleNote(Clip& out, double at, double gate, double hz, float velocity, SeededRandom& prng);
