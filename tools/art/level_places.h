#pragma once
#include <string>
#include <utility>
#include <vector>

// The marker points of the level list in map-picture pixels, in level order: the map is drawn
// around them, so its road and places always meet the markers the game draws. The game shows
// the middle of the 1366-pixel-wide map on its 1024-pixel view and puts each marker 25 pixels
// below the list's point, so a point (x, y) lands on (x + 171, y + 25) of the picture.
std::vector<std::pair<double, double>> level_places(const std::string& level_list_path);
