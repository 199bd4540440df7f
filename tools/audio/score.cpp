/*
 * Renders each voice to a mono part, pans it into the dry mix and feeds it to shared reverb and
 * echo sends. The effects run once on the summed sends and are added back before the track is
 * looped or faded, then mastered. A single random stream runs through all voices in order, so
 * reordering them changes the sound.
 */
#include "score.h"

#include <stdexcept>

#include "mastering.h"
#include "oscillator.h"

namespace {
constexpr double kReverbTail = 6.0;
constexpr double kEchoTail = 4.0;
constexpr float kMusicCeilingDb = -2.0f;  // the encoder overshoots by up to a decibel
constexpr float kMostLimiting = 4.0f;

Clip renderVoice(const Voice& voice, const Score& score, SeededRandom& prng) {
  const double secondsPerBeat = 60.0 / score.bpm;
  Clip out;
  for (const NoteEvent& n : voice.notes) {
    double beat = n.beat;
    if (beat < 0.0) {
      if (!score.loops) throw std::logic_error(score.title + ": a note before the start of a track that plays once");
      // In a loop of 64 beats, a pickup at -1 is played at beat 63.
      beat += score.lengthBeats;
    }
    playNote(voice.instrument, out, beat * secondsPerBeat, n.beats * secondsPerBeat, midiToHz(n.midi),
             n.velocity * voice.gain, prng);
  }
  return out;
}

void fit(StereoClip& clip, size_t length) {
  if (clip.size() < length) clip.resize(length);
}

void add(StereoClip& to, const StereoClip& from) {
  fit(to, from.size());
  for (size_t i = 0; i < from.size(); ++i) {
    to.left[i] += from.left[i];
    to.right[i] += from.right[i];
  }
}
}  // namespace

StereoClip renderScore(const Score& score) {
  SeededRandom prng(score.seed);
  StereoClip dry;
  Clip reverbSend;
  Clip echoSend;
  for (const Voice& voice : score.voices) {
    // The second take draws fresh random values, so it can differ from the first and spread wide.
    // With width set, pan is not used.
    const int takes = voice.width > 0.0f ? 2 : 1;
    for (int take = 0; take < takes; ++take) {
      const Clip part = renderVoice(voice, score, prng);
      const float pan = takes == 1 ? voice.pan : (take == 0 ? -voice.width : voice.width);
      const float share = takes == 1 ? 1.0f : 0.5f;
      dry.mixPanned(part, 0.0, share, pan);
      reverbSend.mix(part, 0.0, voice.reverb * share);
      echoSend.mix(part, 0.0, voice.echo * share);
    }
  }
  StereoClip wet = reverberate(reverbSend, score.room, kReverbTail);
  wet.scale(score.reverbLevel);
  add(dry, wet);
  // Skips the echo when nothing was sent to it.
  if (echoSend.peak() > 0.0f) {
    // 0.75 beats at 100 bpm is a delay of 0.45 s.
    const EchoSettings echo{score.echoBeats * 60.0 / score.bpm, score.echoFeedback, 3500.0};
    add(dry, pingPong(echoSend, echo, kEchoTail));
  }

  const size_t length = Clip::toSamples(score.lengthBeats * 60.0 / score.bpm);
  float limited = 0.0f;
  if (score.loops) {
    // A short mix is padded first, so it is at least one loop long when its tail is folded.
    // Mastering comes after, so it works on the peaks the folding makes.
    fit(dry, length);
    wrapTail(dry, length);
    limited = masterLoop(dry, score.targetLufs, kMusicCeilingDb);
  } else {
    // Cut before fading, so the fade out ends at the track's real end.
    dry.resize(length);
    dry.left.fadeIn(score.fadeInSeconds);
    dry.right.fadeIn(score.fadeInSeconds);
    dry.left.fadeOut(score.fadeOutSeconds);
    dry.right.fadeOut(score.fadeOutSeconds);
    limited = masterOnce(dry, score.targetLufs, kMusicCeilingDb);
  }
  // Heavy limiting would flatten the music box's strikes; a track that needs it is mixed wrong.
  if (limited > kMostLimiting)
    throw std::runtime_error(score.title + ": peaks needed " + std::to_string(limited) + " dB of limiting");
  return dry;
}
