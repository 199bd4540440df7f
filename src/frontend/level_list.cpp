/*
 * Turns the levels file into a vector in file order and throws at the first fault, so a caller
 * gets the whole list or nothing.
 */
#include "frontend/level_list.h"

#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/xml.h"

std::vector<TLevelListEntry> ReadLevelList(const std::string& path, int capacity) {
  TxmlDoc doc;
  if (!doc.parseFile(path)) throw RunTimeError("Can not load levels file: " + path);
  TxmlNode root = doc.getRootElement();
  if (LowerCase(root.getName()) != "levels") throw RunTimeError("Not a levels file!");
  std::vector<TLevelListEntry> levels;
  for (const TxmlNode& node : root.getChildren()) {
    if (node.getName() != "level") continue;
    // Counts "level" elements only, from 1, so other elements in between don't shift the ids. With
    // a capacity of 2 the third level has place 3 and throws before its attributes are read.
    const int place = static_cast<int>(levels.size()) + 1;
    if (place > capacity)
      throw RunTimeError("Too many levels in " + path + ": the map holds " + std::to_string(capacity));
    TLevelListEntry entry;
    entry.id = StrToInt(node.getAttribute("id"));
    entry.x = StrToInt(node.getAttribute("x"));
    entry.y = StrToInt(node.getAttribute("y"));
    entry.stars = StrToInt(node.getAttribute("stars"));
    entry.name = node.getContent();
    if (entry.id != place)
      throw RunTimeError("Level " + std::to_string(place) + " of " + path + " has the id " + node.getAttribute("id") +
                         ": the ids must run 1, 2, 3 ... in order");
    levels.push_back(entry);
  }
  return levels;
}
