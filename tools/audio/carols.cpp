/*
 * Holds the carols as text and turns them into timed notes and chords. A bare note lasts one beat
 * and a number after a colon gives a length in beats, so the notes of a full bar add up to
 * beatsPerBar. A bar with a single chord needs no length. The rows of a carol are joined by the
 * compiler with nothing between them, so every row but the last must end in a bar line. The
 * header's extern declarations make these constants visible elsewhere, since a const at namespace
 * scope is otherwise private to its source file.
 */
#include "carols.h"

#include <stdexcept>
#include <string>

// Tune and chords are parsed apart and then compared, which catches a bar left out of the chord
// text. Both must hold at least one entry, because the last of each is read without a check.
Tune parseCarol(const Carol& carol) {
  // The length starts as a placeholder, because it is worked out from the parsed chords.
  Tune t{parseMelody(carol.tune, carol.beatsPerBar), parseChords(carol.chords, carol.beatsPerBar), carol.beatsPerBar,
         0.0};
  // The chords set the length, since they run to the end of the last bar even where the tune stops
  // early. Sixteen chords of one 4/4 bar each give 64 beats.
  t.lengthBeats = t.chords.back().beat + t.chords.back().beats;
  // Only an overrun throws; a tune that ends before its chords is accepted. The small margin lets
  // a last note end exactly with the last chord despite rounding.
  const NoteEvent& last = t.melody.back();
  if (last.beat + last.beats > t.lengthBeats + 1e-6)
    throw std::invalid_argument(std::string(carol.name) + ": the tune runs past its chords");
  return t;
}

