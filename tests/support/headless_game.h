#pragma once
// A game on the recording back end in a throw-away per-machine folder, for unit tests.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/game.h"

// Thrown in place of the process end when a fatal error is reported during a test.
struct FatalErrorSeen : std::runtime_error {
  explicit FatalErrorSeen(const std::string& m) : std::runtime_error(m) {}
};

class HeadlessGame {
 public:
  explicit HeadlessGame(BackendKind backend = BackendKind::Recording);
  ~HeadlessGame();
  TGame& game() { return *game_; }
  const std::string& home() const { return home_; }
  // Steps whole ticks on the virtual clock, drawing a frame after each when `draw`.
  void Ticks(int n, bool draw = false);
  std::vector<DrawRecord> draws;

 private:
  std::string home_;
  std::unique_ptr<TGame> game_;
};

// Points the game's data prefix and every folder under it at `prefix` (which ends in "/").
void PointGameAt(const std::string& prefix);

// A fresh empty folder under the system's temporary folder; removed by the caller.
std::string MakeTempFolder();
