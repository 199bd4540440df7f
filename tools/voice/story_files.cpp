/*
 * Reads subtitle lines and a slide show's running time from XML through libxml2. Both readers
 * start from parse, which either returns a document with a root element or throws, so they use the
 * root unchecked. They look only at direct children on each level and pass over nodes with other
 * names, including the whitespace between elements.
 */
#include "story_files.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {
constexpr int kEmptyHoldMs = 3000;
constexpr int kEffectSlots = 3;

using Doc = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

Doc parse(const std::string& path) {
  Doc doc(xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET), xmlFreeDoc);
  if (!doc || !xmlDocGetRootElement(doc.get())) throw std::runtime_error("cannot read " + path);
  return doc;
}

bool named(const xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

// xmlGetProp returns a copy that has to be freed here. A missing attribute becomes "", which the
// atoi calls below turn into 0.
std::string attribute(const xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  std::string out = value ? reinterpret_cast<const char*>(value) : "";
  xmlFree(value);
  return out;
}

std::string content(const xmlNode* node) {
  xmlChar* value = xmlNodeGetContent(node);
  std::string out = value ? reinterpret_cast<const char*>(value) : "";
  xmlFree(value);
  return out;
}
}  // namespace

std::vector<SubtitleLine> readSubtitles(const std::string& path) {
  const Doc doc = parse(path);
  std::vector<SubtitleLine> lines;
  for (const xmlNode* group = xmlDocGetRootElement(doc.get())->children; group; group = group->next) {
    if (!named(group, "lines")) continue;
    for (const xmlNode* line = group->children; line; line = line->next)
      if (named(line, "line")) lines.push_back({content(line), std::atoi(attribute(line, "time").c_str())});
  }
  return lines;
}

int slideShowMs(const std::string& path) {
  const Doc doc = parse(path);
  int total = 0;
  for (const xmlNode* slide = xmlDocGetRootElement(doc.get())->children; slide; slide = slide->next) {
    if (!named(slide, "slide")) continue;
    int slot = 0;
    bool hold = false;
    // Position decides an effect's role, and effects after the third are not counted.
    for (const xmlNode* effect = slide->children; effect && slot < kEffectSlots; effect = effect->next) {
      if (!named(effect, "transitioneffect")) continue;
      hold = hold || slot == 1;
      total += std::atoi(attribute(effect, "length").c_str());
      ++slot;
    }
    // The presence of a second effect counts as the hold, whatever its length. A slide with a
    // single 500 ms effect adds 500 + 3000 = 3500.
    if (!hold) total += kEmptyHoldMs;
  }
  return total;
}
