#pragma once
// The music: one score per file.
#include "score.h"

Score titleMusic();        // Jingle Bells
Score levelSelectMusic();  // Good King Wenceslas
Score deckTheHallsMusic();
Score weWishYouMusic();
Score silentNightMusic();
Score dingDongMusic();
