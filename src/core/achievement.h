#pragma once
// A goal read from "data/xml/game/achievements.xml": a rule (action, what, amount) tested
// against the player's counters while a level is played and while the level-complete dialog is
// up. Once met it is unlocked for good in the save data, with a sound and a pop-up.
#include <memory>
#include <string>
#include <vector>

#include "platform/tlist.h"

class alignas(64) TAchievement {
 public:
  // Replaces the list with the file's achievements.
  static void Load();
  static std::shared_ptr<TAchievement> Create(int id, const std::string& action, int amount, const std::string& what,
                                              const std::string& title, const std::string& text);
  // Manage for every achievement in list order.
  static void ManageAll();
  // Tests and unlocks this one.
  void Manage();

  // What every tick's check reads fills the first two cache lines: the rule's short names
  // (kept inside the strings) in one, the rest in the other.
  std::string action;
  std::string what;
  int index = 0;
  int completed = 0;
  int createPopup = 0;
  int amount = 0;
  std::vector<std::string> completedAchievementList;  // ids unlocked by the current check
  std::string achievementTitle;
  std::string achievementString;

  // Every achievement, in file order; null before the first load.
  static std::shared_ptr<TList<TAchievement>> list;
};
