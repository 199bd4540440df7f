#pragma once
// What the process costs, for the driver's dumps and the benchmarks: real time since the process
// was started (the virtual clock does not move it) and memory that is the process's own.
// Milliseconds since the process was started (its static objects made), by the real clock.
double MsSinceLaunch();
// Private (not shared) resident memory in KiB: Private_Clean + Private_Dirty; 0 when unknown.
long PrivateMemoryKb();
