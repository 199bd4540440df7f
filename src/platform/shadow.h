#pragma once
// A drop shadow: drawn in black at (x, y) from the thing it shadows, at this alpha.
struct TShadow {
  float x = 1, y = 1;
  float alpha = 0.7f;
};
