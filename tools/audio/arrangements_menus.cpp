/*
 * Arranges the title and level-select music by laying sections end to end on a beat counter, `at`.
 * The title piece plays chorus, verse and chorus again after an intro, while the level-select
 * piece plays one tune twice with a single bar between. Layers of a section share the same `at`,
 * which moves on once the section is complete.
 */
#include "arrangements.h"

#include "band.h"

Score titleMusic() {
  const Tune chorus = parseCarol(carols::kJingleBellsChorus);
  const Tune verse = parseCarol(carols::kJingleBellsVerse);
  const Chords vamp = parseChords("G | G", 4);
  Band band;
  // Two bars of sleigh bells and harp before the tune.
  band.accompany(vamp, 4, 0, 0.8f, 0.9f);
  band.arpeggiate(vamp, 0, 0.5, 0.7f);
  band.shake(0, 8, 1, 0, 0.8f);
  band.ring(vamp, 4, 0, 1, 0.8f);

  double at = 8;
  band.melody(band.celesta, chorus, at, 12, 1.0f);
  band.accompany(chorus.chords, 4, at, 0.8f, 1.0f);
  band.shake(at, at + chorus.lengthBeats, 2, 1, 0.7f);
  band.ring(chorus.chords, 4, at, 4, 0.7f);

  // Chorus and verse have their own lengths, so each step adds the length of the section just
  // written. Using the other one could leave a gap or an overlap.
  at += chorus.lengthBeats;
  band.melody(band.box, verse, at, 12, 1.0f);
  band.accompany(verse.chords, 4, at, 0.65f, 0.9f);
  band.arpeggiate(verse.chords, at, 0.5, 0.55f);
  band.shake(at, at + verse.lengthBeats, 4, 3, 0.5f);

  at += verse.lengthBeats;
  band.melody(band.glock, chorus, at, 12, 0.9f);
  band.melody(band.celesta, chorus, at, 12, 0.8f);
  band.harmonise(chorus, at, 12, 0.75f);
  band.accompany(chorus.chords, 4, at, 0.85f, 1.0f);
  band.shake(at, at + chorus.lengthBeats, 1, 0, 0.55f);
  band.shake(at, at + chorus.lengthBeats, 2, 1, 0.35f);
  band.ring(chorus.chords, 4, at, 2, 0.75f);

  return band.score("Glimmerdeck - Jingle Bells", 112, at + chorus.lengthBeats, 0x7171e);
}

Score levelSelectMusic() {
  const Tune tune = parseCarol(carols::kGoodKingWenceslas);
  const Chords home = parseChords("G", 4);
  // D7 is the dominant of G, so this bar pulls the ear back to the home chord for the repeat.
  const Chords turn = parseChords("D7", 4);
  Band band;
  band.accompany(home, 4, 0, 0.7f, 0.8f);
  band.ring(home, 4, 0, 1, 0.8f);
  band.knock(0, 4, 1, 0, 0.7f);

  // First walk: celesta over footsteps in the snow.
  double at = 4;
  band.melody(band.celesta, tune, at, 12, 1.0f);
  band.accompany(tune.chords, 4, at, 0.7f, 1.0f);
  band.knock(at, at + tune.lengthBeats, 2, 1, 0.6f);
  band.ring(tune.chords, 4, at, 4, 0.6f);

  at += tune.lengthBeats;
  // The linking bar starts where the first walk ends, and the later step of 4 beats skips past it.
  band.accompany(turn, 4, at, 0.7f, 0.9f);
  band.arpeggiate(turn, at, 0.5, 0.7f);
  band.ring(turn, 4, at, 1, 0.7f);

  // Second walk: music box with harmony and harp.
  at += 4;
  band.melody(band.box, tune, at, 12, 1.0f);
  band.harmonise(tune, at, 12, 0.7f);
  band.accompany(tune.chords, 4, at, 0.75f, 1.0f);
  band.arpeggiate(tune.chords, at, 1, 0.5f);
  band.shake(at, at + tune.lengthBeats, 2, 1, 0.35f);
  band.ring(tune.chords, 4, at, 2, 0.6f);

  // The end is 4 + tune + 4 + tune beats: 72 for a 32-beat tune.
  return band.score("Glimmerdeck - Good King Wenceslas", 96, at + tune.lengthBeats, 0x1e5e1);
}
