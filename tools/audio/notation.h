#pragma once
// The text notation the carols are written in.
//
// Melodies: notes as pitch and octave with an optional length in beats, bars between "|":
//   "D4 B4 A4 G4 | D4:3 D4:.5 D4:.5 | r:2 G4:2"
// "r" is a rest. Every bar must fill the metre, except a first bar shorter than it: a pickup,
// whose notes come before beat 0.
//
// Chords: symbols per bar, sharing the bar equally unless a length is given:
//   "G | C D7 | C:1 D7:2 | G/B"
// Qualities: major, m, 7, m7, maj7, 6, sus2, sus4, add9, dim; "/X" puts X in the bass.
#include <string_view>
#include <vector>

struct NoteEvent {
  double beat;   // from the first full bar's downbeat
  double beats;  // length
  int midi;
  float velocity;
};

struct Chord {
  double beat;
  double beats;
  int root;                // pitch class 0..11, C = 0
  int bass;                // pitch class of the lowest note
  std::vector<int> tones;  // semitones above the root
};

// Throws std::invalid_argument naming the bar and token at fault.
std::vector<NoteEvent> parseMelody(std::string_view text, int beatsPerBar);
std::vector<Chord> parseChords(std::string_view text, int beatsPerBar);
int parsePitch(std::string_view name);
