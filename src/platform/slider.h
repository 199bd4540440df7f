#pragma once
// A horizontal slider for a value 0..100: a bar drawn centred at (x, y) and a knob that moves
// along it between the borders. A press on the knob or the bar takes hold of the knob, which
// then follows the pointer while the left button stays down.
#include <memory>
#include <string>

#include "platform/game_image.h"

class TSlider {
 public:
  // The pictures are Game.ImagePath + name + ".png" (fatal "Error loading bitmap " + path).
  static std::shared_ptr<TSlider> Create(const std::string& barImage, const std::string& knobImage, float x, float y,
                                         int borderX, int borderY);
  void SetValue(int value);  // clamped to 0..100
  int Value() const { return value_; }
  // One tick; 1 when the value changed.
  int Manage();
  void Draw();

  float Left() const;   // the knob's x at 0
  float Right() const;  // the knob's x at 100
  float KnobX() const;

  float x = 0, y = 0;
  float KnobY = 0;
  int BorderX = 0, BorderY = 0;
  float Alpha = 1;
  int Dragging = 0;
  ImagePtr Bar, Knob;

 private:
  int value_ = 0;
};
using SliderPtr = std::shared_ptr<TSlider>;
