#pragma once
// What the card table may ask of a mini-game beyond a screen's operations: to be shown over
// the table. The mini-games implement it; the start-up registers each under its screen name,
// so the table reaches them without knowing their layer.
#include <string>

class TMiniGamePanel {
 public:
  virtual ~TMiniGamePanel() = default;
  // Opens the mini-game over the table (the argument is not read); 1 when it opened.
  virtual int Show(int how) = 0;
};

void RegisterMiniGamePanel(const std::string& name, TMiniGamePanel& panel);
// Null when no mini-game of that name is registered.
TMiniGamePanel* FindMiniGamePanel(const std::string& name);
void ForgetMiniGamePanels();

// The screen name of the mini-game a mini-game card's suit opens; empty for any other suit.
std::string MiniGameNameOfSuit(const std::string& suit);
// Shows the mini-game of a mini-game card taken off the discard pile, unless the player has
// switched mini-games off (a card dealt before the option changed opens nothing). 1 when one
// opened.
int ShowMiniGameOfCard(const std::string& suit);
