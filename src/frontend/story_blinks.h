#pragma once
// Where each character's closed-eyes patch sits, read from "data/xml/game/blinks.xml" every
// time a story scene is made.
#include <map>
#include <memory>
#include <string>

class TBlink {
 public:
  int offsetX = 0, offsetY = 0;  // the patch's centre from the unmirrored character's centre
  std::string name;              // upper-cased character name
};

// Upper-cased character name to its entry.
extern std::map<std::string, std::shared_ptr<TBlink>> BlinkMap;
extern int MinBlinkTime, MaxBlinkTime;  // ms

// Replaces the three globals from the file. RunTimeError "Can not load file: " + path when it
// does not parse, "Not a charactersblinks file!" for another root.
void LoadBlinks(const std::string& path);
