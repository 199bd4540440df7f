/*
 * Writes a title, the allocator's bytes in use and the machine's memory load to the debug log.
 */
#include "table/memory_log.h"

#include <malloc.h>
#include <sys/sysinfo.h>

#include <cstdint>

#include "core/debug_log.h"

void LogMemoryStatus(const std::string& title) {
  DebugLog(title);
  const struct mallinfo2 heap = mallinfo2();
  DebugLog("GC Mem  " + std::to_string(heap.uordblks));
  struct sysinfo machine {};
  if (sysinfo(&machine) != 0) return;
  // sysinfo counts memory in blocks of mem_unit bytes; a unit of 0 is taken as one byte.
  const uint64_t unit = machine.mem_unit ? machine.mem_unit : 1;
  const uint64_t total = machine.totalram * unit, free = machine.freeram * unit;
  const uint64_t mb = 1024 * 1024;
  // Multiplying before the integer division keeps the percentage: 6000 used of 8000 gives 75,
  // where dividing first would give 0.
  const uint64_t load = total ? (total - free) * 100 / total : 0;
  DebugLog("Win Mem " + std::to_string((total - free) / mb) + "MB Used/" + std::to_string(total / mb) +
           "MB Total = " + std::to_string(load) + "% Load");
}
