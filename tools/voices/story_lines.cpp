/*
 * Collects the voiced steps from a folder's story files. ReadStoryLines picks and sorts the files,
 * and ReadFile appends each one's steps to a shared list, so the result follows file order, then
 * document order. The first faulty file or step throws, and the caller then gets no lines at all.
 */
#include "story_lines.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {
std::string Attribute(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (!value) return "";
  std::string text(reinterpret_cast<char*>(value));
  xmlFree(value);
  return text;
}

// Trims by first and last non-blank positions: " Hi " has them at 1 and 2, so 2 - 1 + 1 = 2
// characters are kept. Text of blanks alone becomes "".
std::string Content(xmlNode* node) {
  xmlChar* value = xmlNodeGetContent(node);
  std::string text = value ? reinterpret_cast<char*>(value) : "";
  if (value) xmlFree(value);
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool Named(xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

// The elements named `name` among the children of every node given.
std::vector<xmlNode*> Children(const std::vector<xmlNode*>& parents, const char* name) {
  std::vector<xmlNode*> out;
  for (xmlNode* parent : parents)
    for (xmlNode* child = parent->children; child; child = child->next)
      if (Named(child, name)) out.push_back(child);
  return out;
}

// The node pointers gathered here belong to doc and die with it; the StoryLine fields are string
// copies and outlive it.
void ReadFile(const std::string& path, std::vector<StoryLine>& lines) {
  using Doc = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;
  // libxml2's own messages are switched off, so the exception is what reports a bad file.
  Doc doc(xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING), xmlFreeDoc);
  if (!doc) throw std::runtime_error("cannot parse " + path);
  const std::vector<xmlNode*> root{xmlDocGetRootElement(doc.get())};
  // Read from the inside out: each call goes one level down and keeps document order. The root's
  // own name is not checked.
  for (xmlNode* step : Children(Children(Children(Children(root, "stages"), "stage"), "steps"), "step")) {
    StoryLine line;
    line.soundFile = Attribute(step, "soundfile");
    // Skipped before the checks below, so a step without a voice file may lack an actor or text.
    if (line.soundFile.empty()) continue;
    line.where = path + " step " + Attribute(step, "id");
    const std::vector<xmlNode*> actors = Children({step}, "actor");
    const std::vector<xmlNode*> texts = Children({step}, "text");
    if (actors.empty()) throw std::runtime_error(line.where + ": a voiced step needs an actor to speak it");
    if (texts.empty()) throw std::runtime_error(line.where + ": a voiced step needs its text");
    line.speaker = Attribute(actors.front(), "character");
    line.text = Content(texts.back());  // the game shows the last text too
    // Catches a text element that is present but blank.
    if (line.text.empty()) throw std::runtime_error(line.where + ": a voiced step needs its text");
    lines.push_back(line);
  }
}
}  // namespace

std::vector<StoryLine> ReadStoryLines(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // rfind from position 0 can match only at the start: "story2.xml" passes, "mystory.xml" does
    // not.
    if (name.rfind("story", 0) == 0 && entry.path().extension() == ".xml") files.push_back(entry.path().string());
  }
  // Directory iteration has no specified order. The sort compares characters, so "story10.xml"
  // comes before "story2.xml".
  std::sort(files.begin(), files.end());
  std::vector<StoryLine> lines;
  for (const std::string& file : files) ReadFile(file, lines);
  return lines;
}
