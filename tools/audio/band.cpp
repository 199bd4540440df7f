/*
 * Lays tunes and chords onto the voices of a band. Each method builds a part with the arranger,
 * shifts it to its place in the piece and appends it to a voice, so sections can be added in any
 * order. score then gathers the voices that were used.
 */
#include "band.h"

namespace {
constexpr int kPadLow = 55;     // G3
constexpr int kBassLow = 40;    // E2
constexpr int kHarpLow = 55;    // G3
constexpr int kBellLow = 67;    // G4
constexpr int kTickPitch = 93;  // a dry, high knock
}  // namespace

// Accents are set before the shift, so they follow the tune's own bars wherever it starts.
void Band::melody(Voice& voice, const Tune& tune, double at, int semitones, float velocity) {
  append(voice.notes, placed(phrased(tune.melody, tune.beatsPerBar), at, semitones, velocity));
}

void Band::harmonise(const Tune& tune, double at, int semitones, float velocity) {
  // The line stays at beat 0 while harmonies are chosen, because the chords are not shifted
  // either; the result moves to its place afterwards. The chords are not transposed, so semitones
  // should be whole octaves.
  const Notes line = placed(phrased(tune.melody, tune.beatsPerBar), 0.0, semitones, 1.0f);
  append(harmony.notes, placed(harmonyBelow(line, tune.chords, velocity), at, 0, 1.0f));
}

void Band::accompany(const Chords& chords, int beatsPerBar, double at, float padVelocity, float bassVelocity) {
  const Chords here = placed(chords, at);
  append(pad.notes, padPart(here, kPadLow, padVelocity));
  append(bass.notes, bassPart(here, beatsPerBar, kBassLow, bassVelocity));
}

void Band::arpeggiate(const Chords& chords, double at, double step, float velocity) {
  append(harp.notes, arpeggioPart(placed(chords, at), step, kHarpLow, velocity));
}

// The chords are shifted first, so everyBars counts bars from the start of the piece, not of the
// section.
void Band::ring(const Chords& chords, int beatsPerBar, double at, int everyBars, float velocity) {
  append(bells.notes, bellPart(placed(chords, at), beatsPerBar, everyBars, kBellLow, velocity));
}

void Band::shake(double from, double to, double every, double offset, float velocity) {
  append(sleigh.notes, pulsePart(from, to, every, offset, 0, velocity));
}

void Band::knock(double from, double to, double every, double offset, float velocity) {
  append(tick.notes, pulsePart(from, to, every, offset, kTickPitch, velocity));
}

Score Band::score(const std::string& title, double bpm, double lengthBeats, uint64_t seed) const {
  Score s;
  s.title = title;
  s.bpm = bpm;
  s.lengthBeats = lengthBeats;
  s.seed = seed;
  // A voice added to Band must be listed here too, or its notes never reach the score. Voices are
  // copied, so the band can still be added to.
  for (const Voice* v : {&box, &celesta, &glock, &whistle, &harmony, &pad, &bass, &harp, &bells, &sleigh, &tick})
    if (!v->notes.empty()) s.voices.push_back(*v);
  return s;
}
