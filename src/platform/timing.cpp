/*
 * Switches the millisecond source between real and virtual time; under the latter SleepMs advances
 * the clock without waiting.
 */
#include "platform/timing.h"

#include <SDL.h>

#include <cstdint>

#include "platform/date_time.h"

namespace {
bool virtualClock = false;
// Kept as a double so that fractions of a millisecond add up across steps.
double virtualNowMs = 0;
}  // namespace

void UseVirtualClock(bool on) {
  virtualClock = on;
  if (on)
    SetMillisecsSource([] { return static_cast<uint64_t>(virtualNowMs); });
  else
    SetMillisecsSource(nullptr);
}

bool VirtualClockActive() { return virtualClock; }
void AdvanceVirtualClock(double ms) { virtualNowMs += ms; }
double VirtualClockNow() { return virtualNowMs; }

void SleepMs(int ms) {
  if (virtualClock)
    AdvanceVirtualClock(ms);
  else
    SDL_Delay(static_cast<Uint32>(ms));
}
