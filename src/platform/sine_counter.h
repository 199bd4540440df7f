#pragma once
// A counter in degrees that runs from a start to an end value at a speed per tick, wrapping
// back to the start (or stopping at the end when run once); `ratio` is its sine. Glows,
// wobbles and pulses are driven by it.
class TSineCounter {
 public:
  void Init(float start, float end, float speed, int runOnce);
  void SetCounter(float value);
  // One tick: counter += Speed * Delta, wrapped into start..end with the overshoot kept.
  void Manage();

  float counter = 0;
  float start = 0, end = 360;
  float Speed = 1;
  int runOnce = 0;
  float ratio = 0;  // sin(counter in degrees)
};
