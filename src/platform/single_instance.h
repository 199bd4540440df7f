#pragma once
// One running copy per title: a lock file named after the title, held with flock() for the
// life of the process (the kernel drops it however the process ends).
#include <string>

// True when this process now holds the lock; false when another copy holds it.
bool AcquireSingleInstance(const std::string& title);
