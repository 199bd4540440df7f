/*
 * Builds the complete level file as text in memory, then writes it in one piece. Cards come out in
 * slot order, which has to be kept because of two cards of equal depth the earlier one is drawn on
 * top. Optional attributes are left out when their value is zero.
 */
#include "level_writer.h"

#include <fstream>
#include <sstream>

#include "table_area.h"

const char* const LevelWriter::kShapePrefix = " shape: ";

namespace {

// The loader's reading order of the decoration attributes, as (name, kind, is unblocker).
struct Flag {
  const char* name;
  int kind;
  bool unblocker;
};
// The array order is the order of the attributes in the file, so the kinds run 3, 4, 2, 1, 5 on
// purpose.
constexpr Flag kFlags[] = {{"blocker3", 3, false},  {"unblocker3", 3, true}, {"blocker4", 4, false},
                           {"unblocker4", 4, true}, {"blocker2", 2, false},  {"unblocker2", 2, true},
                           {"blocker1", 1, false},  {"unblocker1", 1, true}, {"blocker5", 5, false},
                           {"unblocker5", 5, true}};

void Attribute(std::ostringstream& out, const char* name, int value) { out << ' ' << name << "=\"" << value << '"'; }

}  // namespace

std::string LevelWriter::Text(const Layout& layout) {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out << "<level>\n";
  out << "  <!--" << kShapePrefix << layout.shape << " -->\n";
  out << "  <deck x=\"" << table_area::kDeckX << "\" y=\"" << table_area::kDeckRowY << "\"/>\n";
  out << "  <cards>\n";
  for (const Slot& s : layout.slots) {
    out << "    <card";
    Attribute(out, "x", s.x);
    Attribute(out, "y", s.y);
    Attribute(out, "z", s.z);
    Attribute(out, "angle", s.angle);
    if (s.showFace) Attribute(out, "showFace", s.showFace);
    if (s.chef) Attribute(out, "chef", s.chef);
    for (const Flag& f : kFlags) {
      // Kinds count from 1 and the slot's arrays from 0, so "blocker3" reads blocker[2].
      int v = f.unblocker ? s.unblocker[f.kind - 1] : s.blocker[f.kind - 1];
      if (v) Attribute(out, f.name, v);
    }
    out << "/>\n";
  }
  out << "  </cards>\n";
  out << "</level>\n";
  return out.str();
}

bool LevelWriter::Write(const Layout& layout, const std::string& path) {
  // Binary mode stops Windows from turning "\n" into "\r\n", so the bytes are the same on each
  // platform.
  std::ofstream file(path, std::ios::binary);
  file << Text(layout);
  // Flushing first brings out errors still hidden in the buffer; a failed open has already set the
  // stream's fail state and also gives false.
  return static_cast<bool>(file.flush());
}
