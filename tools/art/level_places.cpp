/*
 * Reads the level list as text and picks out each level tag with regular expressions, turning its
 * x and y into picture coordinates in file order.
 */
#include "level_places.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace {
constexpr double kViewMargin = (1366 - 1024) / 2.0;
constexpr double kMarkerDrop = 25;

double attribute(const std::string& element, const std::string& name) {
  // The word boundary keeps x from matching the end of a longer name such as max. Only whole
  // numbers match, so 1.5 counts as absent and throws.
  const std::regex pattern("\\b" + name + "=\"(-?[0-9]+)\"");
  std::smatch match;
  if (!std::regex_search(element, match, pattern)) throw std::runtime_error("level without " + name + ": " + element);
  return std::stod(match[1]);
}
}  // namespace

std::vector<std::pair<double, double>> level_places(const std::string& level_list_path) {
  std::ifstream file(level_list_path);
  if (!file) throw std::runtime_error("cannot read " + level_list_path);
  std::stringstream text;
  text << file.rdbuf();
  const std::string all = text.str();
  std::vector<std::pair<double, double>> places;
  const std::regex element("<level\\b[^>]*>");
  // The iterator points into all, which must outlive the loop.
  for (auto it = std::sregex_iterator(all.begin(), all.end(), element); it != std::sregex_iterator(); ++it) {
    const std::string e = it->str();
    places.emplace_back(attribute(e, "x") + kViewMargin, attribute(e, "y") + kMarkerDrop);
  }
  return places;
}
