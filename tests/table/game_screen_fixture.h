#pragma once
// The real table screen on the recording back end, with the build's data: fonts, texts, both
// resource manifests, every screen object and a profile. Data files can be overlaid for a
// test (the rest of the data folder stays the build's), and the table is entered, ticked and
// clicked through the framework's own loop.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/image_bank.h"
#include "platform/particle_list.h"
#include "platform/sound_bank.h"
#include "support/headless_game.h"
#include "table/game_screen.h"

class GameScreenTest : public ::testing::Test {
 protected:
  GameScreenTest();
  ~GameScreenTest() override;

  // Files below "data/" replaced or added for this test, by path relative to "data/".
  void OverlayData(const std::map<std::string, std::string>& files);
  // The player of the profile (GameStart) at that level, round, game mode and play variant,
  // with the tutorials switched off.
  void Prepare(int level, int round, int mode, int variant = 0);
  // Load and Start, as a screen change into the table runs them.
  void Enter();
  void Enter(int level, int round, int mode, int variant = 0) {
    Prepare(level, round, mode, variant);
    Enter();
  }
  // Whole ticks until play has begun (the fade, the intro and the count-down); the ticks taken.
  // Ticks until play begins, reading through a story scene on the way as a player would.
  int TickUntilPlay();
  // While a story scene shows: Enter every tick until it has gone (its ticks).
  int ReadThroughStory();
  // Ticks until no card of any pile moves and clicks are taken.
  void TickUntilIdle();
  // A press of the left button at (x, y), seen by the next tick only.
  void ClickAt(float x, float y);
  // One tick with a click at (x, y).
  void ClickTick(float x, float y);
  // A face-up card at rest at (x, y), clickable, not yet on any pile.
  CardPtr Resting(const std::string& suit, int value, float x, float y, int z = 1);
  // The table becomes these hearts, face up, in this list order, at (x, y); a spade of
  // topValue goes onto the discard pile.
  std::vector<CardPtr> Lay(const std::vector<std::pair<int, float>>& valuesAndX, int topValue, float y = 250);

  TGameScreen& screen() { return GameScreen; }
  TLevel& level() { return *GameScreen.level; }

  HeadlessGame h;
  TImageBank images{""};
  TSoundBank sounds{""};
  TParticleList particles;

 private:
  std::string overlay_;
};
