/*
 * Reads XML text files into tables by key and merges them. LoadAllText first calls LoadFonts,
 * which itself uses LoadGameText for "fontSize.xml", so LoadGameText must not need a loaded font.
 * The merged table is returned, and storing it in Text is left to the caller.
 */
#include "core/game_text.h"

#include "core/debug_log.h"
#include "core/fonts.h"
#include "platform/errors.h"
#include "platform/game.h"
#include "platform/strings.h"
#include "platform/xml.h"

TTextMap Text;

TTextMap LoadGameText(const std::string& fileName) {
  DebugLog("LoadGameText path = " + fileName);
  std::string path = Game.DataPrefix + "data/text/" + fileName;
  TxmlDoc doc;
  if (!doc.parseFile(path)) throw RunTimeError("Can not load text file (maybe invalidXML): " + path);
  TxmlNode root = doc.getRootElement();
  if (LowerCase(root.getName()) != "texts") throw RunTimeError("Not a texts file!");
  TTextMap table;
  // Inserted first, so a text whose key is "filename" in any case counts as a duplicate and
  // throws.
  table.Insert("FILENAME", root.getAttribute("fontfilename"));
  for (const TxmlNode& node : root.getChildren()) {
    if (node.getName() != "text") continue;
    // Upper-casing comes before the duplicate test, so "ok" and "OK" collide.
    std::string key = UpperCase(node.getAttribute("key"));
    if (table.Contains(key)) throw RunTimeError("Map already contains " + key);
    table.Insert(key, node.getContent());
  }
  return table;
}

TTextMap LoadAllText() {
  LoadFonts();
  TTextMap result = LoadGameText("generalText.xml");
  for (const char* file : {"gameText.xml", "tutorials.xml", "achievementText.xml", "itemsText.xml", "hoText.xml"}) {
    TTextMap table = LoadGameText(file);
    for (const auto& [key, value] : table) result.Insert(key, value);
  }
  return result;
}
