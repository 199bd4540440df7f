/*
 * Compares the two lists of file names as sets, so duplicates count once and the messages come out
 * in sorted order.
 */
#include "manifest_check.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

std::vector<std::string> compareWithManifest(const std::string& manifestPath, const std::vector<Effect>& effects) {
  std::ifstream in(manifestPath);
  // An unreadable manifest is reported as a mismatch, since an empty result would mean agreement.
  if (!in) return {"cannot read " + manifestPath};
  std::stringstream text;
  text << in.rdbuf();
  const std::string xml = text.str();

  std::set<std::string> listed;
  // The word boundary keeps longer tag names out, and `[^>]*` keeps the search for `filename`
  // inside one tag.
  const std::regex entry(R"(<sound\b[^>]*\bfilename\s*=\s*"([^"]*)\")");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), entry); it != std::sregex_iterator(); ++it) {
    std::string file = (*it)[1];
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".ogg") == 0) file.resize(file.size() - 4);
    listed.insert(file);
  }
  std::set<std::string> made;
  for (const Effect& e : effects) made.insert(e.file);

  std::vector<std::string> problems;
  for (const std::string& f : listed)
    if (!made.count(f)) problems.push_back("the manifest lists " + f + ", which no effect makes");
  for (const std::string& f : made)
    if (!listed.count(f)) problems.push_back("the effect " + f + " is missing from the manifest");
  return problems;
}
