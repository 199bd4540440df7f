// Process start time and private memory from /proc.
#include "platform/process_stats.h"

#include <chrono>
#include <fstream>
#include <string>

namespace {
// Set while the program's static objects are made, before main: as near the launch as the
// process itself can see.
const std::chrono::steady_clock::time_point launched = std::chrono::steady_clock::now();
}  // namespace

double MsSinceLaunch() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched).count();
}

long PrivateMemoryKb() {
  std::ifstream rollup("/proc/self/smaps_rollup");
  long total = 0;
  for (std::string key; rollup >> key;) {
    long kb = 0;
    if (key == "Private_Clean:" || key == "Private_Dirty:") {
      rollup >> kb;
      total += kb;
    }
    rollup.ignore(1 << 20, '\n');
  }
  return total;
}
