#pragma once
// The hidden-object screen on the recording back end with the game's texts, fonts and pictures
// from the build's data folder, reading its scene and meter files from a folder of the test's
// own, and made the current screen so every tick runs its Logic as the game would.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/game_ui_fixture.h"
#include "core/resources.h"
#include "core/session.h"
#include "minigames/hidden_object_screen.h"
#include "platform/draw.h"
#include "platform/particle_list.h"
#include "platform/screen_registry.h"
#include "platform/sound_bank.h"
#include "platform/strings.h"
#include "platform/support/temp_folder.h"

// The in-game menu the scene hosts, reduced to what the scene asks of it.
class MenuStandIn : public TInGameMenu {
 public:
  void SetHost(TInGameMenuHost* h) override { host = h; }
  int Show(int) override { return Active = 1; }
  int Hide() override { return Active = 0; }
  void Load() override { ++loads; }
  TInGameMenuHost* host = nullptr;
  int loads = 0;
};

class HiddenObjects : public GameUi {
 protected:
  MenuStandIn menu;
  TSoundBank sounds{""};
  TParticleList particles;
  THiddenObjectScreen hidden;
  TempFolder files;
  std::string shippedPrefix;

  void SetUp() override {
    GameUi::SetUp();
    images.Load("gui/dialogYesNo.png");
    MousePointImage = images.Load("gui/mousePointImage.png", "", -1, 1);
    sounds.Folder = Game.SoundPath;
    SoundBankPtr = &sounds;
    for (const char* sound : {"minigames/HOFound", "rewards/tada", "buttonclick", "ui/levelstart", "powerups/magic1",
                              "powerups/magic2", "powerups/magic3"})
      sounds.Load(sound);
    ParticlesPtr = &particles;
    HiddenObjectScreenPtr = &hidden;
    RegisterScreen(hidden);
    RegisterScreen(menu);
    shippedPrefix = Game.DataPrefix;
    Game.DataPrefix = files.Path() + "/";
    std::filesystem::create_directories(files / "data/xml/menus");
    std::filesystem::copy_file(shippedPrefix + "data/xml/menus/hiddenObjectDialog.xml",
                               files / "data/xml/menus/hiddenObjectDialog.xml");
    Buttons(Meter("SKIP", 120, 0.5f) + Meter("HINT", 904, 0.5f));
    Session.Player.Level = 1;
    Audio.Record = true;
    Audio.Events.clear();
  }
  void TearDown() override {
    Audio.Record = false;
    Audio.Events.clear();
    Game.DataPrefix = shippedPrefix;
    Game.CurrentTScreen = nullptr;
    MousePointImage.reset();
    HiddenObjectScreenPtr = nullptr;
    ParticlesPtr = nullptr;
    SoundBankPtr = nullptr;
    SetImageFont(nullptr);
    GameUi::TearDown();
  }

  static std::string Meter(const std::string& id, int x, float speed) {
    return "<specialbutton id=\"" + id + "\" x=\"" + std::to_string(x) +
           "\" y=\"702\" offsetx=\"0\" offsety=\"8\" meterSpeed=\"" + FloatToText(speed) +
           "\" emptyImg=\"ho_meter_empty\" fullImg=\"ho_meter_full\"/>";
  }
  void Buttons(const std::string& inside) const {
    files.Write("data/xml/menus/hospecialButtons.xml", "<buttons>" + inside + "</buttons>");
  }
  // A scene file of one stage holding these items.
  void Scene(const std::string& file, const std::string& items, const std::string& stage = "text=\"HO_STAGE\"") const {
    files.Write("data/holevels/" + file, "<hidden><stage " + stage + "><items>" + items + "</items></stage></hidden>");
  }
  // An untinted item of the shipped pictures at scene point (x, y): the screen shows it 171 to
  // the left.
  static std::string Item(const std::string& image, int x, int y, int collectable, int z = 1,
                          const std::string& more = "") {
    return "<item image=\"" + image + ".png\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" z=\"" +
           std::to_string(z) + "\" collectable=\"" + std::to_string(collectable) +
           "\" alpha=\"1\" red=\"255\" green=\"255\" blue=\"255\" sx=\"1\" " + more + "/>";
  }

  // Loads and starts the screen as the framework does when the map leads here.
  void Enter() {
    Game.CurrentTScreen = &hidden;
    hidden.Load();
    hidden.Start();
  }
  void Run(int n = 1) {
    for (int i = 0; i < n; ++i) {
      h.Ticks(1);
      Game.Mouse.Release(1);
    }
  }
  // Entered, the fade-in over and the opening dialog, once it has slid in, closed with Esc.
  void EnterAndPlay() {
    Enter();
    Run(150);
    Press(VK_ESCAPE);
    Run(1);
    Game.Keys.Release(VK_ESCAPE);
    Run(80);
    ASSERT_FALSE(hidden.HODialog) << "the opening dialog is still up";
  }
  void ClickScene(float x, float y) {
    ClickAt(x, y);
    Run(1);
  }
  int Played(const std::string& sound) const {
    int n = 0;
    for (const SoundEvent& e : Audio.Events)
      if (e.op == "play" && ContainsNoCase(e.name, sound)) ++n;
    return n;
  }
  TSpecialButton& MeterNamed(const std::string& id) {
    for (const auto& button : hidden.specialButtonList)
      if (button->id == id) return *button;
    throw std::runtime_error("no meter " + id);
  }
};
