#pragma once
// A screen with falling snow (the title, the intro and outro, the table). The test driver
// reads how much of it shows without knowing which screen it is.
class TSnowyScreen {
 public:
  virtual ~TSnowyScreen() = default;
  // Flakes drawn in the current frame: 0 while the screen's snow is off or not yet made.
  virtual int SnowFlakesShown() const = 0;
};
