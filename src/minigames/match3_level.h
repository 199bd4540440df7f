#pragma once
// The match-3 board: a 5 x 5 grid of sweets of six kinds in a 7 x 7 array whose extra columns
// and rows stay null and end the line tests at the edges; generation, line and move tests,
// falling and refilling, the three required sweets, scoring and the hint. It drives the
// match-3 game's state and hint timer through the game's global.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/game_image.h"

class TLolly {
 public:
  static std::shared_ptr<TLolly> Create(int typ, const ImagePtr& image, int amount);
  int typ = -1;  // 1-6, -1 empty
  int mustFall = 0;
  int origY = 0;
  int destY = 0;
  ImagePtr image;
  int amount = 0;
  float rx = 0, ry = 0;
};
using LollyPtr = std::shared_ptr<TLolly>;

class TwoDimensionalArray {
 public:
  void Dim(int w, int h);
  void ReDim(int w, int h);
  int GetWidth() const { return width; }
  int GetHeight() const { return height; }
  int GetLength() const { return static_cast<int>(data.size()); }
  LollyPtr GetItemByOffset(int i) const { return data[static_cast<size_t>(i)]; }
  LollyPtr GetItem(int x, int y) const { return data[static_cast<size_t>(y * width + x)]; }
  void SetItem(int x, int y, const LollyPtr& lolly) { data[static_cast<size_t>(y * width + x)] = lolly; }

  std::vector<LollyPtr> data;
  int width = 0, height = 0;
};

struct TMatch3Coord {
  int x = -1, y = -1;
  static TMatch3Coord Create(int x, int y) { return {x, y}; }
  bool operator==(const TMatch3Coord&) const = default;
};

// The cells of the lines found; a cell shared by two triples is listed for each.
class TMatchedList : public std::vector<TMatch3Coord> {
 public:
  int Matched(int x, int y) const;
};

class TMatch3Level {
 public:
  static constexpr int TILE_SIZE = 80, MAX_GRID_X = 5, MAX_GRID_Y = 5, maxTypesOfLollies = 6;

  static std::shared_ptr<TMatch3Level> Create(int fill);
  void CreateRequiredLollies();
  LollyPtr CreateLolly(int amount);
  int CheckClickedSquare(int x, int y);
  void CalcFallMovements();
  void FillGaps();
  void ApplyFall();
  void EndAnimations();
  void CalcScore();
  void Generate(int fill);
  std::vector<TMatch3Coord> MovesAvailable();
  void UpdateAnimationStep(int max);
  void UpdateHint();
  void Update();
  void Swap(int x1, int y1, int x2, int y2);
  TMatchedList CheckMatch() const;
  void Render(int x, int y);
  void DrawRequiredLollies(float x, float y);
  void SetGemsFall();
  void DrawGrid(int x, int y);

  // The sum of the amounts still to collect.
  int AmountLeft() const;

  TwoDimensionalArray lollyGrid;
  int offsetX = 0, offsetY = 0;
  TMatch3Coord selectedLolly, nextLolly;
  int selecting = 0;
  float animationStep = 0;
  int animationMax = 2000;
  TMatchedList matchedLollies;
  uint64_t waitTime = 0;
  TMatch3Coord hintCoord;
  std::map<std::string, LollyPtr> requiredList;
  int preSelectedX = 0, preSelectedY = 0;

 private:
  // A copy of the 5 x 5 board in new lollies, for the move tests.
  std::shared_ptr<TMatch3Level> ScratchCopy() const;
  // The game's state changes; every change starts its animation from 0.
  void SetState(int state);
  bool AnimationDone() const { return animationStep >= static_cast<float>(animationMax); }
  void UpdateState();
  void HandleMouse();
};
