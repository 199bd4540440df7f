/*
 * Arranges four carols for the band on a shared plan: a short chord intro, then the whole tune two
 * or three times with a different lead instrument and usually a fuller backing. The variable `at`
 * holds the beat where the current pass starts, and a pass's layers are all placed from it.
 * Between passes it moves on by the tune's length. Finally band.score turns the collected parts
 * into the Score, given the beat where the last pass ends.
 */
#include "arrangements.h"

#include "band.h"

Score deckTheHallsMusic() {
  const Tune tune = parseCarol(carols::kDeckTheHalls);
  // Two bars of four beats, the second split between two chords. The 8 beats must match the
  // starting value of `at` below.
  const Chords vamp = parseChords("G | D7:2 G:2", 4);
  Band band;
  band.accompany(vamp, 4, 0, 0.7f, 0.9f);
  band.arpeggiate(vamp, 0, 0.5, 0.7f);
  band.knock(0, 8, 1, 0.5, 0.5f);

  double at = 8;
  band.melody(band.box, tune, at, 12, 1.0f);
  band.accompany(tune.chords, 4, at, 0.7f, 1.0f);
  band.knock(at, at + tune.lengthBeats, 1, 0.5, 0.5f);

  // Must come before the layers of the next pass, or they would land on top of the previous one.
  at += tune.lengthBeats;
  band.melody(band.celesta, tune, at, 12, 1.0f);
  band.harmonise(tune, at, 12, 0.7f);
  band.accompany(tune.chords, 4, at, 0.75f, 1.0f);
  band.arpeggiate(tune.chords, at, 0.5, 0.5f);

  at += tune.lengthBeats;
  band.melody(band.glock, tune, at, 12, 0.9f);
  band.melody(band.whistle, tune, at, 12, 0.7f);
  band.harmonise(tune, at, 12, 0.65f);
  band.accompany(tune.chords, 4, at, 0.8f, 1.0f);
  band.shake(at, at + tune.lengthBeats, 2, 1, 0.45f);
  band.ring(tune.chords, 4, at, 2, 0.6f);

  // Here `at` is still the start of the last pass, so one more tune length gives the end. A
  // 32-beat tune would start at 8, 40 and 72 and end at 104.
  return band.score("Glimmerdeck - Deck the Halls", 120, at + tune.lengthBeats, 0xdec4);
}

Score weWishYouMusic() {
  const Tune tune = parseCarol(carols::kWeWishYou);
  // This three-beat bar also leaves room for the first pickup; with the tune at beat 0 the pickup
  // would fall before the start.
  const Chords home = parseChords("G", 3);
  Band band;
  band.accompany(home, 3, 0, 0.7f, 0.9f);
  band.ring(home, 3, 0, 1, 0.8f);

  // Each pass starts on a downbeat; its pickup falls in the bar before.
  double at = 3;
  band.melody(band.box, tune, at, 12, 1.0f);
  band.accompany(tune.chords, 3, at, 0.65f, 1.0f);
  band.knock(at, at + tune.lengthBeats, 3, 1, 0.45f);
  band.knock(at, at + tune.lengthBeats, 3, 2, 0.35f);

  at += tune.lengthBeats;
  band.melody(band.celesta, tune, at, 12, 1.0f);
  band.harmonise(tune, at, 12, 0.7f);
  band.accompany(tune.chords, 3, at, 0.7f, 1.0f);
  band.arpeggiate(tune.chords, at, 1, 0.5f);

  // The closing pass doubles the tune on glock and whistle, with the whistle at the lower level.
  at += tune.lengthBeats;
  band.melody(band.glock, tune, at, 12, 0.9f);
  band.melody(band.whistle, tune, at, 12, 0.65f);
  band.accompany(tune.chords, 3, at, 0.75f, 1.0f);
  band.arpeggiate(tune.chords, at, 1, 0.4f);
  band.shake(at, at + tune.lengthBeats, 3, 1, 0.4f);
  band.ring(tune.chords, 3, at, 2, 0.6f);

  return band.score("Glimmerdeck - We Wish You a Merry Christmas", 132, at + tune.lengthBeats, 0x3e3);
}

Score silentNightMusic() {
  const Tune tune = parseCarol(carols::kSilentNight);
  // Two bars of three beats, which is why the tune enters at beat 6.
  const Chords home = parseChords("C | C", 3);
  Band band;
  band.pad.gain = 0.16f;
  band.accompany(home, 3, 0, 0.6f, 0.8f);
  band.arpeggiate(home, 0, 1, 0.6f);

  double at = 6;
  band.melody(band.box, tune, at, 12, 1.0f);
  band.accompany(tune.chords, 3, at, 0.6f, 0.85f);
  band.arpeggiate(tune.chords, at, 1, 0.45f);

  // The second and last pass, so the score ends at 6 plus twice the tune length.
  at += tune.lengthBeats;
  band.melody(band.celesta, tune, at, 12, 1.0f);
  band.melody(band.whistle, tune, at, 0, 0.6f);
  band.harmonise(tune, at, 12, 0.6f);
  band.accompany(tune.chords, 3, at, 0.7f, 0.9f);
  band.arpeggiate(tune.chords, at, 1, 0.4f);
  band.ring(tune.chords, 3, at, 4, 0.5f);

  // A lullaby: a decibel under the others rather than squeezing its music box.
  Score s = band.score("Glimmerdeck - Silent Night", 80, at + tune.lengthBeats, 0x511e);
  // The target belongs to the Score rather than the Band, so it is set once the score exists. Less
  // negative is louder: -15 is still above the story beds' -18.
  s.targetLufs = -15.0;
  return s;
}

Score dingDongMusic() {
  const Tune tune = parseCarol(carols::kDingDongMerrily);
  const Chords home = parseChords("G", 4);
  Band band;
  band.accompany(home, 4, 0, 0.7f, 0.9f);
  // The carol's bells, rung down the scale before it starts.
  band.bells.notes = {{0, 1, 79, 0.8f}, {1, 1, 74, 0.7f}, {2, 1, 71, 0.7f}, {3, 1, 67, 0.75f}};

  double at = 4;
  band.melody(band.celesta, tune, at, 12, 1.0f);
  band.accompany(tune.chords, 4, at, 0.7f, 1.0f);
  band.ring(tune.chords, 4, at, 2, 0.6f);

  at += tune.lengthBeats;
  band.melody(band.box, tune, at, 12, 1.0f);
  band.harmonise(tune, at, 12, 0.7f);
  band.accompany(tune.chords, 4, at, 0.75f, 1.0f);
  band.arpeggiate(tune.chords, at, 0.5, 0.45f);
  band.shake(at, at + tune.lengthBeats, 2, 1, 0.35f);

  at += tune.lengthBeats;
  band.melody(band.glock, tune, at, 12, 0.9f);
  band.melody(band.whistle, tune, at, 12, 0.65f);
  band.harmonise(tune, at, 12, 0.6f);
  band.accompany(tune.chords, 4, at, 0.8f, 1.0f);
  band.ring(tune.chords, 4, at, 1, 0.55f);
  band.knock(at, at + tune.lengthBeats, 1, 0.5, 0.4f);

  return band.score("Glimmerdeck - Ding Dong Merrily on High", 108, at + tune.lengthBeats, 0xd1d0);
}
