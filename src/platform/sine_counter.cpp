// The degree counter behind glows and wobbles.
#include "platform/sine_counter.h"

#include "platform/game.h"
#include "platform/maths.h"

void TSineCounter::Init(float startValue, float endValue, float speed, int once) {
  start = startValue;
  end = endValue;
  Speed = speed;
  runOnce = once;
  SetCounter(startValue);
}

void TSineCounter::SetCounter(float value) {
  counter = value;
  ratio = static_cast<float>(SinDeg(counter));
}

void TSineCounter::Manage() {
  counter += Speed * Delta;
  if (counter >= end) {
    if (runOnce) {
      counter = end;
    } else if (end > start) {
      // A speed larger than the range still lands inside it.
      while (counter >= end) counter = start + (counter - end);
    }
  }
  ratio = static_cast<float>(SinDeg(counter));
}
