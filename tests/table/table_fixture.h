#pragma once
// A table on the headless game: an image bank holding every picture cards ask for (faces of
// 96 x 137 like the shipped art), the global particle list, silent recorded sounds, and a game
// screen that records the calls the table makes on it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/image_bank.h"
#include "platform/particle_list.h"
#include "platform/sound.h"
#include "support/headless_game.h"
#include "table/card.h"
#include "table/game_screen.h"

// Records what the table asks of the game screen.
class RecordingGameScreen : public TGameScreen {
 public:
  std::vector<std::string> calls;
  int ShowTutorial(int number, const std::string&, const std::string&) override;
  int IsMiniGameCard(const std::string& suit) override;
  int CreateCardScoreParticles(float x, float y, int points, int addToScore) override;
  int CreateMovingCardParticles(float x, float y, const ImagePtr&, float, int pos) override;
  int CreateMovingSpecialCardParticles(float x, float y, const ImagePtr&, float, int pos) override;
  int CreateWildCards() override;
  void RaiseWildCardToken(int slot) override;
  int Count(const std::string& prefix) const;
};

class TableTest : public ::testing::Test {
 protected:
  TableTest();
  ~TableTest() override;

  // A face-up card as the deck makes them.
  CardPtr Card(const std::string& suit = "hearts", int value = 5, int order = 30);
  // Face-down and resting at (x, y) with outline angle 0, depth z.
  CardPtr TableCard(float x, float y, int z);
  // Calls of `op` ("play" ...) on the named sound.
  int SoundEvents(const std::string& op, const std::string& sound) const;

  HeadlessGame h;
  TImageBank bank{""};
  TParticleList particles;
  RecordingGameScreen screen;
  ImagePtr face, back;
};

// A silent sound of that bank name.
SoundPtr NamedSound(const std::string& name);
ImagePtr BlankImage(const std::string& name, int w, int h);
