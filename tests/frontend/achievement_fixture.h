#pragma once
// Achievements on the game's texts and fonts: a table whose round the test says advanced,
// the notice picture, a recorded achievement sound, and an achievements file of the test's own.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/achievement.h"
#include "core/achievement_popup.h"
#include "core/game_ui_fixture.h"
#include "platform/sound.h"
#include "platform/support/temp_folder.h"

// The table whose round the rules read; the test says when the round advanced.
using FlagScreen = TGameScreen;

class AchievementTest : public GameUi {
 protected:
  FlagScreen table;
  TempFolder folder;
  std::string dataPrefix;

  void SetUp() override {
    GameUi::SetUp();
    GameScreenPtr = &table;
    images.Load("gui/achievement_bg.png", "", -1, 0);
    table.achievementSnd = std::make_shared<TSound>();
    table.achievementSnd->name = "ACHIEVEMENT";
    Session.achievementSound = table.achievementSnd;
    dataPrefix = Game.DataPrefix;
    Game.DataPrefix = folder.Path() + "/";
    for (int i = 0; i < 6; ++i) Text.Insert("T" + std::to_string(i), "Goal " + std::to_string(i));
    Text.Insert("AMOUNT", "Reach @1 (@1)");
    TAchievement::list.reset();
    TAchievementPopup::list.reset();
    Audio.Events.clear();
    Audio.Record = true;
    Delta = 1;
  }
  void TearDown() override {
    Audio.Record = false;
    Audio.Events.clear();
    TAchievement::list.reset();
    TAchievementPopup::list.reset();
    Game.DataPrefix = dataPrefix;
    GameUi::TearDown();
  }

  // The achievements file with these elements inside an <achievements> root.
  void WriteFile(const std::string& body, const std::string& root = "achievements") {
    folder.Write("data/xml/game/achievements.xml",
                 "<?xml version=\"1.0\"?>\n<" + root + ">\n" + body + "</" + root + ">\n");
  }
  static std::string Element(int id, const std::string& action, int amount, const std::string& what,
                             const std::string& title = "T0", const std::string& text = "AMOUNT") {
    return "<achievement id=\"" + std::to_string(id) + "\" action=\"" + action + "\" amount=\"" +
           std::to_string(amount) + "\" what=\"" + what + "\" titleKey=\"" + title + "\" textKey=\"" + text + "\"/>\n";
  }
  int Popups() const { return TAchievementPopup::list ? TAchievementPopup::list->Count() : 0; }
  int SoundPlays() const {
    int n = 0;
    for (const SoundEvent& e : Audio.Events)
      if (e.op == "play" && e.name == "ACHIEVEMENT") ++n;
    return n;
  }
  TSaveData& save() { return table.Player.SaveData; }
  // Debug-log lines written while `action` runs.
};
