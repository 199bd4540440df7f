/*
 * Parses a level file into a Layout and stops at the first thing it cannot accept, giving the
 * place in the error text. Each child of a cards element becomes one slot, in file order, with its
 * attributes written through a table of names and field pointers.
 */
#include "layout_reader.h"

#include <cctype>
#include <map>
#include <vector>

#include "level_writer.h"
#include "platform/strings.h"
#include "platform/xml.h"

namespace {

bool WholeNumber(const std::string& text, int& value) {
  if (text.empty()) return false;
  size_t i = text[0] == '-' ? 1 : 0;
  // A lone minus sign is refused, and nine characters at most keep the value within an int, so
  // std::stoi cannot throw. The digit check also turns away "1.5", "+5" and blanks.
  if (i >= text.size() || text.size() > 9) return false;
  for (size_t k = i; k < text.size(); ++k)
    if (!std::isdigit(static_cast<unsigned char>(text[k]))) return false;
  value = std::stoi(text);
  return true;
}

// Every attribute a slot may carry, and where it goes.
std::map<std::string, int*> SlotFields(Slot& s) {
  // The pointers lead into the caller's slot, so the map must not outlive it or be used for a
  // copy.
  std::map<std::string, int*> f = {
      {"x", &s.x}, {"y", &s.y}, {"z", &s.z}, {"angle", &s.angle}, {"showFace", &s.showFace}, {"chef", &s.chef}};
  for (int k = 1; k <= Slot::kKinds; ++k) {
    f["blocker" + std::to_string(k)] = &s.blocker[k - 1];
    f["unblocker" + std::to_string(k)] = &s.unblocker[k - 1];
  }
  return f;
}

}  // namespace

bool LayoutReader::Read(const std::string& path, Layout& layout, std::string& error) {
  TxmlDoc doc;
  if (!doc.parseFile(path)) {
    error = doc.lastError();
    return false;
  }
  const TxmlNode root = doc.getRootElement();
  if (LowerCase(root.getName()) != "level") {
    error = path + ": root element is <" + root.getName() + ">, not <level>";
    return false;
  }
  // The caller's layout is left alone until the root has been accepted; an error after this point
  // leaves it partly filled.
  layout = Layout();
  const std::string prefix = LevelWriter::kShapePrefix;
  const std::vector<std::string> comments = root.getComments();
  // The shape name is taken from the root's first comment alone; without the prefix it stays
  // empty, which is no error.
  if (!comments.empty() && comments[0].compare(0, prefix.size(), prefix) == 0) {
    layout.shape = comments[0].substr(prefix.size());
    while (!layout.shape.empty() && layout.shape.back() == ' ') layout.shape.pop_back();
  }
  bool deck = false;
  for (const TxmlNode& child : root.getChildren()) {
    if (child.getName() == "deck") deck = true;
    if (child.getName() != "cards") continue;
    for (const TxmlNode& card : child.getChildren()) {
      Slot s;
      auto fields = SlotFields(s);
      const std::string where = path + ":" + std::to_string(card.Line()) + ": ";
      // Attributes that are absent leave the slot's default values in place.
      for (const std::string& key : card.getAttributeNames()) {
        auto it = fields.find(key);
        if (it == fields.end()) {
          error = where + "unknown attribute '" + key + "'";
          return false;
        }
        const std::string text = card.getAttribute(key);
        if (!WholeNumber(text, *it->second)) {
          error = where + "'" + key + "' is not a whole number: \"" + text + "\"";
          return false;
        }
      }
      // Missing coordinates would otherwise pass unnoticed as defaults.
      if (!card.hasAttribute("x") || !card.hasAttribute("y")) {
        error = where + "a slot without x or y";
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
