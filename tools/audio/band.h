#pragma once
// The ensemble every arrangement draws on, with its mix, and the usual ways of laying a tune
// and its chords onto it.
#include <cstdint>
#include <string>

#include "carols.h"
#include "score.h"

struct Band {
  Voice box{Instrument::MusicBox, {}, 0.55f, 0.1f, 0.0f, 0.35f, 0.16f};
  Voice celesta{Instrument::Celesta, {}, 0.5f, -0.1f, 0.0f, 0.35f, 0.1f};
  Voice glock{Instrument::Glockenspiel, {}, 0.3f, 0.25f, 0.0f, 0.4f, 0.14f};
  Voice whistle{Instrument::Whistle, {}, 0.3f, -0.2f, 0.0f, 0.45f, 0.0f};
  Voice harmony{Instrument::Celesta, {}, 0.3f, -0.35f, 0.0f, 0.35f, 0.0f};
  Voice pad{Instrument::Pad, {}, 0.14f, 0.0f, 0.7f, 0.5f, 0.0f};
  Voice bass{Instrument::Pizzicato, {}, 0.9f, 0.0f, 0.0f, 0.12f, 0.0f};
  Voice harp{Instrument::Harp, {}, 0.32f, 0.35f, 0.0f, 0.35f, 0.0f};
  Voice bells{Instrument::Handbell, {}, 0.2f, -0.3f, 0.0f, 0.5f, 0.0f};
  Voice sleigh{Instrument::SleighBells, {}, 0.3f, 0.4f, 0.0f, 0.2f, 0.0f};
  Voice tick{Instrument::WoodTick, {}, 0.24f, -0.4f, 0.0f, 0.15f, 0.0f};

  // The tune on a voice, phrased, moved to a bar and an octave.
  void melody(Voice& voice, const Tune& tune, double at, int semitones, float velocity);
  // A chord tone under each note of the tune, on the harmony voice.
  void harmonise(const Tune& tune, double at, int semitones, float velocity);
  // Pad and pizzicato bass under the tune's chords.
  void accompany(const Chords& chords, int beatsPerBar, double at, float padVelocity, float bassVelocity);
  void arpeggiate(const Chords& chords, double at, double step, float velocity);
  void ring(const Chords& chords, int beatsPerBar, double at, int everyBars, float velocity);
  // A shake or a tick on every `every` beats from `offset`, inside [from, to).
  void shake(double from, double to, double every, double offset, float velocity);
  void knock(double from, double to, double every, double offset, float velocity);

  Score score(const std::string& title, double bpm, double lengthBeats, uint64_t seed) const;
};
