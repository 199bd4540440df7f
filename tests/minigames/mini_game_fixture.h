#pragma once
// A mini-game shown over the real table on the recording back end, ticked by the table's own
// loop, with the virtual millisecond clock the mini-game clock counts by.
#include <string>

#include "minigames/mini_game_screen.h"
#include "platform/game.h"
#include "platform/menu.h"
#include "platform/random.h"
#include "table/game_screen_fixture.h"

class MiniGameTest : public GameScreenTest {
 protected:
  // The table of level 1, round 1, Casual, in play, with the tutorials off.
  void EnterTable(uint64_t seed = 7) {
    SeedEngineRandom(seed);
    Enter(1, 1, 1);
    TickUntilPlay();
    TickUntilIdle();
  }
  // Shown with the intro run out and the panel faded in.
  void ShowAndPlay(TMiniGameScreen& game) {
    game.Show(1);
    h.Ticks(201);
  }
  void ClickSkip(TMiniGameScreen& game) {
    ButtonPtr skip = game.Menu->FindButton("SKIP");
    ASSERT_TRUE(skip);
    ClickTick(skip->x + skip->w2, skip->y + skip->h2);
  }
  // Ticks until the mini-game's panel is gone; the ticks taken, -1 when it never closes.
  int TicksUntilClosed(TMiniGameScreen& game, int limit = 2000) {
    for (int tick = 1; tick <= limit; ++tick) {
      h.Ticks(1);
      if (!game.Active) return tick;
    }
    return -1;
  }
};
