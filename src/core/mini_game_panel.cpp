/*
 * Keeps a registry of mini-game panels by name and opens the one that belongs to a card's suit.
 * The suit is turned into a name, the name into a panel, and a miss at either step opens nothing.
 */
#include "core/mini_game_panel.h"

#include <map>

#include "core/session.h"

namespace {
// The map is made on the first call, so it exists however early a panel registers.
std::map<std::string, TMiniGamePanel*>& Panels() {
  static std::map<std::string, TMiniGamePanel*> panels;
  return panels;
}
}  // namespace

// Only the address is kept, so the panel must outlive its entry. Registering a name again replaces
// the earlier panel.
void RegisterMiniGamePanel(const std::string& name, TMiniGamePanel& panel) { Panels()[name] = &panel; }

TMiniGamePanel* FindMiniGamePanel(const std::string& name) {
  auto found = Panels().find(name);
  return found == Panels().end() ? nullptr : found->second;
}

void ForgetMiniGamePanels() { Panels().clear(); }

std::string MiniGameNameOfSuit(const std::string& suit) {
  static const std::map<std::string, std::string> kNames = {
      {"MG_SNOWMAN", "snowman"},         {"MG_MATCH3", "match3"}, {"MG_MATCHEM", "matchthemup"},
      {"MG_FINDPUDDING", "findpudding"}, {"MG_PUZZLE", "puzzle"}, {"MG_CHOC", "chocolate"}};
  auto found = kNames.find(suit);
  return found == kNames.end() ? std::string() : found->second;
}

int ShowMiniGameOfCard(const std::string& suit) {
  if (!Session.Player.SaveData.allowMinigames) return 0;
  TMiniGamePanel* panel = FindMiniGamePanel(MiniGameNameOfSuit(suit));
  return panel ? panel->Show(1) : 0;
}
