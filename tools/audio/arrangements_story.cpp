/*
 * Builds two quiet, non-looping music beds for the story. The intro has no tune, just random high
 * notes over a chord sequence, while the outro plays a carol once and closes on two more bars.
 * Both pass their finished score through storyBed for the shared loudness, room and echo, then set
 * their own fades.
 */
#include "arrangements.h"

#include "band.h"
#include "common/seeded_random.h"

namespace {
constexpr double kStoryLufs = -18.0;

// A few soft notes of each chord, placed at random half beats, high up.
Notes twinkles(const Chords& chords, int perChord, SeededRandom& prng) {
    Notes out;
    for (const Chord& c : chords) {
        for (int k = 0; k < perChord; ++k) {
            const int tone = c.tones[static_cast<size_t>(prng.Below(static_cast<int>(c.tones.size())))];
            // Folds the pitch into the octave from 72, then may lift it by 12. The extra + 12 is
            // needed because % keeps a negative sign: root 67 with tone 4 gives -1, then 11, so
            // note 83.
            const int midi = 72 + ((c.root + tone - 72) % 12 + 12) % 12 + 12 * prng.Below(2);
            // A four-beat chord at beat 8 offers eight slots, from 8 to 11.5.
            const double beat = c.beat + 0.5 * prng.Below(static_cast<int>(c.beats * 2));
            out.push_back({beat, 1.0, midi, prng.RangeFloat(0.3f, 0.7f)});
        }
    }
    return out;
}

Score storyBed(Score s) {
    s.loops = false;
    s.targetLufs = kStoryLufs;
    s.room = {0.85f, 0.5f};
    s.echoBeats = 1.5;
    s.echoFeedback = 0.45f;
    return s;
}
}  // namespace

Score introBed() {
    const Chords chords = parseChords("Gmaj7 | Em7 | Cmaj7 | D | Gmaj7 | Em7 | Cmaj7 | Dsus4:2 D:2 | G", 4);
    // A fixed seed repeats the same notes on each run; adding or reordering draws changes those
    // that follow.
    SeededRandom prng(0x1a7e0);
    Band band;
    band.pad.gain = 0.18f;
    band.celesta.echo = 0.4f;
    band.accompany(chords, 4, 0, 0.7f, 0.5f);
    band.celesta.notes = twinkles(chords, 3, prng);
    band.ring(chords, 4, 0, 2, 0.5f);
    band.shake(14, 15, 1, 0, 0.3f);
    band.shake(30, 31, 1, 0, 0.3f);
    // The 36 beats are the nine four-beat bars of `chords`, so the two must change together.
    Score s = storyBed(band.score("Glimmerdeck - Once upon a winter", 54, 36, 0x1a7e1));
    s.fadeInSeconds = 2.5;
    s.fadeOutSeconds = 5.0;
    return s;
}

Score outroBed() {
    const Tune tune = parseCarol(carols::kAuldLangSyne);
    const Chords home = parseChords("G", 4);
    const Chords close = parseChords("C | G", 4);
    Band band;
    band.pad.gain = 0.16f;
    band.box.echo = 0.3f;
    band.accompany(home, 4, 0, 0.6f, 0.6f);
    band.arpeggiate(home, 0, 1, 0.5f);

    double at = 4;
    band.melody(band.box, tune, at, 12, 0.9f);
    band.harmonise(tune, at, 12, 0.5f);
    band.accompany(tune.chords, 4, at, 0.65f, 0.75f);
    band.arpeggiate(tune.chords, at, 1, 0.4f);

    at += tune.lengthBeats;
    band.accompany(close, 4, at, 0.6f, 0.6f);
    band.arpeggiate(close, at, 1, 0.4f);
    band.ring(close, 4, at, 1, 0.6f);

    // The extra 8 beats cover the two bars of `close`.
    Score s = storyBed(band.score("Glimmerdeck - Auld Lang Syne", 76, at + 8, 0x0a15));
    s.fadeInSeconds = 1.5;
    s.fadeOutSeconds = 4.0;
    return s;
}
