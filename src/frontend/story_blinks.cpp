/*
 * Fills the blink table and the shortest and longest blink times from an XML file. The story
 * loader calls LoadBlinks before it reads any actor and looks up each character's offsets in
 * BlinkMap, while StoryActor draws its random blink length between the two times. A later call
 * replaces what an earlier one read.
 */
#include "frontend/story_blinks.h"

#include "core/debug_log.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/xml.h"

std::map<std::string, std::shared_ptr<TBlink>> BlinkMap;
int MinBlinkTime = 0, MaxBlinkTime = 0;

void LoadBlinks(const std::string& path) {
  TxmlDoc doc;
  if (!doc.parseFile(path)) throw RunTimeError("Can not load file: " + path);
  const TxmlNode root = doc.getRootElement();
  if (LowerCase(root.getName()) != "charactersblinks") throw RunTimeError("Not a charactersblinks file!");
  // Cleared only after the file has parsed and its root has been checked, so a load that throws
  // leaves the old entries in place.
  BlinkMap.clear();
  DebugLog("Parsing blinks....");
  MaxBlinkTime = StrToInt(root.getAttribute("maxblinkTime"));
  MinBlinkTime = StrToInt(root.getAttribute("minblinkTime"));
  for (const TxmlNode& child : root.getChildren()) {
    DebugLog("j.getName() = " + child.getName());
    if (child.getName() != "character") continue;
    auto blink = std::make_shared<TBlink>();
    blink->name = UpperCase(child.getAttribute("name"));
    blink->offsetX = StrToInt(child.getAttribute("offsetx"));
    blink->offsetY = StrToInt(child.getAttribute("offsety"));
    DebugLog("blink.name = " + blink->name);
    DebugLog("blink.offsetx = " + std::to_string(blink->offsetX));
    DebugLog("blink.offsety = " + std::to_string(blink->offsetY));
    // A character listed twice keeps its last entry.
    BlinkMap[blink->name] = blink;
  }
}
