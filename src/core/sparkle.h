#pragma once
// The game's coloured sparkle: a particle picture drifting slowly, spinning and tinted at random,
// faded in, held and faded out again over about a second.
#include "platform/particle_list.h"

ParticlePtr AddSparkle(TParticleList& list, float x, float y);
