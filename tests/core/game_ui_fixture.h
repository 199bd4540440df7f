#pragma once
// The game's texts, fonts and dialog pictures from the build's data folder, a table screen for
// the player and its save data, and a screen whose ticks run the code under test, so dialogs
// and menus are driven through real ticks with real input.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/fonts.h"
#include "core/game_text.h"
#include "platform/button.h"
#include "platform/image_bank.h"
#include "platform/image_codec.h"
#include "platform/support/fatal_message.h"
#include "platform/support/tick_screen.h"
#include "save_data_fixture.h"

class GameUi : public WithGameScreen {
 protected:
  TImageBank images{""};
  std::unique_ptr<TickScreen> ticks;

  void SetUp() override {
    WithGameScreen::SetUp();
    Text = LoadAllText();
    images.Folder = Game.ImagePath;
    ImageBankPtr = &images;
    images.Load("gui/dialogTutorial.png", "dialogYesNo");
    images.Load("gui/dialogObjectives.png");
    images.Load("particles/particle1.png");
    images.Load("particles/particle2.png");
    ticks = std::make_unique<TickScreen>();
  }
  void TearDown() override {
    ticks.reset();
    ImageBankPtr = nullptr;
    WithGameScreen::TearDown();
  }

  // One tick whose logic runs `logic`; input set up before it is seen by that tick only.
  void Tick(const std::function<void()>& logic) {
    ticks->step = [&](int) { logic(); };
    h.Ticks(1);
    ticks->step = nullptr;
    Game.Mouse.Release(1);
  }
  // Ticks `logic` until it returns non-zero (its value) or `limit` ticks have passed (0).
  int TickUntil(const std::function<int()>& logic, int limit = 400) {
    for (int i = 0; i < limit; ++i) {
      int result = 0;
      Tick([&] { result = logic(); });
      if (result) return result;
    }
    return 0;
  }
  void ClickAt(float x, float y) {
    Game.Mouse.MoveTo(x, y);
    Game.Mouse.Press(1);
  }
  void ClickOn(const TButton& b, float oy = 0) { ClickAt(b.x + b.width / 2.0f, b.y + b.height / 2.0f + oy); }
  void Press(int vk) { Game.Keys.Press(vk, false); }
  void Type(const std::string& text) {
    for (char c : text) Game.Keys.Type(static_cast<unsigned char>(c));
  }
  // A solid picture of w x h at the path, its folders made first.
  static void SolidPng(const std::string& path, int w, int h) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    Pixmap p;
    p.w = w;
    p.h = h;
    p.rgba.assign(static_cast<size_t>(w) * h * 4, 200);
    ASSERT_TRUE(SavePng(path, p)) << path;
  }
};
