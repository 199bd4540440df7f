#pragma once
// A track as voices of timed notes, and the sequencer that plays it into a mastered stereo clip.
#include <cstdint>
#include <string>
#include <vector>

#include "echo.h"
#include "instrument.h"
#include "notation.h"
#include "reverb.h"
#include "stereo_clip.h"

struct Voice {
  Instrument instrument;
  std::vector<NoteEvent> notes;
  float gain = 1.0f;
  float pan = 0.0f;
  float width = 0.0f;   // above 0: played twice, spread to both sides (pads)
  float reverb = 0.3f;  // send levels
  float echo = 0.0f;
};

struct Score {
  std::string title;
  double bpm = 100.0;
  double lengthBeats = 0.0;
  bool loops = true;
  std::vector<Voice> voices;
  RoomSettings room{0.75f, 0.45f};
  float reverbLevel = 1.0f;
  double echoBeats = 0.75;
  float echoFeedback = 0.35f;
  double targetLufs = -14.0;
  double fadeInSeconds = 0.0;  // for tracks that play once
  double fadeOutSeconds = 0.0;
  uint64_t seed = 1;
};

// Looping scores come out exactly `lengthBeats` long, their tails folded onto their start.
// Notes before beat 0 (a pickup into the first bar) sound at the end of the loop instead.
StereoClip renderScore(const Score& score);
