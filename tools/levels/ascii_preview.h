#pragma once
// A text picture of a layout for a quick look in a terminal: one mark per card centre, the
// top card winning where marks meet.
#include <string>

#include "cover_graph.h"
#include "layout.h"

class AsciiPreview {
 public:
  static constexpr int kColumns = 64;
  static constexpr int kRows = 18;

  // o free, # face down, s face shown, H hat, B blocked, U unblocker card.
  static std::string Render(const Layout& layout, const CoverGraph& graph);
};
