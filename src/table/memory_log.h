#pragma once
// The memory lines the table writes to the debug log once per deal, after its title line:
// the bytes the allocator has handed out and the machine's memory in use.
#include <string>

void LogMemoryStatus(const std::string& title);
