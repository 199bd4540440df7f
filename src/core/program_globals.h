#pragma once
// The program-wide names and sizes every layer lays out or labels with.
#include <array>
#include <string>

extern std::array<std::string, 4> SuitNames;
extern std::string Title, VersionText, WindowTitle;
constexpr int NormalScreenWidth = 1024, NormalScreenHeight = 768;
constexpr int WideScreenWidth = 1366, WideScreenHeight = 768;
constexpr int ScreenWidth = 1024, ScreenHeight = 768;
