#pragma once
// Shared gestures of the short effects: chimes, sparkles and a touch of room.
#include <initializer_list>

#include "clip.h"
#include "common/seeded_random.h"
#include "modal.h"

// Notes struck one after another, `spacing` seconds apart.
void run(Clip& out, double at, double spacing, std::initializer_list<int> midis, float velocity, const StruckBody& body,
         float decayScale = 1.0f);
// Notes struck together.
void chord(Clip& out, double at, std::initializer_list<int> midis, float velocity, const StruckBody& body,
           float decayScale = 1.0f);
// Random high notes of the major pentatonic on C (always consonant together) over a time.
void sparkle(Clip& out, double at, double seconds, int count, int lowMidi, int highMidi, float velocity,
             SeededRandom& prng);
// Mixes in a reverb or echo of the clip itself.
void addRoom(Clip& clip, float wet, float size);
void addEcho(Clip& clip, double delaySeconds, float feedback, float wet);
