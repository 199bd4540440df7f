#pragma once
// A headless game with menu pictures, menu sounds and a font made on the spot in a temporary
// data folder, plus a screen whose Logic runs the code under test inside a real tick.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/game.h"
#include "platform/image_font.h"
#include "platform/menu.h"
#include "support/headless_game.h"
#include "support/temp_folder.h"

class LogicScreen : public TScreen {
 public:
  void Logic() override {
    if (each) each();
  }
  std::function<void()> each;
};

class UiTest : public ::testing::Test {
 protected:
  UiTest();
  ~UiTest() override;

  // A solid w x h PNG at Game.MenuPath + name + ".png".
  void MenuPicture(const std::string& name, int w, int h);
  // Same, under Game.ImagePath + relative (with its extension).
  void Picture(const std::string& relative, int w, int h);
  // A menu at y with the standard sounds.
  MenuPtr NewMenu(float y = 100, int gap = 10);
  // Adds a button whose picture (and "MO" picture) of that size is made first.
  ButtonPtr AddButton(TMenu& menu, const std::string& action, int w, int h);

  // One real tick that runs `logic` as the current screen's Logic; input set up before it is
  // seen by that tick only.
  void Tick(const std::function<void()>& logic);
  void PointAt(float x, float y) { Game.Mouse.MoveTo(x, y); }
  void ClickAt(float x, float y);
  void Press(int vk) { Game.Keys.Press(vk, false); }
  void TypeText(const std::string& text);

  // Sound events named so since the last Sounds() clear.
  int Played(const std::string& name) const;
  void ClearSounds() { Audio.Events.clear(); }
  // Draw records since the last ClearDraws().
  std::vector<DrawRecord>& Draws() { return h.draws; }
  void ClearDraws() { h.draws.clear(); }
  std::vector<DrawRecord> DrawsOf(const std::string& image) const;

  TImageFont* Font();

  HeadlessGame h;
  TempFolder dir;
  LogicScreen screen;

 private:
  std::shared_ptr<TImageFont> font_;
};
