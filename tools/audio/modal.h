#pragma once
// Struck instruments as a handful of freely ringing modes: bells, bars, tines, coins, wood.
#include <vector>

#include "clip.h"

struct Partial {
  float ratio;  // to the struck frequency
  float gain;
  float t60;  // seconds to fall by 60 dB
};

struct StruckBody {
  std::vector<Partial> partials;
  double attack;  // seconds; a few milliseconds keeps the strike soft
};

// A harder strike brings out the upper modes. decayScale stretches every mode's ring.
void strike(Clip& out, double at, double hz, float velocity, const StruckBody& body, float decayScale = 1.0f);

// Celesta and music box ring shorter as they go up, as real bars and tines do.
float registerDecay(double hz);

const StruckBody& celestaBody();
const StruckBody& musicBoxBody();
const StruckBody& glockenspielBody();
const StruckBody& handbellBody();
const StruckBody& tinyBellBody();
const StruckBody& coinBody();
const StruckBody& jingleBody();
const StruckBody& woodBody();