namespace carols {
// In G major.
const Carol kJingleBellsVerse{"Jingle Bells, verse", 4,
                              "D4 B4 A4 G4 | D4:3 D4:.5 D4:.5 | D4 B4 A4 G4 | E4:4 |"
                              "E4 C5 B4 A4 | F#4:4 | D5 D5 C5 A4 | B4:4 |"
                              "D4 B4 A4 G4 | D4:4 | D4 B4 A4 G4 | E4:3 E4 |"
                              "E4 C5 B4 A4 | D5 D5 D5 D5 | E5 D5 C5 A4 | G4:2 D5:2",
                              "G | G | G | C | Am | D | D7 | G | G | G | G | C | Am | D | D7 | G D7"};

// The second half repeats the first except for its last two bars, so a change to a shared bar has
// to be made in both. The first half closes on D7, which leads back to G, and the second closes on
// G itself. The verse ends on D7 as well, so it runs straight into this chorus.
const Carol kJingleBellsChorus{"Jingle Bells, chorus", 4,
                               "B4 B4 B4:2 | B4 B4 B4:2 | B4 D5 G4:1.5 A4:.5 | B4:4 |"
                               "C5 C5 C5:1.5 C5:.5 | C5 B4 B4 B4:.5 B4:.5 | B4 A4 A4 B4 | A4:2 D5:2 |"
                               "B4 B4 B4:2 | B4 B4 B4:2 | B4 D5 G4:1.5 A4:.5 | B4:4 |"
                               "C5 C5 C5:1.5 C5:.5 | C5 B4 B4 B4:.5 B4:.5 | D5 D5 C5 A4 | G4:4",
                               "G | G | G | G | C | G | A7 | D7 | G | G | G | G | C | G | D7 | G"};

// In G major.
const Carol kDeckTheHalls{"Deck the Halls", 4,
                          "D5:1.5 C5:.5 B4 A4 | G4 A4 B4 G4 | A4:.5 B4:.5 C5:.5 A4:.5 B4:1.5 A4:.5 | G4 F#4 G4:2 |"
                          "D5:1.5 C5:.5 B4 A4 | G4 A4 B4 G4 | A4:.5 B4:.5 C5:.5 A4:.5 B4:1.5 A4:.5 | G4 F#4 G4:2 |"
                          "A4:1.5 B4:.5 C5 A4 | B4:1.5 C5:.5 D5 A4 | B4:.5 C#5:.5 D5 E5:.5 F#5:.5 G5 | F#5 E5 D5:2 |"
                          "D5:1.5 C5:.5 B4 A4 | G4 A4 B4 G4 | E5:.5 E5:.5 E5:.5 E5:.5 D5:1.5 C5:.5 | B4 A4 G4:2",
                          "G | G | Am:2 G:2 | D7:2 G:2 | G | G | Am:2 G:2 | D7:2 G:2 |"
                          "D7 | G | A:2 D:2 | D:1 A7:1 D:2 | G | G | C:2 G:2 | D7:2 G:2"};

// In G major.
const Carol kGoodKingWenceslas{"Good King Wenceslas", 4,
                               "G4 G4 G4 A4 | G4 G4 D4:2 | E4 D4 E4 F#4 | G4:2 G4:2 |"
                               "G4 G4 G4 A4 | G4 G4 D4:2 | E4 D4 E4 F#4 | G4:2 G4:2 |"
                               "D5 C5 B4 A4 | B4 A4 G4:2 | E4 D4 E4 F#4 | G4:2 G4:2 |"
                               "D4 D4 E4 F#4 | G4 G4 A4:2 | D5 C5 B4 A4 | G4:2 C5:2 | G4:4",
                               "G | G:2 D:2 | C:2 D:2 | G | G | G:2 D:2 | C:2 D:2 | G |"
                               "G | Em:2 G:2 | C:2 D:2 | G | G:2 D:2 | Em:2 D:2 | D7:2 G:2 | Em:2 C:2 | G"};

// In G major, 3/4, from the pickup "We".
const Carol kWeWishYou{"We Wish You a Merry Christmas", 3,
                       "D4 | G4 G4:.5 A4:.5 G4:.5 F#4:.5 | E4 E4 E4 | A4 A4:.5 B4:.5 A4:.5 G4:.5 | F#4 D4 D4 |"
                       "B4 B4:.5 C5:.5 B4:.5 A4:.5 | G4 E4 D4:.5 D4:.5 | E4 A4 F#4 | G4:2 D4 |"
                       "G4 G4 G4 | F#4:2 F#4 | G4 F#4 E4 | D4:2 A4 | B4 A4 G4 | D5 D4 D4:.5 D4:.5 | E4 A4 F#4 | G4:2 r",
                       "G | C | A7 | D | B7 | Em | C:1 D7:2 | G | G | D | Em | D | G | D | C:1 D7:2 | G"};

// In C major, 3/4.
const Carol kSilentNight{
    "Silent Night", 3,
    "G4:1.5 A4:.5 G4 | E4:3 | G4:1.5 A4:.5 G4 | E4:3 | D5:2 D5 | B4:3 | C5:2 C5 | G4:3 |"
    "A4:2 A4 | C5:1.5 B4:.5 A4 | G4:1.5 A4:.5 G4 | E4:3 | A4:2 A4 | C5:1.5 B4:.5 A4 | G4:1.5 A4:.5 G4 | E4:3 |"
    "D5:2 D5 | F5:1.5 D5:.5 B4 | C5:3 | E5:3 | C5:1.5 G4:.5 E4 | G4:1.5 F4:.5 D4 | C4:3 | r:3",
    "C | C | C | C | G7 | G7 | C | C | F | F | C | C | F | F | C | C | G7 | G7 | C | C | C | G7 | C | C"};

// In G major: the verse, then the "Gloria" refrain.
const Carol kDingDongMerrily{"Ding Dong Merrily on High", 4,
                             "G4 G4 A4:.5 G4:.5 F#4:.5 E4:.5 | D4:3 D4 | E4 G4 G4 F#4 | G4:2 G4:2 |"
                             "G4 G4 A4:.5 G4:.5 F#4:.5 E4:.5 | D4:3 D4 | E4 G4 G4 F#4 | G4:2 G4:2 |"
                             "D5:1.5 C5:.5 B4:.5 C5:.5 D5:.5 B4:.5 | C5:1.5 B4:.5 A4:.5 B4:.5 C5:.5 A4:.5 |"
                             "B4:1.5 A4:.5 G4:.5 A4:.5 B4:.5 G4:.5 | A4:1.5 G4:.5 F#4 D4 | E4 G4 G4 F#4 | G4:2 G4:2",
                             "G:2 D:2 | G | C:2 D:2 | G | G:2 D:2 | G | C:2 D:2 | G |"
                             "G | Am | Em | D | C:2 D:2 | G"};

}  // namespace carols
