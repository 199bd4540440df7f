#pragma once
// The codes of the snowman's parts: the bare body and the ten accessories a button toggles.
class TSnowmanItemType {
 public:
  static constexpr int LOWER_BODY = 1;
  static constexpr int MID_BODY = 2;
  static constexpr int MID_ARMS = 3;
  static constexpr int MID_BUTTONS = 4;
  static constexpr int MID_SCARF = 5;
  static constexpr int MID_VEST = 6;
  static constexpr int HEAD = 7;
  static constexpr int HEAD_EYES = 8;
  static constexpr int HEAD_MOUTH = 9;
  static constexpr int HEAD_NOSE = 10;
  static constexpr int HAT_BEANIE = 11;
  static constexpr int HAT_CAP = 12;
  static constexpr int HAT_TOPHAT = 13;
  // The bare snowman every accessory goes on.
  static constexpr bool IsBody(int item) { return item == LOWER_BODY || item == MID_BODY || item == HEAD; }
};
