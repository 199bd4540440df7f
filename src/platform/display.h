#pragma once
// The desktop's size before any window opens; false when no display can be asked.
bool ReadDesktopSize(int& w, int& h);
