#pragma once
// The list of shape families the rounds are drawn from.
#include <vector>

#include "layout.h"
#include "shape_request.h"

struct ShapeFamily {
  const char* name;
  std::vector<Layout> (*build)(const ShapeRequest&);
  // Curved and radial families come with their own card angles and are never jittered.
  bool jitter;

  static const std::vector<ShapeFamily>& All();
};
