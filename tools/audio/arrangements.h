#pragma once
// The music: one score per file.
#include "score.h"

Score titleMusic();        // Jingle Bells
Score levelSelectMusic();  // Good King Wenceslas
Score deckTheHallsMusic();
Score weWishYouMusic();
Score silentNightMusic();
Score dingDongMusic();
// Quiet beds under the intro and outro slide shows; they play once and fade.
Score introBed();
Score outroBed();  // Auld Lang Syne
