#pragma once
// The title screen and the level map on the recording back end with the game's texts, fonts,
// menus and pictures from the build's data folder, driven by the real loop: the screen under
// test is the current one, so every tick runs its Logic as the game would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/game_ui_fixture.h"
#include "core/profile_prompts.h"
#include "frontend/intro_screen.h"
#include "frontend/level_select_screen.h"
#include "frontend/outro_screen.h"
#include "frontend/title_screen.h"
#include "minigames/hidden_object_screen.h"
#include "platform/draw.h"
#include "platform/particle_list.h"
#include "platform/profile.h"
#include "platform/screen_registry.h"
#include "platform/sound_bank.h"

class FrontEnd : public GameUi {
 protected:
  TSoundBank sounds{""};
  TParticleList particles;
  TIntroScreen intro;
  TOutroScreen outro;
  THiddenObjectScreen hidden;
  std::unique_ptr<TTitleScreen> title = std::make_unique<TTitleScreen>();
  std::unique_ptr<TLevelSelectScreen> map = std::make_unique<TLevelSelectScreen>();

  void SetUp() override {
    GameUi::SetUp();
    images.Load("gui/welcomeBackground.png");
    images.Load("gui/gameTooltip.png");
    images.LoadAnim("gui/roundstars", 72, 26, 0, 5);
    images.Load("table/star.png");
    images.Load("gui/selectLevel.png");
    images.LoadAnim("particles/snowParticles", 32, 32, 0, 4);
    sounds.Folder = Game.SoundPath;
    SoundBankPtr = &sounds;
    for (const char* sound : {"ui/zoomin", "ui/invalid", "ui/slide", "voice/frostwig_well_hello_there"})
      sounds.Load(sound);
    ParticlesPtr = &particles;
    IntroScreenPtr = &intro;
    OutroScreenPtr = &outro;
    HiddenObjectScreenPtr = &hidden;
    TitleScreenPtr = title.get();
    LevelSelectScreenPtr = map.get();
    for (TScreen* screen :
         {static_cast<TScreen*>(&intro), static_cast<TScreen*>(&outro), static_cast<TScreen*>(&hidden),
          static_cast<TScreen*>(title.get()), static_cast<TScreen*>(map.get())})
      RegisterScreen(*screen);
    intro.Destination = title.get();
    Game.CurrentTScreen = nullptr;
  }
  void TearDown() override {
    // The screens draw in the game's fonts, which the next test's text tables replace.
    SetImageFont(nullptr);
    Game.CurrentTScreen = nullptr;
    title.reset();
    map.reset();
    TitleScreenPtr = nullptr;
    LevelSelectScreenPtr = nullptr;
    IntroScreenPtr = nullptr;
    OutroScreenPtr = nullptr;
    HiddenObjectScreenPtr = nullptr;
    ParticlesPtr = nullptr;
    SoundBankPtr = nullptr;
    GameUi::TearDown();
  }

  // Ticks of the current screen; a click or key set up before the first is seen by it alone.
  void Run(int n = 1) {
    for (int i = 0; i < n; ++i) {
      h.Ticks(1);
      Game.Mouse.Release(1);
    }
  }
  void Click(float x, float y) {
    ClickAt(x, y);
    Run();
  }
  void ClickButton(const TMenu& menu, const std::string& name, float ox = 0, float oy = 0) {
    ButtonPtr button = menu.FindButton(name);
    ASSERT_TRUE(button) << name;
    ClickAt(button->x + ox + button->width / 2.0f, button->y + oy + button->height / 2.0f);
    Run();
  }
  void Key(int vk) {
    Press(vk);
    Run();
    Game.Keys.Release(vk);
  }

  // A player's file as a later run finds it: made, given its save data and written, then
  // nothing of it left in memory.
  void SavedPlayer(const std::string& name, const std::function<void(TSaveData&, TProfile&)>& setUp = {}) {
    CreateProfile(name);
    if (setUp) setUp(data(), *Game.CurrentProfile);
    Game.CurrentProfile->Save();
    Game.CurrentProfile.reset();
    data() = TSaveData{};
  }
  std::string ProfileBytes(const std::string& name) const { return FileBytes(PathOf(name)); }
};
