#pragma once
// What makes a dealt table readable at a glance: cards turned little enough to be read without
// tilting one's head, and the corner index (rank over suit) of every card a player must read
// left clear of the cards that can lie on it while it is face up. Covering is tested with the
// game's own card outlines.
#include <string>
#include <vector>

#include "cover_graph.h"
#include "layout.h"

class ReadingRules {
 public:
  // No card turns further than this...
  static constexpr int kReadableTurn = 30;
  // ...except in a figure that needs steeper turns for a tenth of its cards at most, and
  // never beyond this.
  static constexpr int kFigureTurn = 45;
  static constexpr int kSteepShareDivisor = 10;

  // One line per card that breaks a turn rule, naming its slot (counted from 1).
  static std::vector<std::string> TurnProblems(const Layout& layout);
  // One line per card whose corner index a card above it covers while it is face up: a card
  // of its own depth drawn over it (such cards overlap without covering each other), and for
  // a covered card dealt face up, the cards lying on it. Unblocker cards carry no rank.
  static std::vector<std::string> IndexProblems(const Layout& layout, const CoverGraph& graph);

  // The game sorts the dealt cards by depth, and its sort turns cards of equal depth around:
  // of two, the one earlier in the file is drawn on top.
  static bool DrawnOver(int above, int below) { return above < below; }
  // Slot i's corner index is clear of the cards of its depth drawn over it.
  static bool IndexClearOfItsDepth(const Layout& layout, int i);
  // Slot i's corner index is clear of the cards lying on it.
  static bool IndexClearOfCoverers(const Layout& layout, const CoverGraph& graph, int i);
  // Reorders the slots so that of two overlapping cards of one depth, the one drawn on top
  // leaves the other's corner index clear (in a row, the card to the right goes on top).
  // False when two such cards hide each other's index, so that no order helps.
  static bool OrderForReading(Layout& layout);
};
