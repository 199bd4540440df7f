/*
 * Builds lists of timed notes from a tune and its chords, with times in beats and pitches as MIDI
 * numbers. Parts made from chords fold their pitch classes through inWindow into a twelve-semitone
 * range, whatever the root. Each builder returns a new list and leaves its input alone, and append
 * joins the results. Comparisons of beats allow 1e-6, so rounding in summed fractions cannot move
 * a note across a boundary.
 */
#include "arranger.h"

#include <cmath>
#include <cstdlib>

namespace {
// The pitch of a pitch class inside [low, low + 12).
int inWindow(int pitchClass, int low) { return low + ((pitchClass - low) % 12 + 12) % 12; }

// Spans are half-open, so a note on a chord change gets the new chord. The result points into
// chords, and is null for a beat no chord covers.
const Chord* chordAt(const Chords& chords, double beat) {
  for (const Chord& c : chords)
    if (beat >= c.beat - 1e-6 && beat < c.beat + c.beats - 1e-6) return &c;
  return nullptr;
}

bool onBeat(double beat, double every) { return std::fabs(beat / every - std::round(beat / every)) < 1e-6; }
}  // namespace

Notes placed(const Notes& notes, double atBeat, int semitones, float velocity) {
  Notes out;
  for (const NoteEvent& n : notes) out.push_back({n.beat + atBeat, n.beats, n.midi + semitones, n.velocity * velocity});
  return out;
}

Chords placed(const Chords& chords, double atBeat) {
  Chords out = chords;
  for (Chord& c : out) c.beat += atBeat;
  return out;
}

void append(Notes& to, const Notes& more) { to.insert(to.end(), more.begin(), more.end()); }

Notes phrased(const Notes& melody, int beatsPerBar) {
  Notes out = melody;
  for (NoteEvent& n : out) {
    float accent = 0.72f;
    // Tested from the strongest beat down, because a downbeat passes the later tests too. A note
    // that fails them all keeps 0.72.
    if (onBeat(n.beat, beatsPerBar))
      accent = 1.0f;
    else if (beatsPerBar == 4 && onBeat(n.beat, 2.0))
      accent = 0.88f;
    else if (onBeat(n.beat, 1.0))
      accent = 0.8f;
    if (n.beats >= 2.0) accent = std::fmin(1.0f, accent + 0.08f);
    n.velocity *= accent;
  }
  return out;
}

// Each tone is folded by itself, which may invert the chord: root 0 with tones 0, 4 and 7 over low
// 55 gives 60, 64 and 55.
Notes padPart(const Chords& chords, int low, float velocity) {
  Notes out;
  for (const Chord& c : chords)
    for (int tone : c.tones) out.push_back({c.beat, c.beats, inWindow(c.root + tone, low), velocity});
  return out;
}

Notes bassPart(const Chords& chords, int beatsPerBar, int low, float velocity) {
  Notes out;
  for (const Chord& c : chords) {
    const int root = inWindow(c.bass, low);
    // For example, four beats on pitch class 7 over low 40 become 43 for two beats, then the
    // fifth, 50, for two.
    const bool answer = beatsPerBar == 4 && c.beats >= 4.0 && c.bass == c.root;
    const double first = answer ? c.beats / 2 : c.beats;
    out.push_back({c.beat, first, root, velocity});
    if (answer) out.push_back({c.beat + first, first, inWindow(c.root + 7, low), velocity * 0.8f});
  }
  return out;
}

Notes arpeggioPart(const Chords& chords, double step, int low, float velocity) {
  Notes out;
  for (const Chord& c : chords) {
    std::vector<int> rising;
    for (int octave = 0; octave < 2; ++octave)
      for (int tone : c.tones)
        if (tone < 12) rising.push_back(inWindow(c.root + tone, low) + 12 * octave);
    std::vector<int> path = rising;
    // Walks back without repeating the top or bottom note, so the loop has no doubled notes: 55 59
    // 62 67 71 74 is followed by 71 67 62 59. Every chord needs at least one tone below 12, since
    // the path holds nothing else.
    for (size_t k = rising.size() - 1; k-- > 1;) path.push_back(rising[k]);
    size_t k = 0;
    // The pattern restarts with a louder note on each chord. Notes last two steps, so neighbours
    // overlap.
    for (double b = c.beat; b < c.beat + c.beats - 1e-6; b += step, ++k)
      out.push_back({b, step * 2, path[k % path.size()], velocity * (k == 0 ? 1.0f : 0.8f)});
  }
  return out;
}

Notes harmonyBelow(const Notes& melody, const Chords& chords, float velocity) {
  Notes out;
  for (const NoteEvent& n : melody) {
    const Chord* c = chordAt(chords, n.beat);
    if (!c) continue;
    int best = 0;
    // Prefers the chord tone nearest to four semitones down, and the smaller drop on a tie. For 67
    // over root 7 with tones 0, 4 and 7, the candidates are 62 and 59, and 62 wins. Zero in best
    // means none was found, and the note stays without harmony.
    for (int down = 3; down <= 9; ++down) {
      const int pc = ((n.midi - down) % 12 + 12) % 12;
      for (int tone : c->tones)
        if ((c->root + tone) % 12 == pc && (best == 0 || std::abs(down - 4) < std::abs(n.midi - best - 4)))
          best = n.midi - down;
    }
    if (best != 0) out.push_back({n.beat, n.beats, best, n.velocity * velocity});
  }
  return out;
}

Notes pulsePart(double from, double to, double every, double offset, int midi, float velocity) {
  Notes out;
  // The step must be positive, or the loop would not end.
  for (double b = from + offset; b < to - 1e-6; b += every) out.push_back({b, every, midi, velocity});
  return out;
}

// Bars are counted from beat 0 of the given chords, and a chord held over from an earlier bar does
// not ring again.
Notes bellPart(const Chords& chords, int beatsPerBar, int everyBars, int low, float velocity) {
  Notes out;
  for (const Chord& c : chords)
    if (onBeat(c.beat, beatsPerBar * everyBars)) out.push_back({c.beat, 2.0, inWindow(c.root, low), velocity});
  return out;
}
