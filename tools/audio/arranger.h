#pragma once
// Building blocks that turn a carol's tune and chords into the parts of an arrangement.
#include <vector>

#include "notation.h"

using Notes = std::vector<NoteEvent>;
using Chords = std::vector<Chord>;

// Copies moved by some beats and semitones, their velocities scaled.
Notes placed(const Notes& notes, double atBeat, int semitones, float velocity);
Chords placed(const Chords& chords, double atBeat);
void append(Notes& to, const Notes& more);

// Strong beats a little louder than weak ones, so a line phrases instead of typing.
Notes phrased(const Notes& melody, int beatsPerBar);

// Held chords in close position inside [low, low + 12).
Notes padPart(const Chords& chords, int low, float velocity);
// Root on each chord, the fifth answering half-way through chords of a whole 4/4 bar;
// the bass note of slash chords as written.
Notes bassPart(const Chords& chords, int beatsPerBar, int low, float velocity);
// Chord tones rising then falling over two octaves from `low`, one every `step` beats.
Notes arpeggioPart(const Chords& chords, double step, int low, float velocity);
// A chord tone a third to a sixth under each melody note.
Notes harmonyBelow(const Notes& melody, const Chords& chords, float velocity);
// A note on every `every` beats from `offset` inside [from, to): bells and ticks.
Notes pulsePart(double from, double to, double every, double offset, int midi, float velocity);
// The chord's root high up on the first beat of every `everyBars`-th bar.
Notes bellPart(const Chords& chords, int beatsPerBar, int everyBars, int low, float velocity);
