#pragma once
// A tool tip that follows the pointer: a background picture with two blocks of text. It
// appears once its owner has been touched for the delay and fades in; it fades out when the
// owner is no longer touched.
#include <memory>
#include <string>

#include "platform/colour.h"
#include "platform/game_image.h"
#include "platform/label.h"

class TImageFont;

class TToolTip {
 public:
  // textWidth: the wrap width of both texts.
  static std::shared_ptr<TToolTip> Create(ImagePtr background, TImageFont* font1, const TColor& colour1,
                                          TImageFont* font2, const TColor& colour2, int textWidth);
  // The show delay in milliseconds of touching.
  void SetCollideCounterMax(float ms) { CollideCounterMax = ms; }
  // The first text; "\r\n" starts another line LineGap below.
  void SetText(const std::string& text);
  // The second text (line 1).
  void SetText1(const std::string& text, int line = 1);
  // Whether the pointer touches the owner in this tick.
  void Collide(int touched);
  void Draw();
  // The gap between the lines of both texts.
  void SetLineGap(int gap);

  float CollideCounter = 0, CollideCounterMax = 0;  // ms
  float Gap = 0;                                    // between the pointer and the tip
  float OffsetX = 0;
  float MaxFade = 0.9f, MaxTextFade = 1.0f;
  float FadeInSpeed = 0.02f, FadeOutSpeed = 0.02f;  // per tick
  int AlwaysAbove = 0;
  float FadeLevel = 0;      // the background's alpha
  float FadeTextLevel = 0;  // the text's level, 0..1 of MaxTextFade
  int Fade = 1;             // 0: shown and hidden at once
  LabelPtr Text1, Text2;
  float Text1X = 20, Text1Y = 2, Text2X = 20, Text2Y = 70;
  ImagePtr Background;
};
using ToolTipPtr = std::shared_ptr<TToolTip>;
