#pragma once
// The level list "data/text/levels.xml": one "level" element per level of the map, in order,
// with the level's id, its marker's place on the map picture, the stars it needs and its name.
#include <string>
#include <vector>

struct TLevelListEntry {
  int id = 0;
  int x = 0, y = 0;
  int stars = 0;
  std::string name;
};

// Reads the list at `path`. A file that does not parse: RunTimeError "Can not load levels
// file: " + path; a root other than "levels" (any case): RunTimeError "Not a levels file!".
// The map opens, draws and hit-tests levels by their place in the file, so the ids must run
// 1, 2, 3 ... in order and the file may hold at most `capacity` levels; either fault is a
// RunTimeError that names the file and the level.
std::vector<TLevelListEntry> ReadLevelList(const std::string& path, int capacity);
