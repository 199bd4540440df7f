#pragma once
// Local date and time in fixed English C-locale forms, and the millisecond clock.
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

std::string CurrentTime();  // "%H:%M:%S"
std::string CurrentDate();  // "%d %b %Y", for example "20 Dec 2026"
// The same forms for a given broken-down time.
std::string FormatTime(const std::tm& t);
std::string FormatDate(const std::tm& t);

// Monotonic milliseconds; tests replace the source.
uint64_t Millisecs();
void SetMillisecsSource(std::function<uint64_t()> source);  // empty restores the real clock
