#pragma once
// One element of a parsed XML document.
#include <string>
#include <utility>
#include <vector>

struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;
  std::string text;  // the character data directly inside, entities resolved
  std::vector<std::string> comments;  // comments directly inside, in order
  int line = 0;

  // nullptr when absent.
  const std::string* Attribute(const std::string& key) const;
};
