/*
 * Holds the program-wide strings, some of which start out empty.
 */
#include "core/program_globals.h"

std::array<std::string, 4> SuitNames;
std::string Title = "Gamename";
std::string VersionText = "v1.00";
std::string WindowTitle;
