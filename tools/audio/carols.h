#pragma once
// Traditional carol tunes, written out note by note in the notation of notation.h.
#include <string_view>

#include "arranger.h"

struct Carol {
  std::string_view name;
  int beatsPerBar;
  std::string_view tune;
  std::string_view chords;
};

// A carol parsed: its tune, its chords and its length in whole bars (a pickup not counted).
struct Tune {
  Notes melody;
  Chords chords;
  int beatsPerBar;
  double lengthBeats;
};

// Throws when tune and chords disagree in length.
Tune parseCarol(const Carol& carol);

namespace carols {
extern const Carol kJingleBellsVerse;  // J. Pierpont, 1857
extern const Carol kJingleBellsChorus;
extern const Carol kDeckTheHalls;       // Welsh, "Nos Galan"
extern const Carol kGoodKingWenceslas;  // "Tempus adest floridum", Piae Cantiones, 1582
extern const Carol kWeWishYou;          // English West Country
extern const Carol kSilentNight;        // F. Gruber, 1818
extern const Carol kDingDongMerrily;    // "Branle de l'Official", Arbeau, 1589
}  // namespace carols
