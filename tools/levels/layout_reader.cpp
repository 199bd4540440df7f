#include "layout_reader.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "level_writer.h"
#include "xml_reader.h"

namespace {

bool WholeNumber(const std::string& text, int& value) {
  if (text.empty()) return false;
  size_t i = text[0] == '-' ? 1 : 0;
  if (i >= text.size() || text.size() > 9) return false;
  for (size_t k = i; k < text.size(); ++k)
    if (!std::isdigit(static_cast<unsigned char>(text[k]))) return false;
  value = std::stoi(text);
  return true;
}

// Every attribute a slot may carry, and where it goes.
std::map<std::string, int*> SlotFields(Slot& s) {
  std::map<std::string, int*> f = {{"x", &s.x},         {"y", &s.y},       {"z", &s.z},
                                   {"angle", &s.angle}, {"showFace", &s.showFace}, {"chef", &s.chef}};
  for (int k = 1; k <= Slot::kKinds; ++k) {
    f["blocker" + std::to_string(k)] = &s.blocker[k - 1];
    f["unblocker" + std::to_string(k)] = &s.unblocker[k - 1];
  }
  return f;
}

}  // namespace

bool LayoutReader::Read(const std::string& path, Layout& layout, std::string& error) {
  XmlElement root;
  if (!XmlReader::ParseFile(path, root, error)) return false;
  std::string lower = root.name;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower != "level") {
    error = path + ": root element is <" + root.name + ">, not <level>";
    return false;
  }
  layout = Layout();
  const std::string prefix = LevelWriter::kShapePrefix;
  if (!root.comments.empty() && root.comments[0].compare(0, prefix.size(), prefix) == 0) {
    layout.shape = root.comments[0].substr(prefix.size());
    while (!layout.shape.empty() && layout.shape.back() == ' ') layout.shape.pop_back();
  }
  bool deck = false;
  for (const XmlElement& child : root.children) {
    if (child.name == "deck") deck = true;
    if (child.name != "cards") continue;
    for (const XmlElement& card : child.children) {
      Slot s;
      auto fields = SlotFields(s);
      for (const auto& [key, text] : card.attributes) {
        auto it = fields.find(key);
        const std::string where = path + ":" + std::to_string(card.line) + ": ";
        if (it == fields.end()) {
          error = where + "unknown attribute '" + key + "'";
          return false;
        }
        if (!WholeNumber(text, *it->second)) {
          error = where + "'" + key + "' is not a whole number: \"" + text + "\"";
          return false;
        }
      }
      if (!card.Attribute("x") || !card.Attribute("y")) {
        error = path + ":" + std::to_string(card.line) + ": a slot without x or y";
        return false;
      }
      layout.slots.push_back(s);
    }
  }
  if (!deck) {
    error = path + ": no <deck> element";
    return false;
  }
  return true;
}
