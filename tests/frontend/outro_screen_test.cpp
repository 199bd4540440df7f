// The finished game's outro leads on to the title screen.
#include <gtest/gtest.h>

#include "front_end_fixture.h"
#include "platform/game.h"

namespace {

TEST_F(FrontEnd, TheOutroLeadsToTheTitleScreen) {
  Game.CurrentTScreen = &outro;
  Run(2);
  EXPECT_TRUE(Game.Fading());
  EXPECT_EQ(Game.DestinationTScreen, title.get());
}

}  // namespace
