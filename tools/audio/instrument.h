#pragma once
// The band: every voice of the arrangements and how it plays one note.
#include "clip.h"
#include "common/seeded_random.h"

enum class Instrument {
  MusicBox,
  Celesta,
  Glockenspiel,
  Handbell,
  Pizzicato,
  Harp,
  Pad,
  Whistle,
  SleighBells,  // pitch ignored
  WoodTick,
};

void playNote(Instrument instrument, Clip& out, double at, double seconds, double hz, float velocity,
              SeededRandom& prng);
