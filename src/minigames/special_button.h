#pragma once
// A meter button of the hidden-object panel: it fills at its own speed and can be clicked once
// full.
#include <string>

#include "platform/game_image.h"

class TSpecialButton {
 public:
  // Fills the meter by meterSpeed per tick; clickable once it has the full picture's width.
  void Update();
  // The empty meter, the filled part of the full one, and the text (grey until clickable).
  void Draw() const;
  // The hit rectangle: the empty picture with its top-centre at (x, y).
  bool Covers(float px, float py) const;

  std::string id;  // "SKIP" or "HINT" act; also the text key
  std::string text;
  float x = 0, y = 0;  // top-centre of the pictures
  ImagePtr emptyImage, fullImage;
  float meter = 0;  // filled width in pixels
  int ox = 0, oy = 0;
  float meterSpeed = 0;
  int clickable = 0;
};
