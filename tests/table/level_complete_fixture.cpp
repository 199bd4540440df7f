/*
 * Brings a table to the end of a round for the dialog's tests. Deal enters the round and waits out
 * the fade-in, then StartDialog sets the result and calls Start; EndRound does both. Tests that
 * change the player or save do so between the two steps.
 */
#include "level_complete_fixture.h"

#include <gtest/gtest.h>

#include "core/debug_log.h"
#include "platform/strings.h"

TLevelCompleteDialog& LevelCompleteTest::Deal(int level, int round) {
  Enter(level, round, 1);
  h.Ticks(70);  // the screen's fade-in
  return dialog();
}

TLevelCompleteDialog& LevelCompleteTest::StartDialog(bool won, int stars) {
  screen().roundComplete = won ? 1 : 0;
  screen().noOfStars = stars;
  // A failure keeps its star count but gets no bonus stars.
  screen().noOfBonusStars = won ? stars : 0;
  screen().endRoundButtonClicked = 1;
  dialog().Start();
  return dialog();
}

TLevelCompleteDialog& LevelCompleteTest::EndRound(const RoundEnd& end) {
  Deal(end.level, end.round);
  return StartDialog(end.won, end.stars);
}

int LevelCompleteTest::TickUntilClosed(bool draw) {
  for (int tick = 1; tick <= 500; ++tick) {
    h.Ticks(1, draw);
    if (!dialog().Active) return tick;
  }
  // The failure is recorded without stopping the test, and -1 cannot be mistaken for a tick count.
  ADD_FAILURE() << "the dialog never closed";
  return -1;
}

int LevelCompleteTest::Count(const std::vector<std::string>& lines, const std::string& message) {
  int n = 0;
  for (const std::string& line : lines) n += line == message ? 1 : 0;
  return n;
}
