/*
 * Pins down what callers may rely on in the two map types: inserting under an existing key
 * replaces its value, a lookup that fails gives a default without adding an entry, and walks go in
 * key order. The text map is also checked for keys that ignore case.
 */
#include "platform/tmap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/text_map.h"

TEST(TMap, InsertReplacesAndFindGivesDefaults) {
  TMap<std::string, int> numbers;
  numbers.Insert("one", 1);
  numbers.Insert("one", 11);
  EXPECT_EQ(numbers.Count(), 1);
  EXPECT_EQ(numbers.Find("one"), 11);
  EXPECT_EQ(numbers.Find("two"), 0);
  EXPECT_FALSE(numbers.Contains("two"));
  EXPECT_EQ(numbers.Count(), 1);  // a failed Find adds nothing

  // The default follows the value type: 0 for the ints above, an empty string here, null for the
  // shared pointers below.
  TMap<int, std::string> story;
  EXPECT_EQ(story.Find(3), "");
  TMap<std::string, std::shared_ptr<int>> objects;
  EXPECT_EQ(objects.Find("x"), nullptr);

  EXPECT_TRUE(numbers.Remove("one"));
  EXPECT_FALSE(numbers.Remove("one"));
  EXPECT_EQ(numbers.Count(), 0);
}

TEST(TMap, IteratesInKeyOrder) {
  TMap<std::string, int> names;
  for (const char* key : {"b", "a", "B", "\xC3\xA9", "_"}) names.Insert(key, 0);
  std::string order;
  for (const auto& [key, value] : names) order += key + ",";
  EXPECT_EQ(order, "B,_,a,b,\xC3\xA9,");  // byte-wise, high bytes last

  TMap<int, float> delays;
  // Compared as text, 10 and 100 would come before 9, so this order shows that int keys sort by
  // value.
  for (int key : {10, -1, 9, 100}) delays.Insert(key, 0.5f);
  std::string numeric;
  for (const auto& [key, value] : delays) numeric += std::to_string(key) + ",";
  EXPECT_EQ(numeric, "-1,9,10,100,");
}

TEST(TTextMap, KeysIgnoreCase) {
  TTextMap text;
  text.Insert("gameName", "Glimmerdeck");
  text.Insert("Empty", "");
  text.Insert("GAMENAME", "Glimmerdeck!");  // the same key
  EXPECT_EQ(text.Count(), 2);
  EXPECT_EQ(text.Lookup("GameName"), "Glimmerdeck!");
  EXPECT_TRUE(text.Contains("gamename"));
  // Missing and empty values are both "not found", as Find treats them.
  EXPECT_EQ(text.Lookup("missing"), std::nullopt);
  EXPECT_EQ(text.Lookup("empty"), std::nullopt);
  EXPECT_TRUE(text.Contains("EMPTY"));

  std::string keys;
  for (const auto& [key, value] : text) keys += key + ",";
  // Keys come back in upper case, whatever spelling they were inserted with.
  EXPECT_EQ(keys, "EMPTY,GAMENAME,");
  EXPECT_EQ(TTextMap::MissingKeyMessage("headerMiniGame"), "Key 'HEADERMINIGAME' was Not found in the TTextMap");
}
