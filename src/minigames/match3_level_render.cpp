// The match-3 board drawn: the grid, the selection, every sweet as its state moves it, and
// the required sweets' counters.
#include "core/fonts.h"
#include "minigames/animation_calc.h"
#include "minigames/match3_level.h"
#include "minigames/mini_match3.h"
#include "platform/draw.h"
#include "platform/image_bank.h"

namespace {
// One size serves both columns and rows, so the loops below rely on the board being square.
constexpr int kSize = TMatch3Level::MAX_GRID_X;
constexpr float kTile = TMatch3Level::TILE_SIZE;

// Four lines with their last pixels, so neighbouring cells share their edges.
void DrawRectOutline(float x, float y, float w, float h) {
  DrawLine(x, y, x + w, y);
  DrawLine(x, y, x, y + h);
  DrawLine(x + w, y, x + w, y + h);
  DrawLine(x, y + h, x + w, y + h);
}
}  // namespace

void TMatch3Level::DrawGrid(int x, int y) {
  TMiniMatch3& game = MiniMatch3;
  game.SetMiniGameAlpha(0.65f);
  SetColor(50, 50, 100);
  for (int column = 0; column < kSize; ++column)
    for (int row = 0; row < kSize; ++row) {
      DrawRect(x + kTile * column, y + kTile * row, kTile, kTile, 1);
      DrawRectOutline(x + kTile * column, y + kTile * row, kTile, kTile);
    }
  SetColor(255, 255, 255);
  game.SetMiniGameAlpha(1);
  DrawImage(*ImageBank.Find("match3border"), static_cast<float>(x - 14), static_cast<float>(y - 14));
  SetColor(255, 255, 255);
  SetAlpha(1);
}

void TMatch3Level::Render(int x, int y) {
  TMiniMatch3& game = MiniMatch3;
  const int state = game.state;
  DrawGrid(x, y);
  // The origin is kept on the level because ClickSweet turns a cell into a screen point with it,
  // so it is as recent as the last Render.
  offsetX = x;
  offsetY = y;
  if (state == TMiniMatch3::GEM_CLICKED) {
    game.SetMiniGameAlpha(0.5f);
    DrawRect(offsetX + screenStartX + kTile * selectedLolly.x, offsetY + screenStartY + kTile * selectedLolly.y, kTile,
             kTile, 1);
    SetAlpha(1);
  }
  const float t = animationStep, d = static_cast<float>(animationMax);
  // b is the starting value and c the distance to travel, not the end point; t counts up to d,
  // where the result is b + c.
  auto ease = [&](float b, float c) { return TAnimationCalc::EaseOutQuad(t, b, c, d); };
  for (int cx = 0; cx < kSize; ++cx) {
    for (int cy = 0; cy < kSize; ++cy) {
      const LollyPtr& lolly = lollyGrid.GetItem(cx, cy);
      if (!lolly || lolly->typ == -1) continue;
      float px = offsetX + kTile * cx, py = offsetY + kTile * cy;
      float alpha = 1, rotation = 0, scale = 1;
      const bool selected = selectedLolly == TMatch3Coord{cx, cy};
      const bool next = nextLolly == TMatch3Coord{cx, cy};
      // The step in cells from the selected sweet to its neighbour: selected (2, 1) and next (3,
      // 1) give sx 1 and sy 0.
      const float sx = static_cast<float>(nextLolly.x - selectedLolly.x);
      const float sy = static_cast<float>(nextLolly.y - selectedLolly.y);
      switch (state) {
        // destY is used as the number of rows to travel, not the row to reach: origY -2 with destY
        // 5 runs from two rows above the board to row 3.
        case TMiniMatch3::INIT_GEMS:
          py = ease(offsetY + kTile * lolly->origY, kTile * lolly->destY);
          break;
        case TMiniMatch3::WAITING:
        case TMiniMatch3::GEM_CLICKED:
        case TMiniMatch3::GEMS_FALLING:
          if (lolly->mustFall) py = ease(offsetY + kTile * lolly->origY, kTile * lolly->destY);
          break;
        // Both sweets start from their own cells and cross by opposite amounts, so the grid must
        // still hold them in their old places while this plays.
        case TMiniMatch3::GEMS_SWAPPING:
        case TMiniMatch3::GEMS_SWAPPING_FALSE_1:
          if (selected) {
            px = ease(px, kTile * sx);
            py = ease(py, kTile * sy);
          } else if (next) {
            px = ease(px, -kTile * sx);
            py = ease(py, -kTile * sy);
          }
          break;
        // The way back starts where GEMS_SWAPPING_FALSE_1 ended, one step off the cell, and
        // returns to it, so nothing jumps between the two phases.
        case TMiniMatch3::GEMS_SWAPPING_FALSE_2:
          if (selected) {
            px = ease(px + kTile * sx, -kTile * sx);
            py = ease(py + kTile * sy, -kTile * sy);
          } else if (next) {
            px = ease(px - kTile * sx, kTile * sx);
            py = ease(py - kTile * sy, kTile * sy);
          }
          break;
        case TMiniMatch3::GEMS_FADING:
          if (matchedLollies.Matched(cx, cy)) alpha = 1 - t / d;
          break;
        case TMiniMatch3::CLEAR_BOARD:
          py = TAnimationCalc::EaseInQuad(t, offsetY + kTile * lolly->origY, kTile * lolly->destY, d);
          break;
        case TMiniMatch3::SHOW_HINT:
          rotation = static_cast<float>(static_cast<int>(TAnimationCalc::EaseInOutQuad(t, 0, 720, d)));
          // The two curves meet at half time: the first has covered half of 0.5 from 1, the second
          // half of -0.5 from 1.5, both 1.25, so the sweet swells and shrinks back to 1 without a
          // step.
          scale = t < d / 2 ? TAnimationCalc::EaseInOutQuad(t, 1, 0.5f, d)
                            : TAnimationCalc::EaseInOutQuad(t, 1.5f, -0.5f, d);
          break;
        default:
          break;
      }
      game.SetMiniGameAlpha(alpha);
      px += screenStartX;
      py += screenStartY;
      const bool hinted = state == TMiniMatch3::SHOW_HINT && hintCoord == TMatch3Coord{cx, cy};
      if (hinted) {
        SetRotation(rotation);
        SetScale(scale, scale);
      }
      DrawImage(*lolly->image, px + kTile / 2, py + kTile / 2);
      // Rotation and scale stay set for later drawing, so they are undone before the next sweet.
      if (hinted) {
        SetRotation(0);
        SetScale(1, 1);
      }
    }
  }
  SetAlpha(1);
  DrawRequiredLollies(static_cast<float>(x), static_cast<float>(y));
}

void TMatch3Level::DrawRequiredLollies(float, float) {
  const ImagePtr tick = ImageBank.Find("tick");
  SetAlpha(MiniMatch3.GetMiniGameAlpha(1));
  SetImageFont(MainButtonFont.get());
  for (const auto& [key, lolly] : requiredList) {
    DrawImage(*lolly->image, lolly->rx, lolly->ry);
    // At zero a tick takes the counter's place; until then the text is drawn twice, first in black
    // 2 pixels down and right, as a shadow under the white.
    if (lolly->amount != 0) {
      const std::string text = "x " + std::to_string(lolly->amount);
      SetColor(0, 0, 0);
      DrawText(text, lolly->rx + 42, lolly->ry + 2);
      SetColor(255, 255, 255);
      DrawText(text, lolly->rx + 40, lolly->ry);
    } else {
      DrawImage(*tick, lolly->rx + 56, lolly->ry + 10);
    }
  }
  SetAlpha(1);
}
