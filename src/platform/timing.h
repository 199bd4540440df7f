#pragma once
// Sleeping and the virtual clock. The test driver runs the game on a virtual clock that only
// moves when the driver steps it or when the game sleeps, so runs repeat exactly.
void SleepMs(int ms);
void UseVirtualClock(bool on);
bool VirtualClockActive();
void AdvanceVirtualClock(double ms);
double VirtualClockNow();
